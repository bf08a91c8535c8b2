#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"

namespace varnok {
namespace {

using scenarios::OpenMaze;
using scenarios::ParseAscii;
using testing::RecordingHost;
using testing::RunFixture;

constexpr int kDocument = 0;
constexpr int kInfo = 1;

std::vector<std::string> Details(const RecordingHost& host, const std::string& op) {
    std::vector<std::string> details;
    for (const auto& call : host.Calls(op)) details.push_back(call.detail);
    return details;
}

// --- The 3 x 3 example: open maze, all goals on (2,2). ---------------------------------------

struct ThreeByThreeCase {
    int32_t algorithm;
    std::vector<std::string> legs;  // white routes on the info window, in travel order
};

void PrintTo(const ThreeByThreeCase& c, std::ostream* os) {
    *os << "algorithm " << c.algorithm;
}

class ThreeByThree : public ::testing::TestWithParam<std::tuple<ThreeByThreeCase, int32_t>> {};

TEST_P(ThreeByThree, DrivesNorthThenEastAndReportsTheRoute) {
    const auto& [expected, strategy] = GetParam();
    RunFixture run(OpenMaze(3, 3), {{2, 2}}, expected.algorithm, strategy);
    const RunOutcome outcome = run.Run();

    EXPECT_EQ(outcome.kind, RunOutcomeKind::Finished);
    EXPECT_EQ(outcome.searchSteps, 4);
    EXPECT_TRUE(outcome.hasRoute);
    EXPECT_EQ(outcome.routeSteps, 4);
    EXPECT_EQ(outcome.routeTurns, 1);
    EXPECT_EQ(outcome.plans, static_cast<int>(expected.legs.size()) + 1);
    EXPECT_EQ(outcome.caption, "探索終了");
    EXPECT_EQ(outcome.text, "探索歩数 4歩\n\n最短経路 4歩1折");
    EXPECT_EQ(Details(run.host, "DrawRouteWhite"), expected.legs);
    EXPECT_EQ(Details(run.host, "DrawMouse"),
              (std::vector<std::string>{"1 34", "2 34", "34 68", "66 68"}));
    EXPECT_EQ(Details(run.host, "SetStatusText"),
              (std::vector<std::string>{"1歩", "2歩", "3歩", "4歩"}));
    EXPECT_EQ(Details(run.host, "ShowMessageBox"),
              (std::vector<std::string>{"探索終了|探索歩数 4歩\n\n最短経路 4歩1折"}));
    // The final route goes in blue on the maze that was run, from the start heading North.
    const auto blue = run.host.Calls("DrawRouteBlue");
    ASSERT_FALSE(blue.empty());
    EXPECT_EQ(blue.back().window, kDocument);
    EXPECT_EQ(blue.back().detail, "from 0 heading 34: C2 42 C2");
    EXPECT_EQ(run.state.Running, 0);
    EXPECT_EQ(run.search->courseView, nullptr);
}

const ThreeByThreeCase kThreeByThree[] = {
    {0, {"from 0 heading 34: 82 02 82"}},
    {1,
     {"from 0 heading 34: 81", "from 1 heading 34: 81", "from 2 heading 34: 42 81",
      "from 34 heading 68: 81"}},
    {2, {"from 0 heading 34: 82 02 82"}},
    {3, {"from 0 heading 34: 82 02 82", "from 66 heading 68: "}},
};

INSTANTIATE_TEST_SUITE_P(
    EveryAlgorithmAndStrategy, ThreeByThree,
    ::testing::Combine(::testing::ValuesIn(kThreeByThree), ::testing::Range(-1, 6)),
    [](const auto& info) {
        const int32_t strategy = std::get<1>(info.param);
        return "Algorithm" + std::to_string(std::get<0>(info.param).algorithm) + "Strategy" +
               (strategy < 0 ? "Minus" + std::to_string(-strategy) : std::to_string(strategy));
    });

TEST(RunDriver, OpensTheInfoWindowBesideTheMazeAndShowsTheMouseKnowledge) {
    RunFixture run(OpenMaze(3, 3), {{2, 2}}, 2, 1);
    run.document->SetPosition(30, 40);
    run.Run();

    ASSERT_EQ(run.host.WindowCount(), 2);
    MazeDocument& info = run.host.Window(kInfo);
    EXPECT_EQ(info.Caption(), "マウス内部情報");
    EXPECT_EQ(info.Geometry().Left, 30 + 491);
    EXPECT_EQ(info.Geometry().Top, 40);
    EXPECT_EQ(run.state.ActiveMaze.Get(), run.document);
    EXPECT_EQ(run.state.InfoWindow.Get(), &info);
    // Before the last plan the info window received the mouse's map as it stood then.
    EXPECT_EQ(info.Maze, run.search->KnownMap);
    EXPECT_EQ(info.Marks, run.search->VisitedMap);
    EXPECT_EQ(info.Marks[CellIndex(2, 2)], 255);
    // The maze is repainted once at the start, the info window once per leg.
    const auto draws = run.host.Calls("DrawMaze");
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].window, kDocument);
    EXPECT_EQ(draws[1].window, kInfo);
    EXPECT_EQ(draws[2].window, kInfo);
}

TEST(RunDriver, StepNumbersGoOnTheMazeOnlyWhenAskedFor) {
    for (const int32_t show : {0, 1}) {
        RunFixture run(OpenMaze(3, 3), {{2, 2}}, 2, 1);
        run.state.ShowStepMap = show;
        run.Run();
        const auto drawn = run.host.Calls("DrawStepNumbers");
        if (show == 0) {
            EXPECT_TRUE(drawn.empty());
            EXPECT_EQ(run.document->StepNumbers[CellIndex(2, 2)], 0);
        } else {
            ASSERT_EQ(drawn.size(), 1u);
            EXPECT_EQ(drawn[0].window, kDocument);
            EXPECT_EQ(run.document->StepNumbers, run.search->StepMap);
            EXPECT_EQ(run.document->StepNumbers[CellIndex(2, 2)], 5);  // 4 cells + one turn
        }
    }
}

// --- Replans. ----------------------------------------------------------------------------

TEST(RunDriver, FrontWallWithCellsLeftEndsTheLegInThatCell) {
    // The first leg runs two cells north; the wall above (0,1) is sensed with one cell to go.
    const auto maze = ParseAscii(R"(
o---o---o---o
|           |
o---o   o   o
|           |
o   o   o   o
|   |       |
o---o---o---o
)");
    RunFixture run(maze, {{2, 2}}, 2, 1);
    const RunOutcome outcome = run.Run();
    const auto legs = Details(run.host, "DrawRouteWhite");
    ASSERT_GE(legs.size(), 2u);
    EXPECT_EQ(legs[0], "from 0 heading 34: 82 02 82");
    EXPECT_EQ(legs[1].substr(0, 18), "from 1 heading 34:");  // same cell, same heading
    EXPECT_EQ(Details(run.host, "DrawMouse")[0], "1 34");
    EXPECT_EQ(outcome.kind, RunOutcomeKind::Finished);
}

TEST(RunDriver, TurnIntoASensedSideWallIsRefusedAndAUTurnIsNeverTested) {
    // The leg's right turn at (0,2) meets the wall East of it: replan there, still facing North.
    // The new leg starts with a U-turn, driven without a test.
    const auto maze = ParseAscii(R"(
o---o---o---o
|   |       |
o   o   o   o
|           |
o   o   o   o
|   |       |
o---o---o---o
)");
    RunFixture run(maze, {{2, 2}}, 0, 1);
    const RunOutcome outcome = run.Run();
    const auto legs = Details(run.host, "DrawRouteWhite");
    ASSERT_GE(legs.size(), 2u);
    EXPECT_EQ(legs[0], "from 0 heading 34: 82 02 82");
    EXPECT_EQ(legs[1], "from 2 heading 34: 44 C1 48 82 08 81");
    const auto mice = Details(run.host, "DrawMouse");
    ASSERT_GE(mice.size(), 3u);
    EXPECT_EQ(mice[2], "1 136");  // turned round and drove south
    EXPECT_EQ(outcome.kind, RunOutcomeKind::Finished);
}

TEST(RunDriver, FrontWallInTheLastCellOfARunCodeIsNoReason) {
    // In the 3 x 3 example the mouse meets the North frame at (0,2), the end of its first run
    // code, and turns right as planned: one leg.
    RunFixture run(OpenMaze(3, 3), {{2, 2}}, 0, 1);
    run.Run();
    EXPECT_EQ(run.host.Calls("DrawRouteWhite").size(), 1u);
}

// --- Ends without driving. --------------------------------------------------------------

TEST(RunDriver, GoalOnTheStartCellFinishesAtTheFirstPlan) {
    for (int32_t algorithm = 0; algorithm <= 3; ++algorithm) {
        RunFixture run(OpenMaze(3, 3), {{0, 0}}, algorithm, 1);
        const RunOutcome outcome = run.Run();
        EXPECT_EQ(outcome.kind, RunOutcomeKind::Finished);
        EXPECT_EQ(outcome.plans, 1);
        EXPECT_EQ(outcome.text, "探索歩数 0歩\n\n最短経路 0歩0折");
        EXPECT_TRUE(run.host.Calls("DrawMouse").empty());
    }
}

TEST(RunDriver, GoalsWalledOffEndWithSearchImpossible) {
    const auto maze = ParseAscii(R"(
o---o---o---o
|       |   |
o   o   o---o
|           |
o   o   o   o
|   |       |
o---o---o---o
)");
    for (int32_t algorithm = 0; algorithm <= 3; ++algorithm) {
        RunFixture run(maze, {{2, 2}}, algorithm, 1);
        const RunOutcome outcome = run.Run();
        EXPECT_EQ(outcome.kind, RunOutcomeKind::NoRoute);
        EXPECT_GT(outcome.searchSteps, 0);
        EXPECT_EQ(outcome.caption, "探索不能");
        EXPECT_EQ(outcome.text, "探索歩数 " + std::to_string(outcome.searchSteps) + "歩");
        EXPECT_FALSE(outcome.hasRoute);
        for (const auto& blue : run.host.Calls("DrawRouteBlue")) EXPECT_EQ(blue.window, kInfo);
        EXPECT_EQ(run.state.Running, 0);
    }
}

TEST(RunDriver, NoAlgorithmSelectedEndsAtOnceWithSearchImpossible) {
    RunFixture run(OpenMaze(3, 3), {{2, 2}}, -1, -2);
    run.search->TurnCost = 4;
    const RunOutcome outcome = run.Run();
    EXPECT_EQ(outcome.kind, RunOutcomeKind::NoRoute);
    EXPECT_EQ(outcome.plans, 1);
    EXPECT_EQ(Details(run.host, "ShowMessageBox"),
              (std::vector<std::string>{"探索不能|探索歩数 0歩"}));
    EXPECT_EQ(run.search->TurnCost, 4);  // strategy -2: TurnCost keeps its value
}

// --- The pause. -------------------------------------------------------------------------

struct PauseCase {
    const char* name;
    int32_t speed;
    int waitsPerCell;
    int pumpsPerCell;
};

void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class RunPause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(RunPause, LastsTenMinusSpeedTicks) {
    const PauseCase& c = GetParam();
    RunFixture run(OpenMaze(3, 3), {{2, 2}}, 2, 1);
    run.state.RunSpeed = c.speed;
    run.state.DelayTicks = 7;
    const RunOutcome outcome = run.Run();
    EXPECT_EQ(outcome.kind, RunOutcomeKind::Finished);
    EXPECT_EQ(run.host.waits, 4 * c.waitsPerCell);
    EXPECT_EQ(run.host.pumps, 1 + 4 * c.pumpsPerCell);  // one at the start
    EXPECT_EQ(run.state.DelayTicks, c.speed == 10 ? 7 : 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RunPause,
                         ::testing::Values(PauseCase{"Speed10PumpsOnce", 10, 0, 1},
                                           PauseCase{"Speed9WaitsOneTick", 9, 1, 0},
                                           PauseCase{"Speed1WaitsNineTicks", 1, 9, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Windows closed and runs started while a run is in progress. --------------------------

struct CloseCase {
    const char* name;
    int window;  // 0 the maze being run, 1 the info window, 2 a window taking no part
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class CloseDuringPause : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseDuringPause, EndsTheRunSilentlyAndTouchesNothingAfterwards) {
    RunFixture run(OpenMaze(3, 3), {{2, 2}}, 2, 1);
    MazeDocument& bystander = run.host.AddDocument(OpenMaze(3, 3));  // window 1
    run.host.Activate(*run.document);
    run.state.RunSpeed = 5;

    const int target = GetParam().window;
    size_t callsAtClose = 0;
    run.host.onWait = [&] {
        if (run.host.waits != 7) return;  // second cell, mid-pause
        MazeDocument* window = target == 0   ? run.document
                               : target == 1 ? &bystander
                                             : run.state.InfoWindow.Get();
        run.host.CloseMazeWindow(*window);
        run.host.ticking = false;  // a closed window may take the timer with it
        callsAtClose = run.host.calls.size();
    };
    const RunOutcome outcome = run.Run();

    EXPECT_EQ(outcome.kind, RunOutcomeKind::Stopped);
    EXPECT_EQ(outcome.searchSteps, 1);
    EXPECT_EQ(run.state.Running, 0);
    ASSERT_GT(callsAtClose, 0u);
    // Nothing after the close: no message, no drawing, no status text.
    EXPECT_EQ(run.host.calls.size(), callsAtClose);
    EXPECT_TRUE(run.host.Calls("ShowMessageBox").empty());
    EXPECT_EQ(run.search->Pos, CellIndex(0, 2));  // moved, but never sensed there
    EXPECT_EQ(run.search->VisitedMap[CellIndex(0, 2)], 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, CloseDuringPause,
                         ::testing::Values(CloseCase{"MazeBeingRun", 0},
                                           CloseCase{"UninvolvedWindow", 1},
                                           CloseCase{"InfoWindow", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunDriver, SecondRunFromInsideAPumpStopsTheFirstAndRunsToItsEnd) {
    RunFixture run(OpenMaze(3, 3), {{2, 2}}, 2, 1);
    RunOutcome inner;
    int nested = 0;
    run.host.onPump = [&] {
        if (run.host.pumps == 3 && nested++ == 0) inner = run.Run();  // pausing in the 2nd cell
    };
    const RunOutcome outer = run.Run();

    EXPECT_EQ(outer.kind, RunOutcomeKind::Stopped);
    EXPECT_EQ(outer.searchSteps, 1);
    EXPECT_EQ(inner.kind, RunOutcomeKind::Finished);
    EXPECT_EQ(inner.searchSteps, 4);
    EXPECT_EQ(inner.text, "探索歩数 4歩\n\n最短経路 4歩1折");
    ASSERT_EQ(run.host.WindowCount(), 3);
    EXPECT_FALSE(run.host.Window(1).IsOpen());  // the first info window was closed
    EXPECT_EQ(run.state.InfoWindow.Get(), &run.host.Window(2));
    EXPECT_EQ(run.state.ActiveMaze.Get(), run.document);
    EXPECT_EQ(run.host.Calls("ShowMessageBox").size(), 1u);
    EXPECT_EQ(run.state.Running, 0);
    EXPECT_EQ(run.search->courseView, nullptr);
    // The outer run did nothing after the inner one, and nothing named the closed window.
    EXPECT_EQ(run.host.calls.back().op, "ShowMessageBox");
    bool closed = false;
    for (const auto& call : run.host.calls) {
        if (closed) {
            EXPECT_NE(call.window, 1) << call.op;
        }
        closed = closed || call.op == "CloseMazeWindow";
    }
    EXPECT_TRUE(closed);
}

TEST(RunDriver, SecondRunWhileTheFinalBoxIsUpLeavesTheFirstBoxAlone) {
    RunFixture run(OpenMaze(3, 3), {{2, 2}}, 2, 1);
    RunOutcome inner;
    int boxes = 0;
    run.host.onMessageBox = [&] {
        if (boxes++ == 0) inner = run.Run();
    };
    const RunOutcome outer = run.Run();
    EXPECT_EQ(outer.kind, RunOutcomeKind::Finished);
    EXPECT_EQ(inner.kind, RunOutcomeKind::Finished);
    EXPECT_FALSE(run.host.Window(1).IsOpen());
    EXPECT_TRUE(run.host.Window(2).IsOpen());
    EXPECT_EQ(run.state.Running, 0);
}

TEST(RunDriver, CancelledSettingsChangeNothing) {
    RunFixture run(OpenMaze(3, 3), {{2, 2}}, 2, 1);
    run.Run();
    run.host.settingsAnswer = false;
    run.host.calls.clear();
    const RunOutcome outcome = run.Run();
    EXPECT_EQ(outcome.kind, RunOutcomeKind::NotStarted);
    EXPECT_TRUE(run.host.Window(kInfo).IsOpen());
    EXPECT_EQ(run.host.calls.size(), 1u);  // the dialog only
}

TEST(RunDriver, NoMazeLeftOnceTheOldInfoWindowIsClosedMeansNoRun) {
    RunFixture run(OpenMaze(3, 3), {{2, 2}}, 2, 1);
    run.Run();
    run.host.CloseMazeWindow(*run.document);  // the info window is all that is left
    const RunOutcome outcome = run.Run();
    EXPECT_EQ(outcome.kind, RunOutcomeKind::NotStarted);
    EXPECT_FALSE(run.host.Window(kInfo).IsOpen());
    EXPECT_EQ(run.host.WindowCount(), 2);
}

TEST(RunDriver, CourseIsDrawnInBlueOnTheInfoWindow) {
    RunFixture run(OpenMaze(3, 3), {{2, 2}}, 1, 1);
    run.Run();
    const auto blue = run.host.Calls("DrawRouteBlue");
    ASSERT_EQ(blue.size(), 5u);  // four courses, then the final route on the maze
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(blue[i].window, kInfo);
        EXPECT_EQ(blue[i].detail.substr(0, 18), "from 0 heading 34:");
    }
    EXPECT_EQ(blue[4].window, kDocument);
}

TEST(RunDriver, WallsEditedDuringARunAreSensedFromTheNextCellOn) {
    RunFixture run(OpenMaze(3, 3), {{2, 2}}, 2, 1);
    run.host.onPump = [&] {
        if (run.host.pumps == 2) {  // pausing in (0,1), before that cell is sensed
            auto edited = OpenMaze(3, 3);
            scenarios::SetWall(edited, 0, 1, North, true);
            run.document->Maze = edited.walls;
        }
    };
    const RunOutcome outcome = run.Run();
    EXPECT_EQ(Details(run.host, "DrawRouteWhite")[1].substr(0, 18), "from 1 heading 34:");
    EXPECT_EQ(outcome.kind, RunOutcomeKind::Finished);
}

}  // namespace
}  // namespace varnok
