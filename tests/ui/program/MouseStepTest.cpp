// Pausing and stepping a mouse program run live: the gate holds the program's next command, the
// keys and the right-click menu order it, and no figure of the run changes for it.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <sstream>
#include <string>

#include "program/MouseCommandLine.h"
#include "program/MouseRun.h"
#include "tests/run/HeadlessSetup.h"
#include "tests/ui/GuiHelpers.h"
#include "testsupport/Scenarios.h"
#include "ui/maze/TMDIChild.h"
#include "ui/program/MouseLiveRun.h"
#include "ui/program/MouseOutputWindow.h"
#include "ui/program/MouseStepBar.h"
#include "ui/program/MouseStepControls.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/ToolCommands.h"

namespace varnok {
namespace {

using namespace varnok::testing;

MouseProgram Program(const std::vector<std::string>& argv) {
    return {"test mouse", JoinCommandLine(argv), "", ""};
}

// Every figure of a run, as the JSON and the result box take them.
std::string FiguresOf(const MouseStats& s) {
    std::ostringstream out;
    out << s.totalHalfSteps << ' ' << s.totalTurns45 << ' ' << s.totalEffectiveQuarters << ' '
        << s.hasBestRun << ' ' << s.bestHalfSteps << ' ' << s.bestTurns45 << ' '
        << s.bestEffectiveQuarters << ' ' << s.crashes << ' ' << s.cellsVisited << ' ' << s.commands
        << ' ' << s.ScoreFortieths();
    return out.str();
}

// The centre of cell (x, y) on a maze window's surface.
QPoint CellCentre(int x, int y) {
    return {15 * x + 8, 474 - 15 * y};
}

class MouseStepTest : public ::testing::Test {
public:
    MouseStepTest()
        : answerer([this](QDialog& dialog) {
              if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                  boxes.append(box->text());
                  box->done(QMessageBox::Ok);
              }
          }) {
        main.RunSpeed = 10;
    }

    void UseMaze(const scenarios::TrueMaze& walls, const std::array<int32_t, 4>& goals) {
        TAdachForm& search = main.AdachForm();
        search.MazeWidth = walls.width;
        search.MazeHeight = walls.height;
        search.Goal1 = goals[0];
        search.Goal2 = goals[1];
        search.Goal3 = goals[2];
        search.Goal4 = goals[3];
        maze = main.CreateMazeWindow();
        maze->SetCaption("NONAME");
        maze->Maze = walls.walls;
        maze->DrawMaze();
    }

    // Starts program paused, before its first command.
    void StartPaused(const MouseProgram& program) {
        ASSERT_TRUE(run.Start(program));
        steps.PauseAction->trigger();
        ASSERT_FALSE(steps.Gate().MayExecute());
    }
    // Waits until the gate has shut again after an order.
    bool Stopped() {
        return QTest::qWaitFor([this] { return !steps.Gate().MayExecute(); }, 10000);
    }
    bool Ended() {
        return QTest::qWaitFor([this] { return !run.IsRunning() && !boxes.isEmpty(); }, 20000);
    }
    const MouseProtocol& Mouse() const { return run.Session()->Protocol(); }
    // A key pressed in the window that has the focus, whichever it is: the output window's keys
    // are the application's.
    void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, key,
                        modifiers);
    }

    StartedApplication app;
    TMainForm& main = app.main();
    MouseLiveRun& run = *main.Tools->MouseRun;
    MouseStepControls& steps = run.Steps();
    TMDIChild* maze = nullptr;
    QStringList boxes;
    DialogAnswerer answerer;
};

// A flood-fill mouse paused before its first command, stepped by one command, one cell and to a
// cell picked with the right button, then continued, ends with every figure of the same run
// unpaused, and of the headless run that the JSON reports.
TEST_F(MouseStepTest, PausedAndSteppedRunGivesTheFiguresOfTheRunUnpaused) {
    const scenarios::TrueMaze walls = scenarios::RandomPerfect(8, 8, 5);
    const std::array<int32_t, 4> goals{CellIndex(3, 3), CellIndex(3, 4), CellIndex(4, 3),
                                       CellIndex(4, 4)};
    UseMaze(walls, goals);
    const MouseProgram program = Program({FLOODFILL_MOUSE});
    MouseLimits limits;
    limits.timeoutSeconds = 20;
    const MouseRunReport headless = RunMouseHeadless(SetupFor(walls, goals), program, limits);
    ASSERT_EQ(headless.endedBy, MouseRunEnd::Exit);
    ASSERT_TRUE(headless.stats.hasBestRun);

    ASSERT_TRUE(run.Start(program));
    ASSERT_TRUE(Ended());
    const QString unpausedBox = boxes.takeFirst();
    const std::string unpaused = FiguresOf(Mouse().Stats());
    const WallMap unpausedWalls = Mouse().DeclaredWalls();
    EXPECT_EQ(unpaused, FiguresOf(headless.stats));

    StartPaused(program);
    // Nothing is executed while paused; the status bar names the command that waits.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return run.Session()->PendingCommand().has_value(); }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(Mouse().Stats().commands, 0);
    const QString pending = QString::fromStdString(*run.Session()->PendingCommand());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return main.StatusBar->currentMessage().contains(pending); }, 2000))
        << main.StatusBar->currentMessage().toStdString();
    EXPECT_EQ(run.Output()->StepBar->PauseButton->text(), QStringLiteral("再開"));

    PressKey(main, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Mouse().Stats().commands == 1; }, 5000));
    ASSERT_TRUE(Stopped());
    QTest::qWait(50);
    EXPECT_EQ(Mouse().Stats().commands, 1);

    const int32_t cellBefore = Mouse().Cell();
    const int64_t visitedBefore = Mouse().Stats().totalHalfSteps;
    PressKey(*run.Output(), Qt::Key_F10);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Mouse().Stats().totalHalfSteps > visitedBefore; }, 5000));
    ASSERT_TRUE(Stopped());
    EXPECT_TRUE(Mouse().Position().IsCentre());
    EXPECT_NE(Mouse().Cell(), cellBefore);

    // The mouse comes back to the start cell after its search.
    QTest::mouseClick(maze->Image1, Qt::RightButton, {}, CellCentre(0, 0));
    QMenu* menu = steps.CellMenu();
    ASSERT_NE(menu, nullptr);
    QAction* runTo = menu->findChild<QAction*>(QStringLiteral("RunToCellAction"));
    ASSERT_NE(runTo, nullptr);
    EXPECT_EQ(runTo->text(), QStringLiteral("ここまで実行 (0, 0)"));
    EXPECT_EQ(maze->Maze, walls.walls) << "the right button toggled a wall";
    runTo->trigger();
    menu->close();
    EXPECT_EQ(steps.Gate().Target(), CellIndex(0, 0));
    ASSERT_TRUE(Stopped());
    EXPECT_EQ(Mouse().Cell(), CellIndex(0, 0));
    EXPECT_TRUE(Mouse().Stats().cellsVisited > 2);
    EXPECT_TRUE(run.IsRunning());

    PressKey(main, Qt::Key_F5);
    ASSERT_TRUE(Ended());
    EXPECT_EQ(boxes.takeFirst(), unpausedBox);
    EXPECT_EQ(FiguresOf(Mouse().Stats()), unpaused);
    EXPECT_EQ(Mouse().DeclaredWalls(), unpausedWalls);
    EXPECT_FALSE(steps.StepCommandAction->isEnabled());
}

TEST_F(MouseStepTest, TypedCellStatusAndStop) {
    UseMaze(scenarios::OpenMaze(3, 3),
            {CellIndex(2, 2), CellIndex(2, 2), CellIndex(2, 2), CellIndex(2, 2)});
    StartPaused(
        Program({SCRIPTED_MOUSE, "?moveForward 2", "?turnRight", "?moveForward 2", "!exit 0"}));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return main.StatusBar->currentMessage().startsWith(
                QStringLiteral("一時停止中: 次の命令「moveForward 2」  マウスは (0, 0) 北向き"));
        },
        5000))
        << main.StatusBar->currentMessage().toStdString();

    MouseStepBar& bar = *run.Output()->StepBar;
    // A cell that is refused says why, and the run stays where it was.
    const std::pair<const char*, const char*> refused[] = {
        {"3,0", "「3,0」は迷路の外です (x は 0〜2、y は 0〜2)"},
        {"-1,0", "「-1,0」は迷路の外です (x は 0〜2、y は 0〜2)"},
        {"abc",
         "「abc」はマスの座標ではありません: x,y の形で入力してください (x は 0〜2、y は 0〜2)"},
        {"", "止めるマスを x,y で入力してください (x は 0〜2、y は 0〜2)"},
    };
    for (const auto& [typed, said] : refused) {
        bar.CellEdit->setText(QString::fromUtf8(typed));
        bar.RunToButton->click();
        EXPECT_EQ(bar.State->text(), QString::fromUtf8(said));
        EXPECT_FALSE(steps.Gate().MayExecute());
    }

    // Passed inside the move: the run stops after it.
    bar.CellEdit->setText(QStringLiteral("0,1"));
    QTest::keyClick(bar.CellEdit, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Mouse().Stats().commands == 1; }, 5000));
    ASSERT_TRUE(Stopped());
    EXPECT_EQ(Mouse().Cell(), CellIndex(0, 2));

    bar.StepCommandButton->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Mouse().Stats().commands == 2; }, 5000));
    ASSERT_TRUE(Stopped());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return bar.State->text() ==
                   QStringLiteral(
                       "一時停止中: 次の命令「moveForward 2」  マウスは (0, 2) 東向き"
                       "  (F5 で再開)");
        },
        5000))
        << bar.State->text().toStdString();

    PressKey(*run.Output(), Qt::Key_F5, Qt::ShiftModifier);
    ASSERT_TRUE(Ended());
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("停止しました"))) << boxes[0].toStdString();
    EXPECT_EQ(Mouse().Stats().commands, 2);
    EXPECT_EQ(bar.State->text(), QStringLiteral("走行は終わりました"));
}

// F5 pauses a program that runs and continues it again, as a debugger's key does; the bar
// says which the key does now, and once the run is over it says so, not its last order.
TEST_F(MouseStepTest, F5PausesAndContinuesAndTheBarSaysWhenTheRunIsOver) {
    UseMaze(scenarios::OpenMaze(3, 3),
            {CellIndex(2, 2), CellIndex(2, 2), CellIndex(2, 2), CellIndex(2, 2)});
    main.RunSpeed = 1;  // paced: the run lasts long enough to be paused
    ASSERT_TRUE(run.Start(Program({SCRIPTED_MOUSE, "?moveForward", "?moveForward", "?turnRight",
                                   "?moveForward", "?moveForward", "!exit 0"})));
    MouseStepBar& bar = *run.Output()->StepBar;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bar.State->text() == QStringLiteral("実行中 (F5 で一時停止)"); }, 5000))
        << bar.State->text().toStdString();
    PressKey(main, Qt::Key_F5);
    EXPECT_FALSE(steps.Gate().MayExecute());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return bar.State->text().endsWith(QStringLiteral("(F5 で再開)")); }, 5000))
        << bar.State->text().toStdString();
    const int64_t paused = Mouse().Stats().commands;
    QTest::qWait(300);
    EXPECT_EQ(Mouse().Stats().commands, paused);
    PressKey(main, Qt::Key_F5);
    EXPECT_TRUE(steps.Gate().MayExecute());
    main.RunSpeed = 10;
    ASSERT_TRUE(Ended());
    EXPECT_EQ(bar.State->text(), QStringLiteral("走行は終わりました"));
}

}  // namespace
}  // namespace varnok
