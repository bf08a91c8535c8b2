/*
 * Builds the main MDI frame and routes its commands. The constructor makes the MDI area, the icon
 * list and the action table, then the menus and toolbar that reuse those actions through
 * BoundItem, the status bar, the file dialogs and the helpers that call back into the frame. Each
 * step reads what the earlier ones made. Window activation and creation go through
 * ChildWindowsChanged, which folds into one queued ActionList1Update. File commands are forwarded
 * to FileCommands, while file dialogs and question boxes stay here, each with an optional runner
 * that can answer in place of the modal dialog.
 */
#include "ui/shell/TMainForm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

#include "files/MazeFile.h"
#include "run/RunDriver.h"
#include "ui/maze/DocumentGuard.h"
#include "ui/maze/GoalSettings.h"
#include "ui/maze/MazeSettingsOffer.h"
#include "ui/maze/TMDIChild.h"
#include "ui/shell/ActionHint.h"
#include "ui/shell/ActionIcons.h"
#include "ui/shell/ApplicationForms.h"
#include "ui/shell/EditMenu.h"
#include "ui/shell/FileCommands.h"
#include "ui/shell/LanguageMenu.h"
#include "ui/shell/MainWindowGeometry.h"
#include "ui/shell/StatusTextPacer.h"
#include "ui/shell/ToolCommands.h"
#include "ui/shell/WindowArrangement.h"
#include "ui/start/HelpWindows.h"
#include "ui/start/RecentFilesMenu.h"
#include "ui/start/StartPage.h"

namespace varnok {

TMainForm::TMainForm(ApplicationForms& forms) : forms_(forms), host_(*this) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Varnok"));
    resize(1060, 680);

    // Made first, because EditMenu connects to its activation signal while the menus are built.
    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    MdiArea->setBackground(palette().brush(QPalette::Dark));
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A closed window hands the activation back to the one active before it (the info window
    // closed by the next run gives it back to the maze that was run), not to the oldest one.
    MdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(MdiArea);
    // Each activation queues an update of the actions that need a maze window.
    connect(MdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::ChildWindowsChanged);

    // Filled before CreateActions and CreateToolBar take their icons from it by index; the window
    // icon is the same image as Run's.
    ImageList1 = MakeImageList();
    setWindowIcon(ImageList1.value(12));
    Documents = new DocumentGuard(*this);
    // The order is needed here: the actions come before the menus and toolbar that bind to them;
    // CreateMenus makes Tools, which CreateToolBar asks for buttons; the status pacer and the
    // dialogs exist before FileCommands uses them.
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateDialogs();
    files_ = std::make_unique<FileCommands>(*this);
    Recent = new RecentFilesMenu(*this);
    Help = new HelpMenu(*this);
    Start = new StartPage(*this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // 50 ms means twenty ticks a second; the timer is started here and runs for the window's whole
    // life.
    Timer1->setInterval(50);
    // Timer1Timer belongs to the run state, which is no QObject.
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();

    // Maze files dropped anywhere on the frame are opened.
    setAcceptDrops(true);

    // Called directly, not queued, so the actions that need a maze window start disabled.
    ActionList1Update();
}

// Signals sent while the base classes tear the widgets down must not reach this half-destroyed
// window, nor its menus, which call back into it.
TMainForm::~TMainForm() {
    // The focus connection lives on qApp, which outlives this window, and its lambda reaches the
    // edit actions. The MDI area's signals reach ChildWindowsChanged and the edit menu.
    disconnect(focusConnection_);
    MdiArea->disconnect();
}

TAdachForm& TMainForm::AdachForm() {
    return *forms_.AdachForm;
}

void TMainForm::CreateActions() {
    struct Spec {
        QAction** slot;
        const char* name;
        const char* category;
        const char* caption;
        int image;
        QKeySequence shortcut;
        const char* hint;
    };
    // One row per action: slot receives the QAction, an image of −1 means no icon, and an empty
    // shortcut means none. Captions and hints are only marked for translation here and go through
    // tr, under the same context, when each action is made.
    const Spec specs[] = {
        {&FileNew1, "FileNew1", "ファイル", QT_TRANSLATE_NOOP("varnok::TMainForm", "新規作成(&N)"),
         6, QKeySequence(Qt::CTRL | Qt::Key_N),
         QT_TRANSLATE_NOOP("varnok::TMainForm", "新規|新規ファイルの作成")},
        {&FileOpen1, "FileOpen1", "ファイル", QT_TRANSLATE_NOOP("varnok::TMainForm", "開く(&O)..."),
         7, QKeySequence(Qt::CTRL | Qt::Key_O),
         QT_TRANSLATE_NOOP("varnok::TMainForm", "開く|ファイルを開く")},
        {&FileClose1,
         "FileClose1",
         "ファイル",
         QT_TRANSLATE_NOOP("varnok::TMainForm", "閉じる(&C)"),
         -1,
         {},
         QT_TRANSLATE_NOOP("varnok::TMainForm", "閉じる|現在のファイルを閉じる")},
        {&FileSave1, "FileSave1", "ファイル",
         QT_TRANSLATE_NOOP("varnok::TMainForm", "上書き保存(&S)"), 8,
         QKeySequence(Qt::CTRL | Qt::Key_S),
         QT_TRANSLATE_NOOP("varnok::TMainForm", "保存|現在のファイルを保存")},
        {&FileSaveAs1,
         "FileSaveAs1",
         "ファイル",
         QT_TRANSLATE_NOOP("varnok::TMainForm", "名前をつけて保存(&A)..."),
         -1,
         {},
         QT_TRANSLATE_NOOP("varnok::TMainForm", "別名保存|ファイルに別の名前をつけて保存")},
        {&FileExit1,
         "FileExit1",
         "ファイル",
         QT_TRANSLATE_NOOP("varnok::TMainForm", "終了(&X)"),
         -1,
         {},
         QT_TRANSLATE_NOOP("varnok::TMainForm", "終了|アプリケーションの終了")},
        {&EditCut1, "EditCut1", "編集", QT_TRANSLATE_NOOP("varnok::TMainForm", "切り取り(&T)"), 0,
         QKeySequence(Qt::CTRL | Qt::Key_X),
         QT_TRANSLATE_NOOP("varnok::TMainForm", "切り取り|選択部分を削除しｋリップボードに送る")},
        {&EditCopy1, "EditCopy1", "編集", QT_TRANSLATE_NOOP("varnok::TMainForm", "コピー(&C)..."),
         1, QKeySequence(Qt::CTRL | Qt::Key_C),
         QT_TRANSLATE_NOOP("varnok::TMainForm", "コピー|選択部分をコピーしクリップボードに送る")},
        {&EditPaste1, "EditPaste1", "編集", QT_TRANSLATE_NOOP("varnok::TMainForm", "貼り付け(&P)"),
         2, QKeySequence(Qt::CTRL | Qt::Key_V),
         QT_TRANSLATE_NOOP("varnok::TMainForm", "貼り付け|クリップボードの内容を挿入")},
        {&WindowCascade1,
         "WindowCascade1",
         "ウィンドウ",
         QT_TRANSLATE_NOOP("varnok::TMainForm", "重ねて表示(&C)"),
         17,
         {},
         QT_TRANSLATE_NOOP("varnok::TMainForm", "並べて表示")},
        {&WindowTileHorizontal1,
         "WindowTileHorizontal1",
         "ウィンドウ",
         QT_TRANSLATE_NOOP("varnok::TMainForm", "水平に並べて表示(&H)"),
         15,
         {},
         QT_TRANSLATE_NOOP("varnok::TMainForm", "水平に並べて表示")},
        {&WindowTileVertical1,
         "WindowTileVertical1",
         "ウィンドウ",
         QT_TRANSLATE_NOOP("varnok::TMainForm", "垂直に並べて表示(&V)"),
         16,
         {},
         QT_TRANSLATE_NOOP("varnok::TMainForm", "垂直に並べて表示")},
        {&WindowMinimizeAll1,
         "WindowMinimizeAll1",
         "ウィンドウ",
         QT_TRANSLATE_NOOP("varnok::TMainForm", "すべてを最小化(&M)"),
         -1,
         {},
         QT_TRANSLATE_NOOP("varnok::TMainForm", "すべてを最小化")},
        {&WindowArrangeAll1,
         "WindowArrangeAll1",
         "ウィンドウ",
         QT_TRANSLATE_NOOP("varnok::TMainForm", "アイコンの整列(&A)"),
         -1,
         {},
         QT_TRANSLATE_NOOP("varnok::TMainForm", "アイコンの整列")},
        {&HelpAbout1,
         "HelpAbout1",
         "ヘルプ",
         QT_TRANSLATE_NOOP("varnok::TMainForm", "バージョン情報(&A)..."),
         -1,
         {},
         QT_TRANSLATE_NOOP("varnok::TMainForm", "バージョン情報|バージョンなど固有情報を表示")},
        {&Run,
         "Run",
         "",
         QT_TRANSLATE_NOOP("varnok::TMainForm", "Run"),
         12,
         {},
         QT_TRANSLATE_NOOP("varnok::TMainForm", "走行|迷路を探索して最短経路を求める")},
    };
    for (const Spec& spec : specs) {
        auto* action = new QAction(tr(spec.caption), this);
        action->setObjectName(QString::fromUtf8(spec.name));
        // The untranslated group name is kept as a dynamic property; Run's is empty.
        action->setProperty("category", QString::fromUtf8(spec.category));
        if (spec.image >= 0) action->setIcon(ImageList1.value(spec.image));
        action->setShortcut(spec.shortcut);
        SetHint(action, tr(spec.hint));
        *spec.slot = action;
        // ActionList1 keeps the table's order and is added to the window as a whole below.
        ActionList1.append(action);
    }
    // Closing a maze window: the platform's key (Ctrl+W here) and Ctrl+F4, each once. Running:
    // Ctrl+R, since F5, F10, F11 and Shift+F5 are kept for stepping a mouse program's run.
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    // Ctrl+F4 is appended only when the platform's Close list lacks it, so no key is bound twice.
    // For example, a list holding only Ctrl+W becomes Ctrl+W, Ctrl+F4.
    if (!closeKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_F4))) {
        closeKeys.append(QKeySequence(Qt::CTRL | Qt::Key_F4));
    }
    // This replaces the empty shortcut the table gave FileClose1; the next two lines do the same
    // for FileExit1 and Run.
    FileClose1->setShortcuts(closeKeys);
    FileExit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Run->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // Reachable by their shortcuts even where no menu or button shows them.
    addActions(ActionList1);

    connect(FileNew1, &QAction::triggered, this, &TMainForm::FileNew1Execute);
    connect(FileOpen1, &QAction::triggered, this, &TMainForm::FileOpen1Execute);
    connect(FileSave1, &QAction::triggered, this, &TMainForm::FileSave1Execute);
    connect(FileSaveAs1, &QAction::triggered, this, &TMainForm::FileSaveAs1Execute);
    connect(FileExit1, &QAction::triggered, this, &TMainForm::FileExit1Execute);
    connect(HelpAbout1, &QAction::triggered, this, &TMainForm::HelpAbout1Execute);
    connect(Run, &QAction::triggered, this, &TMainForm::RunExecute);

    // The standard window and edit actions, on their Qt equivalents.
    connect(FileClose1, &QAction::triggered, this, [this] {
        // Closes whichever subwindow is current, maze window or not; with none current nothing
        // happens.
        if (QMdiSubWindow* current = MdiArea->currentSubWindow()) current->close();
    });
    connect(WindowCascade1, &QAction::triggered, MdiArea, &QMdiArea::cascadeSubWindows);
    connect(WindowTileHorizontal1, &QAction::triggered, this,
            [this] { TileSubWindows(*MdiArea, Qt::Horizontal); });
    connect(WindowTileVertical1, &QAction::triggered, this,
            [this] { TileSubWindows(*MdiArea, Qt::Vertical); });
    connect(WindowMinimizeAll1, &QAction::triggered, this,
            [this] { MinimizeSubWindows(*MdiArea); });
    connect(WindowArrangeAll1, &QAction::triggered, this, [this] { ArrangeIcons(*MdiArea); });
    // EditCommand passes only the focused QLineEdit, so these casts see nothing else. With the
    // focus anywhere else the command does nothing.
    connect(EditCut1, &QAction::triggered, this,
            [this] { EditCommand([](QWidget* w) { static_cast<QLineEdit*>(w)->cut(); }); });
    connect(EditCopy1, &QAction::triggered, this,
            [this] { EditCommand([](QWidget* w) { static_cast<QLineEdit*>(w)->copy(); }); });
    connect(EditPaste1, &QAction::triggered, this,
            [this] { EditCommand([](QWidget* w) { static_cast<QLineEdit*>(w)->paste(); }); });
    // The edit actions are enabled while a text box has the focus.
    auto updateEdits = [this](QWidget*, QWidget* now) {
        // Enabled when the newly focused widget is a QLineEdit; disabled for any other widget or
        // for none.
        const bool text = qobject_cast<QLineEdit*>(now) != nullptr;
        for (QAction* action : {EditCut1, EditCopy1, EditPaste1}) action->setEnabled(text);
    };
    // The connection is kept so the destructor can cut it. The call below sets the state for the
    // focus as it is now.
    focusConnection_ = connect(qApp, &QApplication::focusChanged, this, updateEdits);
    updateEdits(nullptr, QApplication::focusWidget());
}

void TMainForm::EditCommand(void (*command)(QWidget*)) {
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) command(edit);
}

namespace {

// A menu item or tool button bound to an action: it takes the action's picture, shortcut,
// enabled state, hint and handler, unless it has a caption or hint of its own.
QAction* BoundItem(QObject* parent, QAction* source, const char* name, const QString& caption,
                   const QString& hint = {}) {
    // Parented to the menu or toolbar, so the item and its connections go away with it.
    auto* item = new QAction(parent);
    item->setObjectName(QString::fromUtf8(name));
    // The shortcut is shown after a tab; only the action itself listens for it.
    const QString keys = source->shortcut().toString(QKeySequence::NativeText);
    // The tab puts the key text in the menu's shortcut column, as in "開く(&O)\tCtrl+O". The item
    // sets no shortcut of its own, which would clash with the source's.
    item->setText(keys.isEmpty() ? caption : caption + QLatin1Char('\t') + keys);
    item->setIcon(source->icon());
    // An empty hint copies the source's tooltip and status tip as they are now; later changes to
    // them are not followed.
    if (hint.isEmpty()) {
        item->setToolTip(source->toolTip());
        item->setStatusTip(source->statusTip());
    } else {
        SetHint(item, hint);
    }
    item->setEnabled(source->isEnabled());
    // Only the enabled state is followed after creation: each changed signal of the source reads
    // it again.
    QObject::connect(source, &QAction::changed, item,
                     [item, source] { item->setEnabled(source->isEnabled()); });
    // The item triggers the source, so the handler connected in CreateActions runs once, whether
    // the command came from a menu, a button or a shortcut.
    QObject::connect(item, &QAction::triggered, source, &QAction::trigger);
    return item;
}

}  // namespace

void TMainForm::CreateMenus() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    File1 = MainMenu1->addMenu(tr("ファイル(&F)"));
    File1->setObjectName(QStringLiteral("File1"));
    File1->menuAction()->setStatusTip(tr("ファイル関連の機能"));
    // Menu items carry captions of their own instead of the action's text; BoundItem adds the
    // shortcut text after a tab.
    File1->addAction(BoundItem(File1, FileNew1, "FileNewItem", tr("迷路ウインド新規作成(&N)"),
                               tr("新規|新しい迷路ウインドを開く")));
    File1->addAction(
        BoundItem(File1, FileOpen1, "FileOpenItem", tr("迷路データファイルを開く(&O)")));
    // The library item has no action behind it, so it is never disabled and has no shortcut.
    File1->addAction(tr("迷路ライブラリ(&L)..."), this, &TMainForm::FileLibrary1Execute)
        ->setObjectName(QStringLiteral("FileLibraryItem"));
    File1->addAction(BoundItem(File1, FileClose1, "FileCloseItem", tr("迷路ウインドを閉じる(&C)")));
    File1->addAction(BoundItem(File1, FileSave1, "FileSaveItem", tr("迷路データの上書き保存(&S)"),
                               tr("保存|現在の迷路データをファイルに保存")));
    File1->addAction(BoundItem(File1, FileSaveAs1, "FileSaveAsItem",
                               tr("迷路データに名前をつけて保存(&A)..."),
                               tr("別名保存|迷路データに名前を付けてファイルに保存")));
    File1->addSeparator()->setObjectName(QStringLiteral("N2"));
    // Bound to Run, so it follows Run's enabled state and is off while no maze window is open.
    File1->addAction(BoundItem(File1, Run, "N3", tr("走行")));
    File1->addSeparator()->setObjectName(QStringLiteral("N1"));
    File1->addAction(BoundItem(File1, FileExit1, "FileExitItem", tr("終了(&X)")));

    // The menu bar follows the order of these insertions: ファイル, 編集, 設定, the tools menu, ウィンドウ,
    // ヘルプ.
    Edit = new EditMenu(*this);
    MainMenu1->addMenu(Edit->Menu);

    N4 = MainMenu1->addMenu(tr("設定(&S)"));
    N4->setObjectName(QStringLiteral("N4"));
    QAction* n5 = N4->addAction(tr("迷路設定"));
    n5->setObjectName(QStringLiteral("N5"));
    connect(n5, &QAction::triggered, this, &TMainForm::N5Click);

    Tools = new ToolCommands(*this);
    MainMenu1->addMenu(Tools->Menu);
    // Added after 迷路設定, so the language submenu comes second under 設定.
    Language = new LanguageMenu(*N4);

    Window1 = MainMenu1->addMenu(tr("ウィンドウ(&W)"));
    Window1->setObjectName(QStringLiteral("Window1"));
    Window1->menuAction()->setStatusTip(tr("ウィンドウ操作の機能"));
    Window1->addAction(
        BoundItem(Window1, WindowCascade1, "WindowCascadeItem", tr("重ねて表示(&C)")));
    Window1->addAction(
        BoundItem(Window1, WindowTileHorizontal1, "WindowTileItem", tr("水平に並べて表示(&H)")));
    Window1->addAction(
        BoundItem(Window1, WindowTileVertical1, "WindowTileItem2", tr("垂直に並べて表示(&V)")));
    Window1->addAction(
        BoundItem(Window1, WindowMinimizeAll1, "WindowMinimizeItem", tr("すべてを最小化(&M)")));
    Window1->addAction(
        BoundItem(Window1, WindowArrangeAll1, "WindowArrangeItem", tr("アイコンの整列(&A)")));
    // The list of maze windows below these items is rebuilt each time the menu opens.
    connect(Window1, &QMenu::aboutToShow, this, &TMainForm::UpdateWindowMenu);

    Help1 = MainMenu1->addMenu(tr("ヘルプ(&H)"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Help1->menuAction()->setStatusTip(tr("ヘルプトピック"));
    Help1->addAction(BoundItem(Help1, HelpAbout1, "HelpAboutItem", tr("バージョン情報(&A)...")));
}

void TMainForm::CreateToolBar() {
    ToolBar2 = addToolBar(QStringLiteral("ToolBar2"));
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setMovable(false);
    ToolBar2->setFloatable(false);
    ToolBar2->setIconSize(QSize(16, 16));
    ToolBar2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar2->setContextMenuPolicy(Qt::PreventContextMenu);
    ToolBar2->setFixedHeight(30);
    ToolBar2->setContentsMargins(5, 0, 0, 0);
    // Gives the bound action and its tool button the same object name, so either can be found by
    // it. The button's caption is the source's text.
    auto add = [this](QAction* source, const char* name, const QString& hint = {}) {
        QAction* item = BoundItem(ToolBar2, source, name, source->text(), hint);
        ToolBar2->addAction(item);
        ToolBar2->widgetForAction(item)->setObjectName(QString::fromUtf8(name));
    };
    auto separator = [this](const char* name) {
        ToolBar2->addSeparator()->setObjectName(QString::fromUtf8(name));
    };
    add(FileNew1, "ToolButton9", tr("新規|新しい迷路ウインドを開く"));
    add(FileOpen1, "ToolButton1", tr("開く|迷路データファイルを開く"));
    add(FileSave1, "ToolButton2", tr("保存|迷路データをファイルに保存"));
    separator("ToolButton12");
    add(Run, "ToolButton13");
    separator("ToolButton3");
    add(WindowCascade1, "ToolButton8");
    add(WindowTileHorizontal1, "ToolButton10");
    add(WindowTileVertical1, "ToolButton11");
    // The tools' buttons go last, after the window buttons; Tools was made in CreateMenus.
    Tools->AddToolBarButtons(*ToolBar2);
}

void TMainForm::CreateStatusBar() {
    StatusBar = statusBar();
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(true);
    // Must exist before the first SetStatusText or SetRunStatusText.
    statusText_ = std::make_unique<StatusTextPacer>(*StatusBar);
}

void TMainForm::CreateDialogs() {
    OpenDialog = new QFileDialog(this, QString(), QStringLiteral("."));
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    OpenDialog->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    // A mistyped name is answered in the dialog (the file does not exist), which stays open.
    OpenDialog->setFileMode(QFileDialog::ExistingFile);
    // Each filter shows its name only; "(*.*)" names every file, with or without a dot.
    OpenDialog->setOption(QFileDialog::HideNameFilterDetails);
    // The community formats come third, after the two filters of old. Only the names are
    // translated: the patterns after them stay as they are.
    const QString filter = QStringLiteral("%1 (%2)");
    OpenDialog->setNameFilters(
        {filter.arg(tr("迷路データファイル(*.maz)"), QStringLiteral("*.maz")),
         filter.arg(tr("すべてのファイル(*.*)"), QStringLiteral("*")),
         filter.arg(tr("迷路図テキスト・256バイト迷路(*.txt *.maze *.maz *.bin)"),
                    QStringLiteral("*.txt *.maze *.maz *.bin"))});
    // Shown first: the filter of every maze file the reader takes.
    OpenDialog->selectNameFilter(OpenDialog->nameFilters().at(2));

    SaveDialog = new QFileDialog(this, QString(), QStringLiteral("."));
    SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
    SaveDialog->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets .maz added.
    SaveDialog->setDefaultSuffix(QStringLiteral("maz"));
    SaveDialog->setOption(QFileDialog::HideNameFilterDetails);
    // The filters are told apart by their index (FileKind), never by their text.
    SaveDialog->setNameFilters(
        {filter.arg(tr("迷路データファイル(バイナリ)"), QStringLiteral("*.maz")),
         filter.arg(tr("迷路データファイル(テキスト)"), QStringLiteral("*.maz")),
         filter.arg(tr("全てのファイル(*.*)"), QStringLiteral("*"))});
    // The initial file name, until SaveAs selects the window's caption.
    SaveDialog->selectFile(QStringLiteral("default"));
}

void TMainForm::SetStatusText(const QString& text) {
    // Shown at once, and drops any paced text still waiting.
    statusText_->Show(text);
}

void TMainForm::SetRunStatusText(const QString& text) {
    // Paced to at most one text per frame; while a frame lasts, the latest waiting text wins.
    statusText_->ShowPaced(text);
}

TMDIChild* TMainForm::CreateMazeWindow() {
    auto* child = new TMDIChild(*this);
    MdiArea->addSubWindow(child);
    child->show();
    // Activated at once so the new window is current before the caller fills it;
    // ChildWindowsChanged then queues the action update.
    MdiArea->setActiveSubWindow(child);
    ChildWindowsChanged();
    return child;
}

TMDIChild* TMainForm::CreateDocument(const QString& caption) {
    TMDIChild* child = CreateMazeWindow();
    // ActiveMaze points at the new window before its caption is set.
    ActiveMaze = child->Ref();
    child->SetCaption(caption.toStdString());
    return child;
}

TMDIChild* TMainForm::ActiveMazeWindow() const {
    auto* child = qobject_cast<TMDIChild*>(MdiArea->currentSubWindow());
    // Null when the current subwindow is no maze window or its IsOpen is false.
    return child != nullptr && child->IsOpen() ? child : nullptr;
}

QList<TMDIChild*> TMainForm::MazeWindows() const {
    QList<TMDIChild*> windows;
    // Creation order, not activation order, so the window menu's numbers do not change when
    // windows are activated.
    for (QMdiSubWindow* window : MdiArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* child = qobject_cast<TMDIChild*>(window);
        if (child != nullptr && child->IsOpen()) windows.append(child);
    }
    return windows;
}

void TMainForm::ChildWindowsChanged() {
    // Calls that arrive before the queued update runs are folded into it. For example,
    // CreateMazeWindow's own call and the activation it causes give one ActionList1Update.
    if (updateQueued_) return;
    updateQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so a call made during ActionList1Update queues another update.
            updateQueued_ = false;
            ActionList1Update();
        },
        Qt::QueuedConnection);
}

void TMainForm::ActionList1Update() {
    // All nine actions share one condition: at least one open maze window.
    const bool anyWindow = !MazeWindows().isEmpty();
    for (QAction* action :
         {FileSave1, FileSaveAs1, Run, FileClose1, WindowCascade1, WindowTileHorizontal1,
          WindowTileVertical1, WindowMinimizeAll1, WindowArrangeAll1}) {
        // Only actions whose state differs are set; bound menu items and buttons follow through
        // the changed signal.
        if (action->isEnabled() != anyWindow) action->setEnabled(anyWindow);
    }
    if (Start != nullptr) Start->Update();
}

void TMainForm::UpdateWindowMenu() {
    // Deletes the previous list entries and their separator, which also removes them from the
    // menu.
    qDeleteAll(windowListActions_);
    windowListActions_.clear();
    const QList<TMDIChild*> windows = MazeWindows();
    if (windows.isEmpty()) return;
    windowListActions_.append(Window1->addSeparator());
    const TMDIChild* current = ActiveMazeWindow();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        TMDIChild* child = windows[i];
        QString title = QString::fromStdString(child->Caption());
        if (child->IsModified()) title += QLatin1Char('*');
        // Example: the third window, captioned "a&b.maz" and modified, gives "&3 a&&b.maz*". It
        // shows as "3 a&b.maz*" with 3 as its key; from the tenth window on there is no key.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        const QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title)
                                   : QStringLiteral("%1 %2").arg(i + 1).arg(title);
        QAction* entry = Window1->addAction(text);
        entry->setCheckable(true);
        entry->setChecked(child == current);
        // Guarded, so a window closed after the menu was built is skipped when its entry is
        // chosen.
        QPointer<TMDIChild> target = child;
        connect(entry, &QAction::triggered, this, [this, target] {
            if (target) MdiArea->setActiveSubWindow(target);
        });
        windowListActions_.append(entry);
    }
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Runs once, on the first show that does not come from the window system; later shows and
    // restores do not run FormShow again.
    if (!shown_ && !event->spontaneous()) {
        shown_ = true;
        FormShow();
    }
}

void TMainForm::FormShow() {
    TAdachForm& search = AdachForm();
    // The first show sets the search's maze to 32 by 32 before the goals are read.
    search.MazeHeight = 32;
    search.MazeWidth = 32;
    const TFgoal& goals = *forms_.Fgoal;
    int32_t* targets[] = {&search.Goal1, &search.Goal2, &search.Goal3, &search.Goal4};
    for (int g = 0; g < 4; ++g) {
        // Goal g reads its x and y from Edit[2g+1] and Edit[2g+2]: goal 0 from Edit[1] and
        // Edit[2], goal 3 from Edit[7] and Edit[8]. Text that is not a number reads as 0.
        const int x = goals.Edit[2 * g + 1]->text().toInt();
        const int y = goals.Edit[2 * g + 2]->text().toInt();
        *targets[g] = CellIndex(x, y);
    }
}

// Closing the main window ends the application: a run in progress stops and no window it
// used is touched again.
void TMainForm::closeEvent(QCloseEvent* event) {
    // Cleared first, even when the close is then refused below.
    Running = 0;
    // EndNow sets endingNow_ so that Documents is not asked; otherwise Documents may refuse and
    // the window stays open.
    if (!endingNow_ && !Documents->MayExit()) {
        event->ignore();
        return;
    }
    // Subwindows are closed and the host's message boxes dismissed before the geometry is kept and
    // the close accepted.
    MdiArea->closeAllSubWindows();
    host_.CloseMessageBoxes();
    SaveMainWindowGeometry(*this);
    event->accept();
}

void TMainForm::FileExit1Execute() {
    close();
}

void TMainForm::EndNow() {
    endingNow_ = true;
    // Each open maze window is also told to skip its own save question.
    for (TMDIChild* child : MazeWindows()) child->SkipSaveQuestion();
    close();
}

void TMainForm::HelpAbout1Execute() {
    // Modal: returns when the box is closed.
    forms_.AboutBox->exec();
}

void TMainForm::N5Click() {
    forms_.Fgoal->exec();
    // ApplyGoalSettings runs once the dialog has closed; a returned problem text is shown in an
    // error box.
    if (const std::optional<QString> problem = ApplyGoalSettings(*forms_.Fgoal, AdachForm())) {
        QMessageBox::critical(this, QStringLiteral("Varnok"), *problem);
    }
}

void TMainForm::RunExecute() {
    varnok::RunExecute(*this, AdachForm(), host_);
    statusText_->ShowWaiting();  // however the run ended, its last count stands
}

void TMainForm::RunCombination(const MazeDocumentRef& maze, int32_t algorithm, int32_t strategy) {
    auto* child = static_cast<TMDIChild*>(maze.Get());
    // The window may have closed since the comparison; the document reference then yields null.
    if (child == nullptr) {
        QMessageBox::information(this, tr("戦略比較"),
                                 tr("比較した迷路ウインドはもう閉じられています。"));
        return;
    }
    RunStrategy = strategy;
    SearchAlgorithm = algorithm;
    // The dialog shows what ran, as after its own "走行"; set by program, so no explanation.
    {
        TFRun& settings = *forms_.FRun;
        // Blocked so that setting the indexes fires no change handlers; the blockers end with this
        // block.
        const QSignalBlocker blockStrategy(settings.ComboBox1);
        const QSignalBlocker blockAlgorithm(settings.ComboBox2);
        // Strategy s is shown at index s + 1, so −1 appears at index 0; the algorithm's index is
        // its own value.
        settings.ComboBox1->setCurrentIndex(strategy + 1);
        settings.ComboBox2->setCurrentIndex(algorithm);
    }
    // Activated and raised so it is the current maze window when the run starts.
    MdiArea->setActiveSubWindow(child);
    activateWindow();
    raise();
    host_.SkipRunSettingsOnce();
    RunExecute();
}

// --- Dialogs of the file commands. -------------------------------------------------------

int SelectedFilterIndex(const QFileDialog& dialog) {
    // With the details hidden the dialog answers the name without its patterns.
    const QString chosen = dialog.selectedNameFilter();
    // Returns the 1-based index of the chosen filter, or 0 when none matches. Each filter is
    // compared whole and by its name, the text before its last " (" with spaces trimmed:
    // "迷路データファイル(テキスト) (*.maz)" gives "迷路データファイル(テキスト)". The save dialog's first two filters share
    // *.maz, so only their names tell them apart.
    const QStringList filters = dialog.nameFilters();
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString name =
            filters[i].left(filters[i].lastIndexOf(QStringLiteral(" ("))).simplified();
        if (chosen == filters[i] || chosen == name) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::optional<FileChoice> TMainForm::RunFileDialog(QFileDialog& dialog) {
    // When set, the runner answers instead of the dialog, which is then never shown.
    if (fileDialogRunner_) return fileDialogRunner_(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // Accepted with nothing selected counts as a cancel.
    if (files.isEmpty()) return std::nullopt;
    // The choice carries the first selected path and the 1-based filter index.
    return FileChoice{files.first(), SelectedFilterIndex(dialog)};
}

void TMainForm::ShowFileError(const QString& text) {
    QMessageBox::warning(this, QStringLiteral("Varnok"), text);
}

bool TMainForm::AskQuestion(const QString& caption, const QString& text) {
    // When set, questionRunner_ answers in place of the box.
    if (questionRunner_) return questionRunner_(caption, text);
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(tr("はい(&Y)"));
    box.button(QMessageBox::No)->setText(tr("いいえ(&N)"));
    box.setDefaultButton(QMessageBox::Yes);
    // Yes is the default button; No, Escape or closing the box all return false.
    return box.exec() == QMessageBox::Yes;
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // One local file among the URLs is enough to accept the drag; dropEvent later keeps only the
    // local ones.
    const bool local =
        std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
    if (local) event->acceptProposedAction();
}

// Opened once the drop is over, so that no question box runs inside the drag and drop.
void TMainForm::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    }
    // A drop with no local file is not accepted.
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    QMetaObject::invokeMethod(
        this, [this, paths] { OpenMazeFiles(paths); }, Qt::QueuedConnection);
}

// --- File commands: carried out by FileCommands. ---------------------------------------------

void TMainForm::FileNew1Execute() {
    files_->New();
}

void TMainForm::FileOpen1Execute() {
    files_->Open();
}

void TMainForm::FileLibrary1Execute() {
    files_->ShowLibrary();
}

void TMainForm::FileSave1Execute() {
    files_->Save();
}

void TMainForm::FileSaveAs1Execute() {
    files_->SaveAs();
}

TMDIChild* TMainForm::OpenMazeFile(const QString& path) {
    // Returns the new window, or null when the file could not be read.
    return files_->OpenFile(path);
}

void TMainForm::OpenMazeFiles(const QStringList& paths) {
    files_->OpenFiles(paths);
}

bool TMainForm::SaveMazeFile(const QString& path) {
    // Writes ActiveMaze, which need not be the current window. Returns false when ActiveMaze is
    // unset or the write failed.
    return files_->SaveFile(path);
}

}  // namespace varnok
