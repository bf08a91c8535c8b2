// The ツール menu: the strategy comparison window, random mazes and pictures of maze windows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/ContestRules.h"
#include "core/RandomMaze.h"
#include "core/TAdachForm.h"
#include "run/ComparisonCsv.h"
#include "run/FastRunFigures.h"
#include "tests/ui/GuiHelpers.h"
#include "tests/ui/PixelProbe.h"
#include "ui/maze/RandomMazeDialog.h"
#include "ui/maze/TFgoal.h"
#include "ui/maze/TMDIChild.h"
#include "ui/run/ContestCheckWindow.h"
#include "ui/run/MouseProfileDialog.h"
#include "ui/run/MouseProfileStore.h"
#include "ui/run/StrategyComparisonWindow.h"
#include "ui/run/TFRun.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/ToolCommands.h"

namespace varnok {
namespace {

using namespace varnok::testing;
using Window = StrategyComparisonWindow;

// Each test gets its own started application, main form and temporary folder; the constructor
// replaces every file dialog of the main form with a lambda, so no dialog is ever shown.
class ToolCommandsTest : public ::testing::Test {
protected:
    ToolCommandsTest() {
        // The runner records the first path the dialog offers (empty if it offers none) and
        // returns `answer`; a test sets `answer` before a save command to pick the path and
        // choice, or resets it when it only checks the offered name.
        main.SetFileDialogRunner([this](QFileDialog& dialog) -> std::optional<FileChoice> {
            offeredPath = dialog.selectedFiles().value(0);
            return answer;
        });
    }

    // A 16 x 16 contest maze of a fixed seed, its goals in the maze settings, as the active
    // document.
    TMDIChild* ContestMaze() {
        // A fixed seed gives the same walls and goals every time, so the maze-check test can
        // regenerate the same goals by calling GenerateRandomMaze(16, 16, 2024) again.
        const RandomMaze maze = GenerateRandomMaze(16, 16, 2024);
        TAdachForm& search = main.AdachForm();
        // The maze settings get this maze's size and goals before the window is made, so the
        // comparison and the check read goals that match the generated walls; the comparison
        // summary then shows "16 × 16".
        search.MazeWidth = 16;
        search.MazeHeight = 16;
        const std::array<int32_t, 4> goals = maze.goals.AsFour();
        search.Goal1 = goals[0];
        search.Goal2 = goals[1];
        search.Goal3 = goals[2];
        search.Goal4 = goals[3];
        // The new window becomes the active document; later tests compare main.ActiveMaze against
        // this pointer.
        TMDIChild* child = main.CreateMazeWindow();
        // The caption is a path inside the temporary folder; window titles ("… - contest.maz"),
        // the CSV name "contest-comparison.csv" and the picture name "contest.png" all come from
        // it.
        child->SetCaption(dir.filePath(QStringLiteral("contest.maz")).toStdString());
        child->FileKind = 1;
        child->Maze = maze.maze;
        // Drawing fills Image1, which the picture and pixel-count tests read.
        child->DrawMaze();
        return child;
    }
    // Runs the comparison command on whatever maze window is active and returns its window;
    // callers make a maze window first, because the result is dereferenced.
    Window& Compare() {
        main.Tools->CompareStrategiesExecute();
        Window* window = main.Tools->ComparisonWindow();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Reads a cell as an integer; toInt gives 0 for text that is not a number, so only numeric
    // columns are read this way.
    static int Number(const QTableWidget& table, int row, int column) {
        return table.item(row, column)->text().toInt();
    }

    // Declared first, so it is built before the application and, because members are destroyed in
    // reverse order, the application is gone before the folder is removed.
    QTemporaryDir dir;
    StartedApplication app;
    // Bound after `app` is built, because members are initialised in the order they are declared.
    TMainForm& main = app.main();
    // Empty until a test sets it.
    std::optional<FileChoice> answer;
    // Overwritten on every dialog the runner answers, so it holds the most recent offered path.
    QString offeredPath;
};

TEST_F(ToolCommandsTest, ToolsMenuSitsBetweenSettingsAndWindow) {
    QStringList titles;
    // Each top-level menu appears as an action of the menu bar, so its text includes the &
    // accelerator marker.
    for (QAction* menu : main.MainMenu1->actions()) titles.append(menu->text());
    EXPECT_EQ(titles, QStringList({"ファイル(&F)", "編集(&E)", "設定(&S)", "ツール(&T)",
                                   "ウィンドウ(&W)", "ヘルプ(&H)"}));
    QStringList items;
    // Separators are skipped, so the check covers only the order of the items and not how they are
    // grouped.
    for (QAction* item : main.Tools->Menu->actions()) {
        if (!item->isSeparator()) items.append(item->text());
    }
    EXPECT_EQ(items,
              QStringList({"戦略比較(&C)...", "迷路チェック(&K)...", "ランダム迷路(&R)...",
                           "自作マウス(&M)...", "ベンチマーク(&B)...", "最速経路を表示(&F)",
                           "最短走行を再生(&A)...", "地図の誤りを表示(&E)", "走行の再生(&L)...",
                           "画像として保存(&P)..."}));
}

TEST_F(ToolCommandsTest, TimelineHasAToolBarButton) {
    // The button is looked up by object name; it must carry the same ReplayItem action that the
    // ツール menu offers.
    auto* button = main.ToolBar2->findChild<QToolButton*>(QStringLiteral("ReplayButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->defaultAction(), main.Tools->ReplayItem);
    // isVisibleTo judges visibility relative to the toolbar, so the check holds even when the main
    // window itself is not shown.
    EXPECT_TRUE(button->isVisibleTo(main.ToolBar2));
}

TEST_F(ToolCommandsTest, MouseProfileIsKeptPerClassAndBadFiguresAreNamed) {
    QStringList settingsItems;
    for (QAction* item : main.N4->actions()) settingsItems.append(item->text());
    EXPECT_EQ(settingsItems, QStringList({"迷路設定", "機体設定", "表示言語 / Language"}));

    MouseProfileDialog& dialog = *main.Tools->ProfileDialog;
    // Reload fills the boxes from the stored profile; the defaults 2.0 and 180.0 are expected
    // because this test clears the MouseProfile settings at its end.
    dialog.Reload();
    EXPECT_DOUBLE_EQ(dialog.MaxSpeedBox->value(), 2.0);
    EXPECT_DOUBLE_EQ(dialog.RadiusBoxes[size_t(TurnKind::Large90)]->value(), 180.0);
    dialog.MaxSpeedBox->setValue(2.5);
    // Switching class keeps the 2.5 entered for class 0: LoadMouseProfile(false) returns it after
    // Apply, so index 0 maps to false and index 1 to true.
    dialog.ClassBox->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(dialog.TurnSpeedBox->value(), 0.5);
    dialog.TurnSpeedBox->setValue(0.6);
    EXPECT_TRUE(dialog.Apply());
    EXPECT_DOUBLE_EQ(LoadMouseProfile(false).maxSpeed, 2.5);
    EXPECT_DOUBLE_EQ(LoadMouseProfile(true).turnSpeed, 0.6);
    // A 32 × 32 maze takes the class-1 profile, which now has turn speed 0.6.
    EXPECT_DOUBLE_EQ(MouseProfileForMaze(32, 32).turnSpeed, 0.6);

    // A figure that cannot be used is named, the class it belongs to shown, nothing stored.
    dialog.Reload();
    // After Reload, class 0 has maximum speed 2.5, so a turn speed of 3.0 exceeds it.
    dialog.TurnSpeedBox->setValue(3.0);
    // AnswerMessageBoxes closes each message box and returns its text; the failing Apply shows
    // exactly one box.
    const QStringList tooFast = AnswerMessageBoxes([&] { EXPECT_FALSE(dialog.Apply()); });
    ASSERT_EQ(tooFast.size(), 1);
    EXPECT_TRUE(tooFast[0].endsWith(QStringLiteral("旋回速度が直線の最高速度を超えています。")));
    dialog.Reload();
    dialog.ClassBox->setCurrentIndex(1);
    // The radius of 60 is entered on class 1, and the dialog then shows class 0, so the bad figure
    // is not the one on screen when Apply runs.
    dialog.RadiusBoxes[size_t(TurnKind::In135)]->setValue(60);
    dialog.ClassBox->setCurrentIndex(0);
    const QStringList tooWide = AnswerMessageBoxes([&] { EXPECT_FALSE(dialog.Apply()); });
    ASSERT_EQ(tooWide.size(), 1);
    EXPECT_TRUE(tooWide[0].endsWith(
        QStringLiteral("135° 入りの半径が大きすぎます (この区画では 26.3 mm まで)。")));
    // The failing Apply switches the box back to class 1, the class the bad radius belongs to.
    EXPECT_EQ(dialog.ClassBox->currentIndex(), 1);
    // Neither failed Apply stored anything: class 0 keeps turn speed 0.7, not the 3.0 tried above.
    EXPECT_DOUBLE_EQ(LoadMouseProfile(false).turnSpeed, 0.7);

    QSettings().remove(QStringLiteral("MouseProfile"));  // later tests use the defaults
}

TEST_F(ToolCommandsTest, WithoutAMazeWindowComparisonCheckAndPictureSaySo) {
    // No maze window exists, so each of the three commands shows one box, in call order.
    const QStringList messages = AnswerMessageBoxes([&] {
        main.Tools->CompareStrategiesExecute();
        main.Tools->CheckMazeExecute();
        main.Tools->SavePictureExecute();
    });
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(
        messages[0].startsWith(QStringLiteral("戦略比較: 比較する迷路ウインドがありません")));
    EXPECT_TRUE(
        messages[1].startsWith(QStringLiteral("迷路チェック: 調べる迷路ウインドがありません")));
    EXPECT_TRUE(messages[2].startsWith(QStringLiteral("画像として保存: ")));
    // A failed command leaves neither tool window open.
    EXPECT_EQ(main.Tools->ComparisonWindow(), nullptr);
    EXPECT_EQ(main.Tools->CheckWindow(), nullptr);
}

TEST_F(ToolCommandsTest, ComparisonFillsTwentyEightRowsAndMarksTheBestOfEachColumn) {
    ContestMaze();
    Window& window = Compare();
    EXPECT_TRUE(window.isVisible());
    const QTableWidget& table = *window.Table;
    // Table and Rows() both hold one row per comparison run.
    ASSERT_EQ(table.rowCount(), kComparisonRuns);
    ASSERT_EQ(window.Rows().size(), static_cast<size_t>(kComparisonRuns));
    EXPECT_EQ(table.item(0, Window::AlgorithmColumn)->text(), QStringLiteral("探索アルゴリズム０"));
    EXPECT_EQ(table.item(0, Window::StrategyColumn)->text(), QStringLiteral("斜め優先"));
    // Row 27, the last of the 28, holds the final combination.
    EXPECT_EQ(table.item(27, Window::AlgorithmColumn)->text(),
              QStringLiteral("探索アルゴリズム３"));
    EXPECT_EQ(table.item(27, Window::StrategyColumn)->text(), QStringLiteral("直線優先５"));
    EXPECT_TRUE(window.Summary->text().contains(QStringLiteral("16 × 16")));

    // Each row shows its run's figures; the marks sit exactly on the lowest finished figures.
    for (const int column : {Window::SearchStepsColumn, Window::RouteStepsColumn,
                             Window::RouteTurnsColumn, Window::PlansColumn}) {
        // The best value is taken over finished runs only. Example: if an unfinished row shows 50
        // and the lowest finished row shows 120, only rows showing 120 are marked.
        int best = INT_MAX;
        for (int r = 0; r < table.rowCount(); ++r) {
            if (window.Rows()[r].outcome.kind == RunOutcomeKind::Finished) {
                best = std::min(best, Number(table, r, column));
            }
        }
        int marked = 0;
        for (int r = 0; r < table.rowCount(); ++r) {
            const bool finished = window.Rows()[r].outcome.kind == RunOutcomeKind::Finished;
            // Ties are all marked; every finished row equal to the best counts.
            const bool isBest = finished && Number(table, r, column) == best;
            EXPECT_EQ(Window::IsMarkedBest(*table.item(r, column)), isBest) << r << "/" << column;
            EXPECT_EQ(table.item(r, column)->font().bold(), isBest);
            marked += isBest ? 1 : 0;
        }
        // At least one finished run is expected on this maze; without one, best stays INT_MAX and
        // nothing would be marked.
        EXPECT_GE(marked, 1) << column;
    }
    for (int r = 0; r < table.rowCount(); ++r) {
        const ComparisonRow& row = window.Rows()[r];
        EXPECT_EQ(Number(table, r, Window::SearchStepsColumn), row.outcome.searchSteps);
        // The proven column is marked only when proven holds true; an empty optional shows empty
        // text and no mark.
        EXPECT_EQ(Window::IsMarkedBest(*table.item(r, Window::ProvenColumn)),
                  row.proven.value_or(false));
        EXPECT_EQ(table.item(r, Window::ProvenColumn)->text(),
                  !row.proven ? QString() : (*row.proven ? "証明済み" : "未証明"));
        // The times as varnok-run prints them.
        EXPECT_EQ(table.item(r, Window::FastRunColumn)->text().toStdString(),
                  SecondsText(row.fastRun.orthogonal, ""));
        EXPECT_EQ(table.item(r, Window::FastRunDiagColumn)->text().toStdString(),
                  SecondsText(row.fastRun.diagonal, ""));
        EXPECT_EQ(table.item(r, Window::ContestColumn)->text().toStdString(),
                  SecondsText(row.fastRun.Contest(), ""));
    }
    // The lowest times of the finished runs are marked, as the lowest step counts are.
    for (const int column :
         {Window::FastRunColumn, Window::FastRunDiagColumn, Window::ContestColumn}) {
        // Cell text in seconds becomes rounded milliseconds, so equality is tested on integers
        // rather than on parsed doubles; for example "1.234" becomes 1234.
        const auto millis = [&](int r) {
            return std::lround(table.item(r, column)->text().toDouble() * 1000);
        };
        // lround returns long, hence LONG_MAX as the starting best.
        long best = LONG_MAX;
        for (int r = 0; r < table.rowCount(); ++r) {
            if (window.Rows()[r].outcome.kind == RunOutcomeKind::Finished) {
                best = std::min(best, millis(r));
            }
        }
        for (int r = 0; r < table.rowCount(); ++r) {
            const bool finished = window.Rows()[r].outcome.kind == RunOutcomeKind::Finished;
            EXPECT_EQ(Window::IsMarkedBest(*table.item(r, column)), finished && millis(r) == best)
                << r << "/" << column;
        }
    }
}

// The window opens tall enough for its whole table, or as tall as the screen lets it: never the
// few rows a table's own size hint asks for.
TEST_F(ToolCommandsTest, ComparisonOpensTallEnoughForItsTable) {
    ContestMaze();
    Window& window = Compare();
    // Settling lets the window take its real geometry before its viewport is measured.
    Settle();
    const QTableWidget& table = *window.Table;
    const int rowHeight = table.verticalHeader()->defaultSectionSize();
    // Integer division counts only whole rows; a partly visible row is not counted.
    const int rowsShown = table.viewport()->height() / rowHeight;
    const int screenHeight = window.screen()->availableGeometry().height();
    // When the table does not fit, the window must still take at least eight tenths of the
    // available screen height.
    if (rowsShown < table.rowCount()) {
        EXPECT_GE(window.frameGeometry().height(), screenHeight * 8 / 10)
            << rowsShown << " of " << table.rowCount() << " rows shown";
    }
    // Example: screen height 1000 and row height 30 give (800 − 150) / 30 = 21, so at least
    // min(28, 21) = 21 rows must be visible.
    EXPECT_GE(rowsShown, std::min(table.rowCount(), (screenHeight * 8 / 10 - 150) / rowHeight));
}

TEST_F(ToolCommandsTest, ComparisonSortsNumbersAsNumbers) {
    ContestMaze();
    QTableWidget& table = *Compare().Table;
    // Sorting as text would put "100" before "99"; the loop checks that the values never decrease
    // numerically.
    table.sortByColumn(Window::SearchStepsColumn, Qt::AscendingOrder);
    for (int r = 1; r < table.rowCount(); ++r) {
        EXPECT_LE(Number(table, r - 1, Window::SearchStepsColumn),
                  Number(table, r, Window::SearchStepsColumn));
    }
    // Within one algorithm the strategies return in comparison order, not the order left by the
    // step sort, so 斜め優先 precedes 区画数優先.
    table.sortByColumn(Window::AlgorithmColumn, Qt::AscendingOrder);
    EXPECT_EQ(table.item(0, Window::StrategyColumn)->text(), QStringLiteral("斜め優先"));
    EXPECT_EQ(table.item(1, Window::StrategyColumn)->text(), QStringLiteral("区画数優先"));
}

TEST_F(ToolCommandsTest, ComparisonSavesItsTableAsCsv) {
    ContestMaze();
    Window& window = Compare();
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    answer = FileChoice{path, 1};
    window.SaveCsvExecute();
    // The offered file name comes from the maze caption "contest.maz".
    EXPECT_EQ(QFileInfo(offeredPath).fileName(), QStringLiteral("contest-comparison.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string caption = dir.filePath(QStringLiteral("contest.maz")).toStdString();
    // The file holds exactly what ComparisonCsv builds from the caption and rows, byte for byte.
    EXPECT_EQ(file.readAll().toStdString(), ComparisonCsv(caption, window.Rows()));

    const QStringList messages = AnswerMessageBoxes(
        [&] { EXPECT_FALSE(window.SaveCsv(dir.filePath(QStringLiteral("no/such/t.csv")))); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("t.csv")));
}

TEST_F(ToolCommandsTest, DoubleClickRunsThatCombinationLiveWithoutTheSettingsDialog) {
    TMDIChild* maze = ContestMaze();
    // The speed is set before the double click; the check below shows that RunRow leaves it
    // unchanged.
    main.RunSpeed = 10;
    Window& window = Compare();
    // Sorted by search steps, the first finished row from the top.
    window.Table->sortByColumn(Window::SearchStepsColumn, Qt::DescendingOrder);
    const TFRun& names = *app.forms().FRun;
    int tableRow = -1;
    const ComparisonRow* chosen = nullptr;
    // The outer loop stops at the first table row that has a finished match.
    for (int r = 0; r < window.Table->rowCount() && chosen == nullptr; ++r) {
        for (const ComparisonRow& row : window.Rows()) {
            // The algorithm combo index equals the algorithm, while the strategy combo index is
            // strategy + 1; RunRow sets both the same way.
            if (window.Table->item(r, Window::AlgorithmColumn)->text() ==
                    names.ComboBox2->itemText(row.algorithm) &&
                window.Table->item(r, Window::StrategyColumn)->text() ==
                    names.ComboBox1->itemText(row.strategy + 1) &&
                row.outcome.kind == RunOutcomeKind::Finished) {
                tableRow = r;
                chosen = &row;
            }
        }
    }
    ASSERT_NE(chosen, nullptr);

    int settingsShown = 0;
    QStringList messages;
    // Any display of the run settings dialog is counted and rejected; message boxes are recorded
    // as "title: text" and closed with Ok.
    DialogAnswerer answerer([&](QDialog& dialog) {
        if (&dialog == app.forms().FRun.get()) {
            ++settingsShown;
            dialog.reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            messages.append(box->windowTitle() + QStringLiteral(": ") + box->text());
            box->done(QMessageBox::Ok);
        }
    });
    main.SetStatusText(QString());
    // RunRow takes a table row in its current sorted order, which is why tableRow is passed rather
    // than a position in Rows().
    window.RunRow(tableRow);
    Settle();

    EXPECT_EQ(settingsShown, 0);
    EXPECT_EQ(main.RunStrategy, chosen->strategy);
    EXPECT_EQ(main.SearchAlgorithm, chosen->algorithm);
    EXPECT_EQ(main.RunSpeed, 10);
    EXPECT_EQ(app.forms().FRun->ComboBox1->currentIndex(), chosen->strategy + 1);
    EXPECT_EQ(app.forms().FRun->ComboBox2->currentIndex(), chosen->algorithm);
    // The compared maze becomes active again.
    EXPECT_EQ(main.ActiveMaze.Get(), maze);
    EXPECT_TRUE(main.InfoWindow.IsOpen());
    // The live run ends with the figures the table showed.
    ASSERT_EQ(messages.size(), 1);
    // Exactly one box appears, at the end of the run, and it repeats the figures from the
    // comparison.
    EXPECT_EQ(messages[0], QStringLiteral("探索終了: 探索歩数 %1歩\n\n最短経路 %2歩%3折")
                               .arg(chosen->outcome.searchSteps)
                               .arg(chosen->outcome.routeSteps)
                               .arg(chosen->outcome.routeTurns));
}

// A double click while another window's run goes on ends that run and explores the compared
// maze, whichever window was created first or had the focus last.
TEST_F(ToolCommandsTest, DoubleClickDuringARunRunsTheComparedMaze) {
    // A window created before the compared maze, and another activated after it, show that neither
    // creation order nor focus picks the maze that runs.
    main.CreateMazeWindow()->SetCaption("first");
    TMDIChild* maze = ContestMaze();
    Window& window = Compare();
    TMDIChild* other = main.CreateMazeWindow();
    other->SetCaption("other");
    // Same walls, different document, so only the pointer tells the two runs apart.
    other->Maze = maze->Maze;
    main.MdiArea->setActiveSubWindow(other);

    QStringList messages;
    DialogAnswerer answerer([&](QDialog& dialog) {
        // The settings dialog for the first run is filled in and confirmed rather than rejected,
        // so that run goes ahead.
        if (&dialog == app.forms().FRun.get()) {
            app.forms().FRun->UpDown1->setValue(9);
            app.forms().FRun->Button1->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            messages.append(box->windowTitle());
            box->done(QMessageBox::Ok);
        }
    });
    QList<MazeDocument*> runMazes;
    // Once the first run has driven a cell: the double click, inside the run.
    QTimer during;
    // The 1 ms timer polls while the run drives the event loop; it acts once a run is going and
    // the status shows a step count ending in 歩.
    during.setInterval(1);
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (main.Running == 0 || !main.StatusBar->currentMessage().endsWith(QStringLiteral("歩")))
            return;
        // Stopped first, so the double click happens only once.
        during.stop();
        runMazes.append(main.ActiveMaze.Get());
        main.RunSpeed = 10;
        window.RunRow(0);
    });
    during.start();
    // Cleared so that an earlier text ending in 歩 cannot set off the timer before the run has
    // started.
    main.SetStatusText(QString());
    // The run starts on the active window, `other`.
    main.RunExecute();
    Settle();
    runMazes.append(main.ActiveMaze.Get());
    // The first run was on `other`, and the double click ran the compared maze.
    EXPECT_EQ(runMazes, (QList<MazeDocument*>{other, maze}));
    // Only one box appears across both runs.
    EXPECT_EQ(messages.size(), 1);
}

// The maze check lists the eight rules for the active window with the maze settings; choosing
// a rule marks its cells on that window until the maze is drawn again.
TEST_F(ToolCommandsTest, MazeCheckListsTheRulesAndMarksTheCellsOfOne) {
    TMDIChild* maze = ContestMaze();
    maze->Maze[CellIndex(3, 15)] &= 0xDD;  // the frame above (3,15) recorded nowhere
    main.Tools->CheckMazeExecute();
    ContestCheckWindow* window = main.Tools->CheckWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    QTableWidget& table = *window->Table;
    // One row for each contest rule.
    ASSERT_EQ(table.rowCount(), kContestRuleCount);
    // The expected results are computed on their own from the changed walls and the regenerated
    // goals.
    const ContestCheck expected =
        CheckContestRules(maze->Maze, 16, 16, GenerateRandomMaze(16, 16, 2024).goals.AsFour());
    for (int row = 0; row < kContestRuleCount; ++row) {
        const ContestRuleResult& rule = expected.rules[static_cast<size_t>(row)];
        EXPECT_EQ(table.item(row, ContestCheckWindow::RuleColumn)->text(),
                  ContestCheckWindow::RuleName(rule.rule));
        EXPECT_EQ(table.item(row, ContestCheckWindow::ResultColumn)->text(),
                  rule.passed ? QStringLiteral("合格") : QStringLiteral("不合格"));
    }
    // The first rule lists only the cell changed above.
    EXPECT_EQ(table.item(0, ContestCheckWindow::CellsColumn)->text(), QStringLiteral("(3,15)"));

    // Cell (3,15) spans X 46..61 and Y 241..256.
    const QRect cell(46, 241, 16, 16);
    // Marks are drawn in magenta, and none are present before a rule is chosen.
    const QRgb magenta = qRgb(255, 0, 255);
    EXPECT_EQ(CountPixels(maze->Image1->image(), maze->Image1->image().rect(), magenta), 0);
    table.setCurrentCell(0, 0);
    const int marked = CountPixels(maze->Image1->image(), cell, magenta);
    EXPECT_GT(marked, 0);
    // Every magenta pixel in the image lies inside the listed cell.
    EXPECT_EQ(CountPixels(maze->Image1->image(), maze->Image1->image().rect(), magenta), marked);
    // Another rule's marks replace these.
    table.setCurrentCell(static_cast<int>(ContestRule::AllReachable), 0);
    // On this maze the AllReachable row draws no magenta, so selecting it clears the previous
    // marks and adds none.
    EXPECT_EQ(CountPixels(maze->Image1->image(), maze->Image1->image().rect(), magenta), 0);
    table.setCurrentCell(0, 0);
    // Redrawing the maze removes the marks.
    maze->DrawMaze();
    EXPECT_EQ(CountPixels(maze->Image1->image(), maze->Image1->image().rect(), magenta), 0);

    // Once the window has gone, choosing a rule does nothing.
    maze->close();
    Settle();
    // Nothing is checked here: selecting a rule after the window is closed only has to run without
    // failing.
    table.setCurrentCell(1, 0);
}

// Right after a run its info window is active: it stands for the maze that was run, so the
// tools never work on the mouse's partial map.
TEST_F(ToolCommandsTest, InfoWindowOfARunStandsForItsMaze) {
    TMDIChild* maze = ContestMaze();
    // The rows are copied because a later comparison creates the window again.
    const std::vector<ComparisonRow> onTheMaze = Compare().Rows();
    main.RunSpeed = 10;
    QStringList messages;
    DialogAnswerer answerer([&](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            messages.append(box->windowTitle() + QStringLiteral(": ") + box->text());
            box->done(QMessageBox::Ok);
        } else {
            // Non-message dialogs, such as the run settings, are accepted so the run goes ahead.
            dialog.accept();
        }
    });
    main.RunExecute();
    Settle();
    auto* info = static_cast<TMDIChild*>(main.InfoWindow.Get());
    ASSERT_NE(info, nullptr);
    // After the run the info window is the active maze window, so the tools below are started on
    // it.
    ASSERT_EQ(main.ActiveMazeWindow(), info);
    // The run-end box is dropped, so only boxes from the tools are counted.
    messages.clear();

    Window& window = Compare();
    // The title names the maze file, not the info window.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("戦略比較 - contest.maz"));
    ASSERT_EQ(window.Rows().size(), onTheMaze.size());
    for (size_t r = 0; r < onTheMaze.size(); ++r) {
        // The figures match those taken on the maze before the run, so the tools used the maze and
        // not the mouse's partial map.
        EXPECT_EQ(window.Rows()[r].outcome.searchSteps, onTheMaze[r].outcome.searchSteps) << r;
        EXPECT_EQ(window.Rows()[r].outcome.routeSteps, onTheMaze[r].outcome.routeSteps) << r;
    }
    main.Tools->CheckMazeExecute();
    EXPECT_EQ(main.Tools->CheckWindow()->windowTitle(), QStringLiteral("迷路チェック - contest.maz"));
    main.Tools->ShowFastRouteExecute();
    EXPECT_TRUE(main.StatusBar->currentMessage().startsWith(QStringLiteral("最速経路 推定")));
    // The info window is made active again before the replay and the picture, so these commands
    // start from it.
    main.MdiArea->setActiveSubWindow(info);
    main.Tools->ReplayExecute();
    EXPECT_NE(main.Tools->Timeline(), nullptr);
    // A picture of the info window is named after the maze it shows, beside the maze's file.
    answer.reset();
    main.MdiArea->setActiveSubWindow(info);
    main.Tools->SavePictureExecute();
    // The offered picture sits beside contest.maz, with the caption's base name and .png.
    EXPECT_EQ(offeredPath, dir.filePath(QStringLiteral("contest.png")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    // Once the maze is closed the info window stands for nothing, and the tools say so.
    maze->CloseWithoutQuestion();
    Settle();
    main.MdiArea->setActiveSubWindow(info);
    main.Tools->CompareStrategiesExecute();
    main.Tools->CheckMazeExecute();
    // One box per command, each saying the maze has been closed.
    ASSERT_EQ(messages.size(), 2);
    for (const QString& message : messages) {
        EXPECT_TRUE(message.contains(QStringLiteral("閉じられています"))) << message.toStdString();
    }
}

// A fast route belongs to the maze of the latest run; another maze window says so.
TEST_F(ToolCommandsTest, FastRouteOnAnotherMazeWindowSaysWhichMazeRan) {
    ContestMaze();
    main.RunSpeed = 10;
    // The inner answerer accepts the settings dialog, and the outer call collects message boxes;
    // the single box is the one from the run's end.
    const QStringList runMessages = AnswerMessageBoxes([&] {
        DialogAnswerer settings([&](QDialog& dialog) {
            if (qobject_cast<QMessageBox*>(&dialog) == nullptr) dialog.accept();
        });
        main.RunExecute();
        Settle();
    });
    ASSERT_EQ(runMessages.size(), 1);
    // A second document with no name becomes active.
    TMDIChild* other = main.CreateDocument(TMainForm::NoNameCaption());
    main.SetStatusText(QString());
    // On a maze that did not run, the command shows one box naming the maze that did, and leaves
    // the status text empty.
    const QStringList messages = AnswerMessageBoxes([&] { main.Tools->ShowFastRouteExecute(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("contest.maz"))) << messages[0].toStdString();
    EXPECT_TRUE(main.StatusBar->currentMessage().isEmpty());
    // A maze without a file offers its picture in the pictures folder, never in ".".
    main.MdiArea->setActiveSubWindow(other);
    answer.reset();
    main.Tools->SavePictureExecute();
    // With no file behind the maze, the offered path is still absolute and named after the
    // caption.
    EXPECT_TRUE(QFileInfo(offeredPath).isAbsolute()) << offeredPath.toStdString();
    EXPECT_EQ(QFileInfo(offeredPath).fileName(), QStringLiteral("NONAME.png"));
}

TEST_F(ToolCommandsTest, DoubleClickAfterTheMazeClosedSaysSo) {
    TMDIChild* maze = ContestMaze();
    Window& window = Compare();
    maze->close();
    Settle();
    const QStringList messages = AnswerMessageBoxes([&] {
        window.RunRow(0);
        Settle();
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("閉じられています")));
    // No run was started.
    EXPECT_EQ(main.Running, 0);
}

TEST_F(ToolCommandsTest, RandomMazeIsANonameDocumentOfTheSeedAndApplyingItsGoalsIsAChoice) {
    // Seed 12345, loop share 10 %, goals applied; the size comes from the maze settings, 32 × 32
    // here.
    TMDIChild* child = main.Tools->NewRandomMaze(12345, 10, true);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Caption(), "NONAME");
    EXPECT_EQ(child->FileKind, 1);
    EXPECT_FALSE(child->Imported);
    EXPECT_EQ(main.ActiveMaze.Get(), child);
    // The walls are exactly what GenerateRandomMaze gives for the same size, seed and share.
    EXPECT_EQ(child->Maze, GenerateRandomMaze(32, 32, 12345, 10).maze);
    EXPECT_EQ(main.StatusBar->currentMessage(), QStringLiteral("乱数迷路 シード 12345 ループ 10%"));
    const TAdachForm& search = main.AdachForm();
    EXPECT_EQ((std::array<int32_t, 4>{search.Goal1, search.Goal2, search.Goal3, search.Goal4}),
              (std::array<int32_t, 4>{495, 496, 527, 528}));
    // The goal dialog's fields are refreshed along with the settings.
    EXPECT_EQ(app.forms().Fgoal->Edit[1]->text(), QStringLiteral("15"));
    EXPECT_EQ(app.forms().Fgoal->Edit[8]->text(), QStringLiteral("16"));

    // The same seed makes the same walls; another seed others. Goals left alone on request.
    main.AdachForm().Goal1 = 0;
    // With goals left alone, Goal1 keeps the 0 set just before.
    EXPECT_EQ(main.Tools->NewRandomMaze(12345, 10, false)->Maze, child->Maze);
    EXPECT_EQ(main.AdachForm().Goal1, 0);
    EXPECT_NE(main.Tools->NewRandomMaze(12346, 10, false)->Maze, child->Maze);
}

TEST_F(ToolCommandsTest, RandomMazeDialogTakesSeedLoopShareAndGoalChoice) {
    main.AdachForm().MazeWidth = 16;
    main.AdachForm().MazeHeight = 8;
    RandomMazeDialog& dialog = *main.Tools->RandomDialog;
    QString offeredSeed;
    DialogAnswerer answerer([&](QDialog& shown) {
        // Only the random-maze dialog is answered here.
        if (&shown != &dialog) return;
        offeredSeed = dialog.SeedEdit->text();
        EXPECT_TRUE(dialog.SizeLabel->text().startsWith(QStringLiteral("16 × 8")));
        EXPECT_EQ(dialog.LoopShare(), kDefaultLoopShare);
        // Text that is not a number disables OK.
        dialog.SeedEdit->setText(QStringLiteral("x"));
        EXPECT_FALSE(dialog.OkButton->isEnabled());
        // The largest unsigned 64-bit value is accepted as a seed.
        dialog.SeedEdit->setText(QStringLiteral("18446744073709551615"));
        dialog.LoopShareBox->setValue(0);
        dialog.ApplyGoalsBox->setChecked(false);
        dialog.OkButton->click();
    });
    main.Tools->RandomMazeExecute();
    EXPECT_FALSE(offeredSeed.isEmpty());
    ASSERT_EQ(main.MazeWindows().size(), 1);
    EXPECT_EQ(main.MazeWindows()[0]->Maze,
              GenerateRandomMaze(16, 8, 18446744073709551615ULL, 0).maze);
    EXPECT_EQ(main.StatusBar->currentMessage(),
              QStringLiteral("乱数迷路 シード 18446744073709551615 ループ 0%"));
    EXPECT_EQ(main.AdachForm().Goal1, 528);
}

TEST_F(ToolCommandsTest, PictureIsTheWindowsSurfaceAtOneOrTwiceItsSize) {
    TMDIChild* child = ContestMaze();
    // Both images are converted to RGB32, so the comparison ignores pixel format.
    const QImage surface = child->Image1->image().convertToFormat(QImage::Format_RGB32);
    for (const int scale : {1, 2}) {
        const QString path = dir.filePath(QStringLiteral("maze%1.png").arg(scale));
        answer = FileChoice{path, scale};
        main.Tools->SavePictureExecute();
        EXPECT_EQ(QFileInfo(offeredPath).fileName(), QStringLiteral("contest.png"));
        QImage saved(path);
        ASSERT_FALSE(saved.isNull()) << scale;
        saved = saved.convertToFormat(QImage::Format_RGB32);
        // At scale 2 each side doubles.
        ASSERT_EQ(saved.size(), QSize(483 * scale, 483 * scale));
        int differing = 0;
        for (int y = 0; y < saved.height(); ++y) {
            for (int x = 0; x < saved.width(); ++x) {
                // Each saved pixel must equal the surface pixel at (x / scale, y / scale); at
                // scale 2, pixel (4, 6) comes from (2, 3).
                if (saved.pixel(x, y) != surface.pixel(x / scale, y / scale)) ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << scale;
    }
}

// The suffix goes by the filter's place in the list, so translated filter texts keep it right.
TEST_F(ToolCommandsTest, PictureSuffixFollowsTheChosenFilterWhateverItsText) {
    QFileDialog& dialog = *main.Tools->PictureDialog;
    const QStringList original = dialog.nameFilters();
    const QStringList translated = {QStringLiteral("Actual size"), QStringLiteral("Double size"),
                                    QStringLiteral("Animation")};
    // The choices alternate between gif and png, so each emission must change the suffix again.
    const std::pair<int, const char*> choices[] = {{2, "gif"}, {0, "png"}, {2, "gif"}, {1, "png"}};
    // The same indexes must give the same suffixes with both lists of texts.
    for (const QStringList& filters : {original, translated}) {
        dialog.setNameFilters(filters);
        for (const auto& [index, suffix] : choices) {
            emit dialog.filterSelected(filters[index]);
            EXPECT_EQ(dialog.defaultSuffix().toStdString(), suffix) << filters[index].toStdString();
        }
    }
}

TEST_F(ToolCommandsTest, PictureThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    TMDIChild* child = ContestMaze();
    const QString path = dir.filePath(QStringLiteral("no/such/folder/m.png"));
    const QStringList messages =
        AnswerMessageBoxes([&] { EXPECT_FALSE(main.Tools->SavePicture(*child, path, 1)); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("m.png"))) << messages[0].toStdString();
    // The failed write leaves no file at the path.
    EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace varnok
