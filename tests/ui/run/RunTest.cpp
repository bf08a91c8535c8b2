// Runs through the GUI: the Run action, the run settings dialog, the info window, the final
// message box, and whatever the user may do while the mouse is on its way.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>
#include <map>

#include "tests/ui/GuiHelpers.h"
#include "tests/ui/PixelProbe.h"
#include "testsupport/Scenarios.h"
#include "ui/fastrun/FastRunMouseOverlay.h"
#include "ui/fastrun/FastRunPlayer.h"
#include "ui/maze/DocumentGuard.h"
#include "ui/maze/TFgoal.h"
#include "ui/maze/TMDIChild.h"
#include "ui/run/TFRun.h"
#include "ui/shell/ToolCommands.h"

namespace varnok {
namespace {

using namespace varnok::testing;

// Calls each action once, as soon as the status bar shows at least its step count. Runs that
// should meet it use a speed below 10, so that a cell lasts a timer tick.
class StepActor {
public:
    StepActor(TMainForm& main, std::map<int, std::function<void()>> actions)
        : main_(main), actions_(std::move(actions)) {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

private:
    void Poll() {
        const QString text = main_.StatusBar->currentMessage();
        if (!text.endsWith(QStringLiteral("歩"))) return;
        const int steps = text.chopped(1).toInt();
        auto next = actions_.begin();
        if (next == actions_.end() || next->first > steps) return;
        const std::function<void()> action = std::move(next->second);
        actions_.erase(next);
        action();
    }

    TMainForm& main_;
    std::map<int, std::function<void()>> actions_;
    QTimer timer_;
};

class RunTest : public ::testing::Test {
protected:
    // The settings dialog is answered with "走行" (after choosing the algorithm and speed) and
    // every message box with OK; both are recorded.
    RunTest()
        : answerer([this](QDialog& dialog) {
              if (&dialog == &run) {
                  ++settingsShown;
                  run.ComboBox2->setCurrentIndex(algorithm);
                  run.UpDown1->setValue(speed);
                  (acceptSettings ? run.Button1 : run.Button2)->click();
              } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                  messages.append(box->windowTitle() + QStringLiteral(": ") + box->text());
                  if (answerBoxes) box->done(QMessageBox::Ok);
              } else {
                  dialog.reject();  // About box, maze settings
              }
          }) {}

    // A document holding a true maze, made the active window.
    TMDIChild* Document(const WallMap& walls) {
        TMDIChild* child = main.CreateMazeWindow();
        child->SetCaption("NONAME");
        child->FileKind = 1;
        child->Maze = walls;
        child->DrawMaze();
        Settle();  // the Run action is enabled once the application is idle
        return child;
    }
    void SetMaze(int width, int height, int goal) {
        TAdachForm& search = main.AdachForm();
        search.MazeWidth = width;
        search.MazeHeight = height;
        search.Goal1 = search.Goal2 = search.Goal3 = search.Goal4 = goal;
    }
    TMDIChild* InfoWindow() const { return static_cast<TMDIChild*>(main.InfoWindow.Get()); }

    StartedApplication app;
    TMainForm& main = app.main();
    TFRun& run = *app.forms().FRun;
    int algorithm = 2;
    int speed = 10;
    bool acceptSettings = true;
    bool answerBoxes = true;
    int settingsShown = 0;
    QStringList messages;
    DialogAnswerer answerer;
};

TEST_F(RunTest, WholeRunOnAMazeDrawnByPressesEndsWithTheReport) {
    SetMaze(4, 4, CellIndex(3, 3));
    main.FileNew1Execute();
    TMDIChild* maze = main.MazeWindows().last();
    Settle();
    for (const QPoint press :
         {QPoint(16, 459), QPoint(38, 451), QPoint(46, 429), QPoint(23, 466)}) {
        QTest::mouseClick(maze->Image1, Qt::LeftButton, {}, press);
    }
    main.Run->trigger();

    EXPECT_EQ(messages, QStringList{QStringLiteral("探索終了: 探索歩数 11歩\n\n最短経路 6歩2折")});
    EXPECT_EQ(main.Running, 0);
    EXPECT_EQ(main.StatusBar->currentMessage(), QStringLiteral("11歩"));
    // The info window stands just right of the maze, showing what the mouse learnt.
    TMDIChild* info = InfoWindow();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Caption(), "マウス内部情報");
    EXPECT_EQ(info->Geometry().Left, maze->Geometry().Left + maze->Geometry().Width);
    EXPECT_EQ(info->Geometry().Top, maze->Geometry().Top);
    EXPECT_EQ(info->FileKind, 0);
    EXPECT_GT(CountPixels(info->Image1->image(), info->Image1->image().rect(), kGreenPixel), 0);
    // The final route in blue on the maze that was run.
    EXPECT_EQ(main.ActiveMaze.Get(), maze);
    EXPECT_GT(CountPixels(maze->Image1->image(), maze->Image1->image().rect(), kBluePixel), 0);
}

class ThreeByThreeTest : public RunTest, public ::testing::WithParamInterface<int> {};

TEST_P(ThreeByThreeTest, OpenMazeIsDrivenNorthThenEast) {
    algorithm = GetParam();
    SetMaze(3, 3, 66);
    Document(scenarios::OpenMaze(3, 3).walls);
    main.RunExecute();
    EXPECT_EQ(messages, QStringList{QStringLiteral("探索終了: 探索歩数 4歩\n\n最短経路 4歩1折")});
    EXPECT_EQ(main.AdachForm().Pos, 66);
    EXPECT_EQ(main.AdachForm().Head, East);
}

TEST_F(RunTest, FastestRouteIsDrawnOverTheRunMazeUntilTheNextDrawing) {
    SetMaze(3, 3, 66);
    TMDIChild* maze = Document(scenarios::OpenMaze(3, 3).walls);
    const QRgb orange = qRgb(255, 140, 0);
    const QRect all(0, 0, 483, 483);

    // Before a run there is no maze it ran on.
    main.Tools->ShowFastRouteExecute();
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "最速経路を表示: 走行した迷路ウインドがありません。迷路で走行して"
                            "から選んでください。")});
    EXPECT_EQ(CountPixels(maze->Image1->image(), all, orange), 0);

    messages.clear();
    main.RunExecute();
    main.Tools->ShowFastRouteExecute();
    EXPECT_EQ(messages.size(), 1);  // the run's own report only
    // The time varnok-run gives the same run (a large 90 at its own speed).
    EXPECT_EQ(main.StatusBar->currentMessage(),
              QStringLiteral("最速経路 推定 0.742 秒 (斜めあり)"));
    // From the start cell's centre North to (0, 2), East to the goal (2, 2).
    const QImage& image = maze->Image1->image();
    // Half cells are 7.5 pixels: the start cell's middle column is x = 9, row 2's middle y = 444.
    EXPECT_EQ(PixelAt(image, 9, 459), orange | 0xFF000000u);
    EXPECT_EQ(PixelAt(image, 24, 444), orange | 0xFF000000u);
    EXPECT_EQ(CountPixels(image, QRect(17, 466, 483 - 17, 16), orange), 0);  // not along row 0
    maze->DrawMaze();
    EXPECT_EQ(CountPixels(maze->Image1->image(), all, orange), 0);
}

TEST_F(RunTest, FastRunIsAnimatedOverTheRunMaze) {
    SetMaze(3, 3, 66);
    TMDIChild* maze = Document(scenarios::OpenMaze(3, 3).walls);
    main.Tools->PlayFastRunExecute();
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "最短走行を再生: 走行した迷路ウインドがありません。迷路で走行して"
                            "から選んでください。")});
    EXPECT_EQ(main.Tools->FastRunPlayerWindow(), nullptr);

    messages.clear();
    main.RunExecute();
    main.Tools->PlayFastRunExecute();
    EXPECT_EQ(messages.size(), 1);  // the run's own report only
    FastRunPlayer* player = main.Tools->FastRunPlayerWindow();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Maze(), maze);
    EXPECT_TRUE(player->Playing());
    // The run the route tool reports: 0.742 s with a large 90.
    EXPECT_NEAR(player->Motion().Duration(), 0.742, 0.0005);
    EXPECT_NE(maze->Image1->findChild<FastRunMouseOverlay*>(), nullptr);
    // Asked again, a new player replaces the old one.
    main.Tools->PlayFastRunExecute();
    Settle();
    EXPECT_NE(main.Tools->FastRunPlayerWindow(), nullptr);
    EXPECT_EQ(maze->Image1->findChildren<FastRunMouseOverlay*>().size(), 1);
}

TEST_F(RunTest, FastestRouteAfterARunWithoutARouteSaysSo) {
    SetMaze(3, 3, 66);
    auto walled = scenarios::OpenMaze(3, 3);
    scenarios::SetWall(walled, 2, 2, West, true);
    scenarios::SetWall(walled, 2, 2, South, true);
    Document(walled.walls);
    main.RunExecute();
    messages.clear();
    main.Tools->ShowFastRouteExecute();
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "最速経路を表示: 探索で確かめた通路だけではゴールに着けません。")});
}

INSTANTIATE_TEST_SUITE_P(Algorithms, ThreeByThreeTest, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return "Algorithm" + std::to_string(info.param); });

TEST_F(RunTest, CancelledSettingsStartNothing) {
    Document(scenarios::OpenMaze(32, 32).walls);
    acceptSettings = false;
    main.RunExecute();
    EXPECT_EQ(settingsShown, 1);
    EXPECT_EQ(main.MazeWindows().size(), 1);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(main.RunSpeed, 8);  // nothing stored
}

struct CloseCase {
    const char* name;
    enum Which { Info, RunMaze, Unrelated } which;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class CloseDuringRunTest : public RunTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseDuringRunTest, RunEndsSilentlyAndNoClosedWindowIsTouched) {
    TMDIChild* unrelated = Document(scenarios::OpenMaze(32, 32).walls);
    TMDIChild* maze = Document(scenarios::Serpentine().walls);
    speed = 9;  // pauses on the timer, so the close lands inside a wait
    TMDIChild* closed = nullptr;
    QString stepsAtClose;
    StepActor actor(main, {{3, [&] {
                                switch (GetParam().which) {
                                    case CloseCase::Info:
                                        closed = InfoWindow();
                                        break;
                                    case CloseCase::RunMaze:
                                        closed = maze;
                                        break;
                                    case CloseCase::Unrelated:
                                        closed = unrelated;
                                        break;
                                }
                                stepsAtClose = main.StatusBar->currentMessage();
                                closed->close();
                            }}});
    main.RunExecute();
    ASSERT_NE(closed, nullptr);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(main.Running, 0);
    // Not one more cell after the close.
    EXPECT_EQ(main.StatusBar->currentMessage(), stepsAtClose);
    Settle();
    EXPECT_EQ(main.MazeWindows().size(), 2);
    EXPECT_EQ(main.MdiArea->subWindowList().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, CloseDuringRunTest,
                         ::testing::Values(CloseCase{"InfoWindow", CloseCase::Info},
                                           CloseCase{"MazeBeingRun", CloseCase::RunMaze},
                                           CloseCase{"UnrelatedWindow", CloseCase::Unrelated}),
                         [](const auto& info) { return std::string(info.param.name); });

// The info window is rewritten before every leg: an edit made during one leg is gone with the
// next, and nothing is left unsaved or to undo.
TEST_F(RunTest, InfoWindowEditedDuringALegIsUnmodifiedOnceRewritten) {
    SetMaze(4, 4, CellIndex(3, 3));
    scenarios::TrueMaze walls = scenarios::OpenMaze(4, 4);
    scenarios::SetWall(walls, 0, 2, North, true);  // sensed in (0,2): the first leg ends there
    Document(walls.walls);
    speed = 9;
    bool modifiedByTheEdit = false;
    StepActor actor(main, {{1, [&] {
                                InfoWindow()->Image1MouseDown(8, 459);
                                modifiedByTheEdit = InfoWindow()->IsModified();
                            }}});
    main.RunExecute();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(modifiedByTheEdit);
    EXPECT_FALSE(InfoWindow()->IsModified());
    EXPECT_EQ(InfoWindow()->UndoStack->count(), 0);
}

TEST_F(RunTest, ANewRunClosesAnEditedInfoWindowWithoutAsking) {
    SetMaze(3, 3, 66);
    TMDIChild* maze = Document(scenarios::OpenMaze(3, 3).walls);
    QStringList asked;
    main.Documents->SetSaveQuestionRunner([&](const QString& caption) {
        asked.append(caption);
        return SaveAnswer::Cancel;
    });
    main.RunExecute();
    TMDIChild* firstInfo = InfoWindow();
    firstInfo->Image1MouseDown(8, 459);
    ASSERT_TRUE(firstInfo->IsModified());
    const MazeDocumentRef first = firstInfo->Ref();

    main.MdiArea->setActiveSubWindow(maze);
    main.RunExecute();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(messages.size(), 2);
}

// The user's close stops the run first; the run touches nothing while the question is up, and
// キャンセル keeps the window with its edit.
TEST_F(RunTest, ClosingAnEditedMazeDuringARunStopsTheRunThenAsks) {
    TMDIChild* maze = Document(scenarios::Serpentine().walls);
    speed = 9;
    int32_t runningWhenAsked = -1;
    QString stepsWhenAsked;
    main.Documents->SetSaveQuestionRunner([&](const QString&) {
        runningWhenAsked = main.Running;
        stepsWhenAsked = main.StatusBar->currentMessage();
        // Time passes while the user thinks: the timer ticks, and nothing of the run moves.
        QTest::qWait(120);
        EXPECT_EQ(main.StatusBar->currentMessage(), stepsWhenAsked);
        return SaveAnswer::Cancel;
    });
    StepActor actor(main,
                    {{2, [&] { maze->Image1MouseDown(232, 247); }}, {3, [&] { maze->close(); }}});
    main.RunExecute();
    EXPECT_EQ(runningWhenAsked, 0);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(main.StatusBar->currentMessage(), stepsWhenAsked);
    Settle();
    EXPECT_TRUE(main.MazeWindows().contains(maze));
    EXPECT_TRUE(maze->IsModified());
}

TEST_F(RunTest, SecondRunFromInsideTheFirstEndsTheFirstSilently) {
    SetMaze(32, 32, CellIndex(8, 8));
    Document(scenarios::OpenMaze(32, 32).walls);
    speed = 9;
    const MazeDocumentRef* firstInfo = nullptr;
    MazeDocumentRef firstInfoRef;
    StepActor actor(main, {{2, [&] {
                                firstInfoRef = main.InfoWindow;
                                firstInfo = &firstInfoRef;
                                main.MdiArea->setActiveSubWindow(main.MazeWindows().first());
                                speed = 10;
                                main.Run->trigger();
                            }}});
    main.Run->trigger();
    ASSERT_NE(firstInfo, nullptr);
    EXPECT_FALSE(firstInfo->IsOpen());
    EXPECT_EQ(settingsShown, 2);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("探索終了: ")))
        << messages.first().toStdString();
    Settle();
    EXPECT_EQ(main.MazeWindows().size(), 2);  // the maze and the second run's info window
}

// Closing the previous info window gives the activation back to the window that had it
// before, never to the first one created: each run explores the maze the user ran.
TEST_F(RunTest, RepeatedRunsKeepExploringTheWindowThatWasRun) {
    SetMaze(3, 3, 66);
    Document(scenarios::OpenMaze(3, 3).walls);
    TMDIChild* second = Document(scenarios::OpenMaze(3, 3).walls);
    Document(scenarios::OpenMaze(3, 3).walls);
    main.MdiArea->setActiveSubWindow(second);

    QList<MazeDocument*> runMazes;
    main.RunExecute();
    runMazes.append(main.ActiveMaze.Get());
    main.RunExecute();
    runMazes.append(main.ActiveMaze.Get());
    // A second run started from inside a run, without a click on any window.
    speed = 9;
    SetMaze(32, 32, CellIndex(8, 8));
    second->Maze = scenarios::OpenMaze(32, 32).walls;
    StepActor actor(main, {{2, [&] {
                                speed = 10;
                                main.Run->trigger();
                                runMazes.append(main.ActiveMaze.Get());
                            }}});
    main.RunExecute();
    EXPECT_EQ(runMazes, (QList<MazeDocument*>{second, second, second}));
    EXPECT_EQ(main.ActiveMaze.Get(), second);
}

TEST_F(RunTest, CommandsDuringARunLeaveItGoingToItsEnd) {
    SetMaze(32, 32, CellIndex(5, 5));
    TMDIChild* maze = Document(scenarios::OpenMaze(32, 32).walls);
    speed = 9;
    StepActor actor(
        main, {
                  {1, [&] { main.HelpAbout1Execute(); }},
                  {2, [&] { main.N5Click(); }},
                  {3, [&] { QTest::mouseClick(maze->Image1, Qt::LeftButton, {}, QPoint(8, 459)); }},
                  {4, [&] { main.FileNew1Execute(); }},
                  {5, [&] { main.FileSave1Execute(); }},
              });
    main.SetFileDialogRunner([](QFileDialog&) { return std::nullopt; });
    main.RunExecute();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(main.Running, 0);
    // New made the fresh maze the one the run sensed and finished on.
    EXPECT_EQ(main.ActiveMaze.Get(), main.MazeWindows().last());
    EXPECT_NE(main.ActiveMaze.Get(), maze);
}

TEST_F(RunTest, ExitDuringARunEndsItAndClosesEverything) {
    Document(scenarios::Serpentine().walls);
    speed = 5;
    StepActor actor(main, {{2, [&] { main.FileExit1->trigger(); }}});
    main.RunExecute();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(main.Running, 0);
    EXPECT_FALSE(main.isVisible());
    Settle();
    EXPECT_TRUE(main.MdiArea->subWindowList().isEmpty());
}

TEST_F(RunTest, ExitWhileTheFinalBoxIsUpClosesTheBox) {
    SetMaze(3, 3, 66);
    Document(scenarios::OpenMaze(3, 3).walls);
    // The box is left up, and the main window closed behind it.
    answerBoxes = false;
    StepActor actor(
        main, {{4, [&] { QTimer::singleShot(20, &main, [&] { main.FileExit1Execute(); }); }}});
    main.RunExecute();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(main.Running, 0);
    EXPECT_FALSE(main.isVisible());
}

}  // namespace
}  // namespace varnok
