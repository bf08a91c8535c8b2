/*
 * Checks the main form's start-up state, command enabling, captions and hints, the Window menu and
 * arrangement commands, the maze surface and keyboard shortcuts. Each test gets a fresh started
 * application through `StartedApplication`, and `Settle()` is called wherever the check depends on
 * pending events such as window activation, enabling updates or deferred deletion. Keyboard tests
 * press real keys in an active maze window. They use a `DialogAnswerer` that rejects every dialog,
 * so a shortcut that opens the run settings cannot block.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "tests/ui/GuiHelpers.h"
#include "tests/ui/PixelProbe.h"
#include "ui/maze/MazeDrawing.h"
#include "ui/maze/TMDIChild.h"
#include "ui/run/TFRun.h"
#include "ui/shell/TMainForm.h"

namespace varnok {
namespace {

using namespace varnok::testing;

class MainFormTest : public ::testing::Test {
protected:
    StartedApplication app;
    TMainForm& main = app.main();

    // The first list must follow `enabled`. The second list must stay enabled whether or not a
    // maze window exists.
    void ExpectSaveAndRunEnabled(bool enabled) {
        for (const char* name : {"FileSave1", "FileSaveAs1", "Run", "FileSaveItem",
                                 "FileSaveAsItem", "N3", "ToolButton2", "ToolButton13"}) {
            const auto* action = main.findChild<QAction*>(QString::fromUtf8(name));
            ASSERT_NE(action, nullptr) << name;
            EXPECT_EQ(action->isEnabled(), enabled) << name;
        }
        for (const char* name : {"FileNew1", "FileOpen1", "FileExit1", "HelpAbout1", "N5"}) {
            EXPECT_TRUE(main.findChild<QAction*>(QString::fromUtf8(name))->isEnabled()) << name;
        }
    }
};

TEST_F(MainFormTest, StartUpLeavesTheDesignedSettings) {
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Varnok"));
    const TAdachForm& search = main.AdachForm();
    EXPECT_EQ(search.MazeWidth, 32);
    EXPECT_EQ(search.MazeHeight, 32);
    // All four goals start with the same value.
    for (const int32_t goal : {search.Goal1, search.Goal2, search.Goal3, search.Goal4}) {
        EXPECT_EQ(goal, 528);
    }
    EXPECT_EQ(main.RunStrategy, 1);
    EXPECT_EQ(main.SearchAlgorithm, 2);
    EXPECT_EQ(main.RunSpeed, 8);
    EXPECT_EQ(main.ShowStepMap, 0);
    EXPECT_TRUE(main.Timer1->isActive());
    EXPECT_EQ(main.Timer1->interval(), 50);
    const TFRun& run = *app.forms().FRun;
    // The run dialog's controls mirror the form's settings: strategy 1, algorithm 2, speed 8, step
    // map off.
    EXPECT_EQ(run.ComboBox1->currentText(), QStringLiteral("直線優先１"));
    EXPECT_EQ(run.ComboBox2->currentText(), QStringLiteral("探索アルゴリズム２"));
    EXPECT_EQ(run.UpDown1->value(), 8);
    EXPECT_FALSE(run.CheckBox1->isChecked());
}

TEST_F(MainFormTest, SaveSaveAsAndRunAreEnabledOnlyWhileAMazeWindowIsOpen) {
    ExpectSaveAndRunEnabled(false);
    // Ctrl+S reaches nothing while Save is disabled.
    QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(main.MazeWindows().isEmpty());

    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(main.MazeWindows().size(), 1);
    // Settled before checking, so the enabled state has caught up with the newly active window.
    Settle();
    ExpectSaveAndRunEnabled(true);

    main.MazeWindows().first()->close();
    // After the last window closes, the same commands must switch back off.
    Settle();
    ExpectSaveAndRunEnabled(false);
}

TEST_F(MainFormTest, MenuItemsAndButtonsShowTheirOwnCaptionsAndHints) {
    const auto* newItem = main.findChild<QAction*>(QStringLiteral("FileNewItem"));
    // The item text holds the caption and its shortcut, separated by a tab, so each half is
    // compared separately.
    EXPECT_EQ(newItem->text().section(QLatin1Char('\t'), 0, 0),
              QStringLiteral("迷路ウインド新規作成(&N)"));
    EXPECT_EQ(newItem->text().section(QLatin1Char('\t'), 1), QStringLiteral("Ctrl+N"));
    EXPECT_EQ(newItem->statusTip(), QStringLiteral("新しい迷路ウインドを開く"));
    EXPECT_EQ(main.FileNew1->text(), QStringLiteral("新規作成(&N)"));
    const auto* newButton = main.findChild<QToolButton*>(QStringLiteral("ToolButton9"));
    ASSERT_NE(newButton, nullptr);
    EXPECT_EQ(newButton->toolTip(), QStringLiteral("新規"));
    EXPECT_FALSE(newButton->icon().isNull());
    EXPECT_EQ(main.findChild<QAction*>(QStringLiteral("N3"))->text(),
              QStringLiteral("走行\tCtrl+R"));
    EXPECT_EQ(main.findChild<QAction*>(QStringLiteral("FileOpenItem"))->statusTip(),
              QStringLiteral("ファイルを開く"));
    EXPECT_EQ(main.File1->menuAction()->statusTip(), QStringLiteral("ファイル関連の機能"));

    // A hovered item's long hint fills the status bar by itself.
    main.findChild<QAction*>(QStringLiteral("FileSaveItem"))->showStatusText(main.MainMenu1);
    EXPECT_EQ(main.StatusBar->currentMessage(), QStringLiteral("現在の迷路データをファイルに保存"));
}

TEST_F(MainFormTest, WindowMenuListsTheOpenMazeWindows) {
    main.FileNew1Execute();
    main.FileNew1Execute();
    main.MazeWindows().last()->SetCaption("二つ目");
    // The list is rebuilt when the menu is about to show. Entries are numbered in creation order
    // and carry each window's current caption.
    emit main.Window1->aboutToShow();
    QStringList listed;
    for (const QAction* action : main.Window1->actions()) listed.append(action->text());
    EXPECT_TRUE(listed.contains(QStringLiteral("&1 NONAME")));
    EXPECT_TRUE(listed.contains(QStringLiteral("&2 二つ目")));
}

TEST_F(MainFormTest, WindowCommandsTileMinimiseAndLineUpTheMazeWindows) {
    main.FileNew1Execute();
    main.FileNew1Execute();
    Settle();
    const QList<TMDIChild*> windows = main.MazeWindows();
    const QRect area = main.MdiArea->viewport()->rect();

    // Horizontal tiling stacks full-width windows. Vertical tiling places full-height windows side
    // by side, and neither layout overlaps.
    main.WindowTileHorizontal1->trigger();
    EXPECT_EQ(windows[0]->geometry().width(), area.width());
    EXPECT_EQ(windows[1]->geometry().width(), area.width());
    EXPECT_NE(windows[0]->geometry().top(), windows[1]->geometry().top());
    EXPECT_FALSE(windows[0]->geometry().intersects(windows[1]->geometry()));

    main.WindowTileVertical1->trigger();
    EXPECT_EQ(windows[0]->geometry().height(), area.height());
    EXPECT_EQ(windows[1]->geometry().height(), area.height());
    EXPECT_FALSE(windows[0]->geometry().intersects(windows[1]->geometry()));

    main.WindowMinimizeAll1->trigger();
    EXPECT_TRUE(windows[0]->isMinimized());
    EXPECT_TRUE(windows[1]->isMinimized());
    // Minimised windows are lined up so that the second starts one pixel after the first ends.
    main.WindowArrangeAll1->trigger();
    // Side by side along the bottom edge, in creation order.
    EXPECT_EQ(windows[0]->geometry().bottom(), area.bottom());
    EXPECT_EQ(windows[1]->geometry().bottom(), area.bottom());
    EXPECT_EQ(windows[0]->geometry().left(), 0);
    EXPECT_EQ(windows[1]->geometry().left(), windows[0]->geometry().right() + 1);
}

TEST_F(MainFormTest, MazeWindowShowsTheWholeWhiteSurfaceBeforeItIsFilled) {
    TMDIChild* child = main.CreateMazeWindow();
    Settle();
    // The window must be large enough to show the whole square surface, which starts all white.
    EXPECT_GE(child->width(), 491);
    EXPECT_GE(child->height(), 517);
    EXPECT_GE(child->Image1->width(), kSurfaceSize);
    EXPECT_GE(child->Image1->height(), kSurfaceSize);
    const QImage shown = child->Image1->grab().toImage();
    EXPECT_EQ(CountPixels(shown, QRect(0, 0, kSurfaceSize, kSurfaceSize), kWhitePixel),
              kSurfaceSize * kSurfaceSize);
    EXPECT_EQ(child->Caption(), "MDI Child");
    EXPECT_EQ(child->FileKind, 0);
}

TEST_F(MainFormTest, ClosingAMazeWindowStopsTheRunAndKillsItsReferences) {
    main.FileNew1Execute();
    TMDIChild* child = main.MazeWindows().first();
    main.Running = 1;
    const MazeDocumentRef ref = child->Ref();
    ASSERT_TRUE(main.ActiveMaze.IsOpen());
    child->close();
    // Closing resets `Running` and invalidates both the window's own reference and the form's
    // active-maze reference. The sub-window itself only disappears after events are processed.
    EXPECT_EQ(main.Running, 0);
    EXPECT_FALSE(ref.IsOpen());
    EXPECT_FALSE(main.ActiveMaze.IsOpen());
    Settle();
    EXPECT_TRUE(main.MdiArea->subWindowList().isEmpty());
}

TEST_F(MainFormTest, PressOnTheSurfaceTogglesTheWallAndRepaints) {
    main.FileNew1Execute();
    TMDIChild* child = main.MazeWindows().first();
    Settle();
    QTest::mouseClick(child->Image1, Qt::LeftButton, {}, QPoint(16, 474));
    // One press changes two cells, index 0 and index 32, because the wall is recorded in both. The
    // pixel just above the press point turns black.
    EXPECT_EQ(child->Maze[0], 0x99);
    EXPECT_EQ(child->Maze[32], 0x88);
    EXPECT_EQ(PixelAt(child->Image1->image(), 16, 473), kBlackPixel);
    // Any button does the same: the wall comes back.
    QTest::mouseClick(child->Image1, Qt::RightButton, Qt::ShiftModifier, QPoint(16, 474));
    // The second press, with a different button and modifier, restores both cells to their
    // starting values, and the pixel becomes red again.
    EXPECT_EQ(child->Maze[0], 0xDD);
    EXPECT_EQ(child->Maze[32], 0x99);
    EXPECT_EQ(PixelAt(child->Image1->image(), 16, 473), kRedPixel);
}

struct KeyCase {
    const char* name;
    QKeyCombination key;
    enum What { ClosesTheMazeWindow, ShowsTheRunSettings, EndsTheApplication } what;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class MainFormKeyTest : public MainFormTest, public ::testing::WithParamInterface<KeyCase> {};

// Pressed in a maze window, as a user would: each key does its command and nothing else.
TEST_P(MainFormKeyTest, KeyDoesItsCommand) {
    // Real key clicks only reach shortcuts in the active window, so the form is activated before
    // the maze window is created.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.FileNew1Execute();
    Settle();
    TMDIChild* child = main.ActiveMazeWindow();
    ASSERT_NE(child, nullptr);
    int settingsShown = 0;
    DialogAnswerer answerer([&](QDialog& dialog) {
        if (&dialog == app.forms().FRun.get()) ++settingsShown;
        dialog.reject();
    });
    QTest::keyClick(child->widget(), GetParam().key.key(), GetParam().key.keyboardModifiers());
    // A short wait lets queued shortcut handling, window closing and dialogs run before the
    // checks.
    QTest::qWait(30);
    Settle();
    const KeyCase::What what = GetParam().what;
    // Only Ctrl+R keeps the maze window, because it opens the run settings, counted once. Ctrl+Q
    // also hides the main form.
    EXPECT_EQ(main.MazeWindows().isEmpty(), what != KeyCase::ShowsTheRunSettings);
    EXPECT_EQ(settingsShown, what == KeyCase::ShowsTheRunSettings ? 1 : 0);
    EXPECT_EQ(main.isVisible(), what != KeyCase::EndsTheApplication);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MainFormKeyTest,
    ::testing::Values(KeyCase{"CtrlW", Qt::CTRL | Qt::Key_W, KeyCase::ClosesTheMazeWindow},
                      KeyCase{"CtrlF4", Qt::CTRL | Qt::Key_F4, KeyCase::ClosesTheMazeWindow},
                      KeyCase{"CtrlR", Qt::CTRL | Qt::Key_R, KeyCase::ShowsTheRunSettings},
                      KeyCase{"CtrlQ", Qt::CTRL | Qt::Key_Q, KeyCase::EndsTheApplication}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnok
