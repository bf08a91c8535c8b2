// With the English translation installed, no Japanese character is left in anything a user can
// read: windows, menus, hints, message boxes and the status bar, whatever they were opened by.
// The language menu names itself and 日本語 the same way in both languages, on purpose.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <optional>

#include "program/MouseCommandLine.h"
#include "tests/ui/GuiHelpers.h"
#include "testsupport/Scenarios.h"
#include "ui/maze/DocumentGuard.h"
#include "ui/maze/RandomMazeDialog.h"
#include "ui/maze/TMDIChild.h"
#include "ui/program/MouseComparisonRuns.h"
#include "ui/program/MouseLiveRun.h"
#include "ui/program/MouseOutputWindow.h"
#include "ui/program/MouseProgramStore.h"
#include "ui/program/MouseProgramsDialog.h"
#include "ui/replay/GifExportDialog.h"
#include "ui/replay/ReplayTimeline.h"
#include "ui/run/ContestCheckWindow.h"
#include "ui/run/MouseProfileDialog.h"
#include "ui/run/StrategyComparisonWindow.h"
#include "ui/run/TFRun.h"
#include "ui/shell/EditMenu.h"
#include "ui/shell/LanguageMenu.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/ToolCommands.h"
#include "ui/shell/UiLanguage.h"
#include "ui/start/HelpWindows.h"
#include "ui/start/StartPage.h"

namespace varnok {
namespace {

using namespace varnok::testing;

// Hiragana, Katakana, CJK ideographs, CJK punctuation (「」、。) and full-width forms.
bool IsJapanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool HasJapanese(const QString& text) {
    const QList<uint> points = text.toUcs4();
    return std::any_of(points.begin(), points.end(),
                       [](uint c) { return IsJapanese(static_cast<char32_t>(c)); });
}

// The self-names of the language menu, the same in every language.
bool IsLanguageSelfName(const QString& text) {
    return text == QStringLiteral("表示言語 / Language") || text == QStringLiteral("日本語");
}

// Where a text is: QLabel 'Problem' in varnok::MouseProgramsDialog 'MouseProgramsDialog' "Title".
QString Describe(const QObject& object) {
    QString where = QString::fromLatin1(object.metaObject()->className());
    if (!object.objectName().isEmpty()) where += QStringLiteral(" '%1'").arg(object.objectName());
    if (const auto* widget = qobject_cast<const QWidget*>(&object)) {
        const QWidget* window = widget->window();
        if (window != widget) {
            where += QStringLiteral(" in %1 '%2' \"%3\"")
                         .arg(QString::fromLatin1(window->metaObject()->className()),
                              window->objectName(), window->windowTitle());
        }
    }
    return where;
}

// Collects every text a user can see in widget trees and keeps those with Japanese in them.
class TextWalk {
public:
    // The widget as it is now, everything inside it, and the menus its actions open.
    void Widget(QWidget& widget) {
        visited_.clear();
        Visit(widget);
    }
    // Every window on screen.
    void Windows() {
        visited_.clear();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible()) Visit(*widget);
        }
    }
    // Pops the menu up (so that what fills it on showing runs), walks it, and its submenus.
    void OpenMenu(QMenu& menu) {
        menu.popup(QPoint(10, 10));
        Settle();
        Widget(menu);
        for (QAction* action : menu.actions()) {
            if (action->menu() != nullptr) OpenMenu(*action->menu());
        }
        menu.hide();
        Settle();
    }
    void Text(const QObject& where, const char* what, const QString& text) {
        ++texts_;
        if (HasJapanese(text) && !IsLanguageSelfName(text)) {
            const QString finding =
                QStringLiteral("%1 %2: \"%3\"").arg(Describe(where), QLatin1String(what), text);
            if (!findings_.contains(finding)) findings_.append(finding);
        }
    }

    const QStringList& Findings() const { return findings_; }
    int TextCount() const { return texts_; }

private:
    // Each widget once per walk: menus can be reached from several places.
    void Visit(QWidget& widget) {
        if (visited_.contains(&widget)) return;
        visited_.insert(&widget);
        Texts(widget);
        for (QAction* action : widget.actions()) Action(*action, widget);
        for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            Visit(*child);
        }
    }

    void Texts(QWidget& w) {
        Text(w, "window title", w.windowTitle());
        Text(w, "tool tip", w.toolTip());
        Text(w, "status tip", w.statusTip());
        Text(w, "what's this", w.whatsThis());
        if (auto* label = qobject_cast<QLabel*>(&w)) Text(w, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(&w)) Text(w, "text", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(&w)) Text(w, "title", group->title());
        if (auto* combo = qobject_cast<QComboBox*>(&w)) {
            for (int i = 0; i < combo->count(); ++i) Text(w, "item", combo->itemText(i));
            Text(w, "placeholder", combo->placeholderText());
        }
        if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
            Text(w, "text", edit->text());
            Text(w, "placeholder", edit->placeholderText());
        }
        if (auto* spin = qobject_cast<QSpinBox*>(&w)) {
            Text(w, "prefix", spin->prefix());
            Text(w, "suffix", spin->suffix());
        }
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(&w)) {
            Text(w, "prefix", spin->prefix());
            Text(w, "suffix", spin->suffix());
        }
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(&w)) {
            Text(w, "special value", spin->specialValueText());
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(&w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Text(w, "tab", tabs->tabText(i));
                Text(w, "tab tip", tabs->tabToolTip(i));
            }
        }
        if (auto* bar = qobject_cast<QTabBar*>(&w)) {
            for (int i = 0; i < bar->count(); ++i) {
                Text(w, "tab", bar->tabText(i));
                Text(w, "tab tip", bar->tabToolTip(i));
            }
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(&w);
            view != nullptr && qobject_cast<QHeaderView*>(&w) == nullptr) {
            ItemView(*view);
        }
        if (auto* menu = qobject_cast<QMenu*>(&w)) Text(w, "title", menu->title());
        if (auto* box = qobject_cast<QMessageBox*>(&w)) {
            Text(w, "text", box->text());
            Text(w, "informative text", box->informativeText());
            Text(w, "detailed text", box->detailedText());
        }
        if (auto* bar = qobject_cast<QStatusBar*>(&w)) Text(w, "message", bar->currentMessage());
        if (auto* edit = qobject_cast<QPlainTextEdit*>(&w)) {
            Text(w, "text", edit->toPlainText());
            Text(w, "placeholder", edit->placeholderText());
        }
        if (auto* edit = qobject_cast<QTextEdit*>(&w)) {
            Text(w, "text", edit->toPlainText());
            Text(w, "placeholder", edit->placeholderText());
        }
    }

    void Action(QAction& action, QWidget& holder) {
        if (action.isSeparator()) return;
        Text(holder, "action text", action.text());
        Text(holder, "action icon text", action.iconText());
        Text(holder, "action tool tip", action.toolTip());
        Text(holder, "action status tip", action.statusTip());
        Text(holder, "action what's this", action.whatsThis());
        if (QMenu* menu = action.menu()) Visit(*menu);
    }

    void ItemView(QAbstractItemView& view) {
        QAbstractItemModel* model = view.model();
        if (model == nullptr) return;
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            const int count =
                orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
            for (int section = 0; section < count; ++section) {
                for (const int role : {Qt::DisplayRole, Qt::ToolTipRole}) {
                    Text(view, "header", model->headerData(section, orientation, role).toString());
                }
            }
        }
        // The names of the user's own files are not ours to translate.
        const auto* proxy = qobject_cast<QAbstractProxyModel*>(model);
        if (qobject_cast<QFileSystemModel*>(model) != nullptr ||
            (proxy != nullptr &&
             qobject_cast<QFileSystemModel*>(proxy->sourceModel()) != nullptr)) {
            return;
        }
        Items(view, *model, QModelIndex());
    }

    void Items(QAbstractItemView& view, QAbstractItemModel& model, const QModelIndex& parent) {
        for (int row = 0; row < model.rowCount(parent); ++row) {
            for (int column = 0; column < model.columnCount(parent); ++column) {
                const QModelIndex index = model.index(row, column, parent);
                for (const int role : {Qt::DisplayRole, Qt::ToolTipRole, Qt::StatusTipRole}) {
                    Text(view, "item", model.data(index, role).toString());
                }
                if (column == 0 && model.hasChildren(index)) Items(view, model, index);
            }
        }
    }

    QSet<QWidget*> visited_;
    QStringList findings_;
    int texts_ = 0;
};

std::string Report(const TextWalk& walk) {
    return QStringLiteral("%1 Japanese texts left:\n  %2")
        .arg(walk.Findings().size())
        .arg(walk.Findings().join(QStringLiteral("\n  ")))
        .toStdString();
}

MouseProgram Program(const std::vector<std::string>& argv) {
    return {"test mouse", JoinCommandLine(argv), "", ""};
}

// The English translation is installed before the forms are made, as the application does at
// start-up. Every dialog and box that shows is walked, recorded, then answered by `respond`
// (by default: OK for a message box, cancel for anything else).
class EnglishInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(
            translation.Install(UiLanguage::English, {QStringLiteral(VARNOK_TRANSLATIONS_DIR)}),
            std::nullopt);
        app = std::make_unique<StartedApplication>();
        main = &app->main();
        answerer = std::make_unique<DialogAnswerer>([this](QDialog& dialog) {
            walk.Widget(dialog);
            shown.append(QString::fromLatin1(dialog.metaObject()->className()));
            if (!dialog.objectName().isEmpty()) shown.append(dialog.objectName());
            if (respond) {
                respond(dialog);
            } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                box->done(QMessageBox::Ok);
            } else {
                dialog.reject();
            }
        });
    }
    void TearDown() override {
        answerer.reset();
        // Windows left with edits go without asking.
        if (main != nullptr) {
            main->Documents->SetSaveQuestionRunner(
                [](const QString&) { return SaveAnswer::Discard; });
        }
        app.reset();
    }

    // A 3 x 3 maze without inner walls, the goal in its far corner, made the active window.
    TMDIChild* OpenMaze() {
        TAdachForm& search = main->AdachForm();
        search.MazeWidth = search.MazeHeight = 3;
        search.Goal1 = search.Goal2 = search.Goal3 = search.Goal4 = CellIndex(2, 2);
        TMDIChild* child = main->CreateMazeWindow();
        child->SetCaption(dir.filePath(QStringLiteral("open.maz")).toStdString());
        child->FileKind = 1;
        child->Maze = scenarios::OpenMaze(3, 3).walls;
        child->DrawMaze();
        Settle();
        return child;
    }
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Whether a dialog of that object or class name has been shown.
    bool Shown(const char* name) const { return shown.contains(QString::fromLatin1(name)); }
    int BoxCount() const { return static_cast<int>(shown.count(QStringLiteral("QMessageBox"))); }

    InterfaceTranslation translation;
    QTemporaryDir dir;
    std::unique_ptr<StartedApplication> app;
    TMainForm* main = nullptr;
    TextWalk walk;
    QStringList shown;
    std::function<void(QDialog&)> respond;
    std::unique_ptr<DialogAnswerer> answerer;
};

TEST_F(EnglishInterfaceTest, MainWindowMenusToolbarAndStatusBar) {
    TMDIChild* maze = OpenMaze();
    maze->Image1MouseDown(8, 459);  // a wall edit: the undo item names it
    main->FileNew1Execute();        // a second window for the window list
    Settle();
    for (QAction* action : main->MainMenu1->actions()) {
        if (action->menu() != nullptr) walk.OpenMenu(*action->menu());
    }
    for (QAction* action : main->ActionList1) {
        ASSERT_TRUE(action->showStatusText(main));  // as when the pointer is over it
        walk.Widget(*main->StatusBar);
    }
    walk.Windows();
    EXPECT_TRUE(walk.Findings().isEmpty()) << Report(walk);
    EXPECT_GT(walk.TextCount(), 200);
    // The language menu keeps its self-names; nothing else of it is Japanese.
    EXPECT_EQ(main->Language->Menu->title(), QStringLiteral("表示言語 / Language"));
    EXPECT_EQ(main->Language->Japanese->text(), QStringLiteral("日本語"));
    EXPECT_EQ(main->File1->title(), QStringLiteral("&File"));
}

TEST_F(EnglishInterfaceTest, DialogsOfTheMenus) {
    OpenMaze();
    main->HelpAbout1Execute();
    // The maze settings refuse a goal that is no number.
    respond = [this](QDialog& dialog) {
        if (&dialog == app->forms().Fgoal.get()) {
            app->forms().Fgoal->Edit[1]->setText(QStringLiteral("x"));
            dialog.accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            box->done(QMessageBox::Ok);
        }
    };
    main->N5Click();
    // Each algorithm's explanation in the status bar; cancelled.
    respond = [this](QDialog& dialog) {
        TFRun& run = *app->forms().FRun;
        for (int i = 0; i < run.ComboBox2->count(); ++i) {
            run.ComboBox2->setCurrentIndex(i);
            walk.Widget(*main->StatusBar);
        }
        dialog.reject();
    };
    main->RunExecute();
    // A seed that is no number, then a good one: the new maze's seed in the status bar.
    respond = [this](QDialog& dialog) {
        auto& random = static_cast<RandomMazeDialog&>(dialog);
        random.SeedEdit->setText(QStringLiteral("x"));
        walk.Widget(dialog);
        random.SeedEdit->setText(QStringLiteral("42"));
        random.OkButton->click();
    };
    main->Tools->RandomMazeExecute();
    walk.Widget(*main->StatusBar);
    respond = nullptr;
    main->FileOpen1Execute();
    main->FileSaveAs1Execute();
    main->Tools->SavePictureExecute();

    // The profile refused with its reason.
    respond = [this](QDialog& dialog) {
        if (auto* profile = qobject_cast<MouseProfileDialog*>(&dialog)) {
            profile->TurnSpeedBox->setValue(profile->MaxSpeedBox->maximum());
            profile->MaxSpeedBox->setValue(profile->MaxSpeedBox->minimum());
            // Later, outside the answerer, which answers the box meanwhile.
            QTimer::singleShot(0, profile, [profile] {
                profile->OkButton->click();  // a box says why; the dialog stays
                profile->reject();
            });
        } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            box->done(QMessageBox::Ok);
        } else {
            dialog.reject();
        }
    };
    main->Tools->MouseProfileExecute();

    // A program whose command line cannot be split shows the problem; the folder dialog.
    respond = [this](QDialog& dialog) {
        if (auto* programs = qobject_cast<MouseProgramsDialog*>(&dialog)) {
            programs->AddProgram();
            QTest::keyClicks(programs->CommandEdit, QStringLiteral("python3 'my mouse.py"));
            EXPECT_FALSE(programs->Problem->text().isEmpty());
            // Each hint in an empty field is shown whole.
            for (const QLineEdit* edit : {programs->NameEdit, programs->CommandEdit,
                                          programs->FolderEdit, programs->BuildEdit}) {
                EXPECT_GE(edit->contentsRect().width() - 8,
                          edit->fontMetrics().horizontalAdvance(edit->placeholderText()))
                    << edit->placeholderText().toStdString();
            }
            walk.Widget(dialog);
            QTimer::singleShot(0, programs, [programs] {
                programs->BrowseButton->click();
                programs->RemoveProgram();
                programs->reject();
            });
        } else {
            dialog.reject();
        }
    };
    main->Tools->MouseProgramsExecute();
    respond = nullptr;
    Settle();

    for (const char* dialog :
         {"varnok::TAboutBox", "Fgoal", "FRun", "RandomMazeDialog", "OpenDialog", "SaveDialog",
          "PictureDialog", "MouseProfileDialog", "MouseProgramsDialog", "QFileDialog"}) {
        EXPECT_TRUE(Shown(dialog)) << dialog << " among " << shown.join(", ").toStdString();
    }
    EXPECT_EQ(BoxCount(), 2);  // the refusals of the goal and of the profile
    EXPECT_TRUE(walk.Findings().isEmpty()) << Report(walk);
}

TEST_F(EnglishInterfaceTest, SearchRunAndWhatFollowsIt) {
    TMDIChild* maze = OpenMaze();
    int speed = 9;  // a timer tick a cell: the windows are seen during the run
    respond = [this, &speed](QDialog& dialog) {
        if (&dialog == app->forms().FRun.get()) {
            app->forms().FRun->UpDown1->setValue(speed);
            app->forms().FRun->Button1->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            box->done(QMessageBox::Ok);
        } else {
            dialog.reject();
        }
    };
    // Once the mouse is on its way: everything on screen, and the fast route refused.
    bool seenRunning = false;
    QTimer during;
    during.setInterval(1);
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (main->Running == 0 || main->InfoWindow.Get() == nullptr) return;
        during.stop();
        seenRunning = true;
        walk.Windows();
        main->Tools->ShowFastRouteExecute();
    });
    during.start();
    main->Run->trigger();
    during.stop();
    EXPECT_TRUE(seenRunning);
    speed = 10;
    EXPECT_EQ(BoxCount(), 2);  // Search Finished, and the refusal while running
    ASSERT_NE(main->InfoWindow.Get(), nullptr);
    walk.Windows();

    main->Tools->ShowFastRouteExecute();
    walk.Widget(*main->StatusBar);
    main->MdiArea->setActiveSubWindow(maze);
    main->Tools->ReplayExecute();
    Settle();
    ASSERT_NE(main->Tools->Timeline(), nullptr);
    main->Tools->Timeline()->ShowStep(1);
    walk.Windows();
    walk.Widget(*main->Tools->Timeline());
    main->Tools->Timeline()->PlayButton->click();  // its caption while playing
    walk.Widget(*main->Tools->Timeline());
    main->Tools->Timeline()->PlayButton->click();

    // 画像として保存 with the GIF filter: the GIF dialog, cancelled.
    main->SetFileDialogRunner([this](QFileDialog&) {
        return FileChoice{dir.filePath(QStringLiteral("run.gif")), 3};
    });
    main->Tools->SavePictureExecute();
    main->SetFileDialogRunner(nullptr);
    EXPECT_TRUE(Shown("GifExportDialog")) << shown.join(", ").toStdString();

    // A goal walled in: No Route, and no fast route either.
    TMDIChild* walled = OpenMaze();
    auto truth = scenarios::OpenMaze(3, 3);
    scenarios::SetWall(truth, 2, 2, West, true);
    scenarios::SetWall(truth, 2, 2, South, true);
    walled->Maze = truth.walls;
    walled->DrawMaze();
    main->Run->trigger();
    main->Tools->ShowFastRouteExecute();
    EXPECT_EQ(BoxCount(), 4);
    walk.Windows();
    EXPECT_TRUE(walk.Findings().isEmpty()) << Report(walk);
}

TEST_F(EnglishInterfaceTest, ComparisonAndMazeCheckWindows) {
    TMDIChild* maze = OpenMaze();
    SaveMousePrograms(
        {Program({SCRIPTED_MOUSE, "?moveForward 2", "?turnRight", "?moveForward 2", "!exit 0"})});
    main->Tools->CompareStrategiesExecute();
    SaveMousePrograms({});
    StrategyComparisonWindow* comparison = main->Tools->ComparisonWindow();
    ASSERT_NE(comparison, nullptr);
    ASSERT_GT(comparison->Table->rowCount(), 0);
    QSignalSpy finished(&comparison->MouseRows(), &MouseComparisonRuns::RowFinished);
    ASSERT_TRUE(comparison->MouseRows().Done() || finished.wait(10000));
    const QList<QTableWidgetItem*> programRows =
        comparison->Table->findItems(QStringLiteral("test mouse"), Qt::MatchExactly);
    EXPECT_EQ(programRows.size(), 1);
    comparison->SaveCsvExecute();
    comparison->SaveCsv(dir.filePath(QStringLiteral("no/such/t.csv")));
    EXPECT_TRUE(Shown("CsvDialog"));
    main->MdiArea->setActiveSubWindow(maze);
    main->Tools->CheckMazeExecute();
    ContestCheckWindow* check = main->Tools->CheckWindow();
    ASSERT_NE(check, nullptr);
    check->Table->setCurrentCell(0, 0);
    walk.Windows();
    walk.Widget(*comparison);
    walk.Widget(*check);

    // A row double-clicked once its maze has gone.
    maze->CloseWithoutQuestion();
    Settle();
    comparison->RunRow(0);
    Settle();
    EXPECT_EQ(BoxCount(), 2);
    EXPECT_TRUE(walk.Findings().isEmpty()) << Report(walk);
}

TEST_F(EnglishInterfaceTest, MessageBoxes) {
    // The commands of the Tools menu without a maze window, or without a run.
    main->Tools->CompareStrategiesExecute();
    main->Tools->CheckMazeExecute();
    main->Tools->SavePictureExecute();
    main->Tools->ShowFastRouteExecute();
    main->Tools->ReplayExecute();
    main->Tools->MouseRun->Start(Program({SCRIPTED_MOUSE, "!exit 0"}));
    EXPECT_EQ(BoxCount(), 6);

    // A drawing with a broken wall; a drawing whose size and goals are offered.
    main->OpenMazeFile(Write(QStringLiteral("broken.txt"),
                             "o---o---o\n|       |\no--  o   o\n"
                             "| S |   |\no---o---o\n"));
    main->OpenMazeFile(Write(QStringLiteral("small.txt"),
                             "o---o---o\n| G     |\no   o   o\n| S |   |\no---o---o\n"));
    // A file that cannot be written.
    main->SaveMazeFile(dir.filePath(QStringLiteral("no/such/folder/m.maz")));
    ASSERT_FALSE(main->MazeWindows().isEmpty());
    main->Tools->SavePicture(*main->MazeWindows().last(),
                             dir.filePath(QStringLiteral("no/such/folder/m.png")), 1);
    EXPECT_EQ(BoxCount(), 10);

    // The save question when an edited window is closed, answered "Don't Save".
    TMDIChild* maze = OpenMaze();
    maze->Image1MouseDown(8, 459);
    respond = [](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), QStringLiteral("SaveQuestion"));
        box->button(QMessageBox::Discard)->click();
    };
    maze->close();
    Settle();
    EXPECT_TRUE(Shown("SaveQuestion"));
    EXPECT_TRUE(walk.Findings().isEmpty()) << Report(walk);
}

TEST_F(EnglishInterfaceTest, MouseProgramRunItsOutputAndResult) {
    OpenMaze();
    main->RunSpeed = 10;
    MouseLiveRun& run = *main->Tools->MouseRun;
    {
        QSignalSpy finished(&run, &MouseLiveRun::Finished);
        ASSERT_TRUE(run.Start(Program({SCRIPTED_MOUSE, "setText 2 2 hi", "?moveForward",
                                       "?turnRight", "?wallFront 5", "!exit 0"})));
        ASSERT_TRUE(finished.wait(10000));
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return BoxCount() == 1; }, 5000));
    ASSERT_NE(run.Output(), nullptr);
    // The figures line of the run is shown whole.
    const QLabel& figures = *run.Output()->Figures;
    EXPECT_TRUE(figures.text().contains(QStringLiteral("Crashes"))) << figures.text().toStdString();
    EXPECT_GE(figures.width(), figures.sizeHint().width()) << figures.text().toStdString();
    walk.Windows();
    walk.Widget(*run.Output());

    // A program that cannot be started.
    EXPECT_FALSE(run.Start(Program({"/nonexistent/varnok-mouse"})));
    ASSERT_TRUE(QTest::qWaitFor([this] { return BoxCount() == 2; }, 5000));
    walk.Widget(*run.Output());

    // A build command that fails.
    MouseProgram failing = Program({SCRIPTED_MOUSE, "!exit 0"});
    failing.buildCommandLine = JoinCommandLine({SCRIPTED_MOUSE, "!exit 2"});
    {
        QSignalSpy finished(&run, &MouseLiveRun::Finished);
        if (run.Start(failing)) {
            ASSERT_TRUE(finished.count() > 0 || finished.wait(10000));
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return BoxCount() == 3; }, 5000))
        << shown.join(", ").toStdString();
    walk.Widget(*run.Output());

    // A program that never answers, seen while it runs, then stopped.
    ASSERT_TRUE(run.Start(Program({MISBEHAVING_MOUSE, "never-answers"})));
    ASSERT_TRUE(QTest::qWaitFor([&run] { return run.Session() != nullptr; }, 5000));
    walk.Windows();
    walk.Widget(*run.Output());
    run.Output()->StopButton->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return BoxCount() == 4; }, 5000));
    walk.Widget(*run.Output());
    EXPECT_TRUE(walk.Findings().isEmpty()) << Report(walk);
}

// The first start's page on the empty frame, the guide and the keyboard shortcuts.
TEST_F(EnglishInterfaceTest, StartPageGuideAndShortcuts) {
    ASSERT_TRUE(main->Start->isVisible());
    walk.Windows();
    main->Help->ShowGuide();
    main->Help->ShowShortcuts();
    Settle();
    ASSERT_NE(main->Help->GuideWindow(), nullptr);
    ASSERT_NE(main->Help->ShortcutsWindow(), nullptr);
    walk.Widget(*main->Help->GuideWindow());
    walk.Widget(*main->Help->ShortcutsWindow());
    EXPECT_TRUE(walk.Findings().isEmpty()) << Report(walk);
    EXPECT_GT(walk.TextCount(), 20);
}

// The example mice stored while Varnok spoke Japanese are named in English now, and keep
// that name through a save; a program the user named stays as named.
TEST_F(EnglishInterfaceTest, ExampleMiceStoredInJapaneseAreNamedInEnglish) {
    const std::string example = JoinCommandLine({"/opt/varnok/examples/mice/mouse-flood-fill"});
    {
        QSettings settings;
        settings.remove(QStringLiteral("MousePrograms"));
        settings.beginWriteArray(QStringLiteral("MousePrograms"), 2);
        settings.setArrayIndex(0);
        settings.setValue(QStringLiteral("name"), QStringLiteral("フラッドフィル (例)"));
        settings.setValue(QStringLiteral("commandLine"), QString::fromStdString(example));
        settings.setArrayIndex(1);
        settings.setValue(QStringLiteral("name"), QStringLiteral("僕のマウス"));
        settings.setValue(QStringLiteral("commandLine"), QString::fromStdString(example));
        settings.endArray();
    }
    std::vector<MouseProgram> programs = LoadMousePrograms();
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_EQ(programs[0].name, "Flood Fill (example)");
    EXPECT_EQ(programs[1].name, "僕のマウス");
    SaveMousePrograms(programs);
    programs = LoadMousePrograms();
    EXPECT_EQ(programs[0].name, "Flood Fill (example)");
    SaveMousePrograms({});
}

// Without a translation nothing changes: the menus keep their Japanese titles, and the walk
// above sees them (so that its silence in English means something), all but the self-names.
TEST(JapaneseInterfaceTest, MenusStayJapaneseAndTheWalkSeesThem) {
    StartedApplication app;
    QStringList titles;
    for (QAction* action : app.main().MainMenu1->actions()) titles.append(action->text());
    ASSERT_GE(titles.size(), 4);
    EXPECT_EQ(titles.first(), QStringLiteral("ファイル(&F)"));
    EXPECT_TRUE(titles.contains(QStringLiteral("設定(&S)"))) << titles.join(", ").toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("ヘルプ(&H)"))) << titles.join(", ").toStdString();
    EXPECT_EQ(app.main().FileNew1->statusTip(), QStringLiteral("新規ファイルの作成"));

    TextWalk walk;
    for (QAction* action : app.main().MainMenu1->actions()) {
        if (action->menu() != nullptr) walk.OpenMenu(*action->menu());
    }
    const QString all = walk.Findings().join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("title: \"ファイル(&F)\""))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("action status tip: \"新しい迷路ウインドを開く\"")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("次回の起動から切り替わります")));
    EXPECT_FALSE(all.contains(QStringLiteral("\"日本語\""))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("表示言語 / Language"))) << all.toStdString();
}

}  // namespace
}  // namespace varnok
