#include <gtest/gtest.h>

#include <string>

#include "RunFixture.h"
#include "ShuttlingMaze.h"

namespace varnok {
namespace {

using scenarios::OpenMaze;
using scenarios::ParseAscii;
using scenarios::RandomPerfect;
using testing::kShuttlingMaze;
using testing::RunFixture;

TEST(RepeatingRun, IsCutOffWithTheKnownRoute) {
    RunFixture run(ParseAscii(kShuttlingMaze), {{7, 7}, {7, 8}, {8, 7}, {8, 8}}, 0, 2);
    run.state.ShowStepMap = 1;
    const RunOutcome outcome = run.Run();

    EXPECT_EQ(outcome.kind, RunOutcomeKind::Cycle);
    EXPECT_EQ(outcome.searchSteps, 321);
    EXPECT_EQ(outcome.plans, 60);
    EXPECT_TRUE(outcome.hasRoute);
    EXPECT_EQ(outcome.routeSteps, 41);
    EXPECT_EQ(outcome.routeTurns, 17);
    EXPECT_EQ(outcome.caption, "探索打ち切り");
    EXPECT_EQ(outcome.text,
              "探索歩数 321歩\n\n最短経路 41歩17折\n\n"
              "同じ走行の繰り返しになったため探索を打ち切りました");
    // Ended like a finished search: final route on the maze, step numbers, Running cleared.
    const auto blue = run.host.Calls("DrawRouteBlue");
    ASSERT_FALSE(blue.empty());
    EXPECT_EQ(blue.back().window, 0);
    EXPECT_EQ(run.host.Calls("DrawStepNumbers").size(), 1u);
    EXPECT_EQ(run.document->StepNumbers, run.search->StepMap);
    EXPECT_EQ(run.state.Running, 0);
}

TEST(RepeatingRun, WithoutAKnownRouteTheTextSaysSo) {
    // A handler that puts the mouse back on the start cell, facing South and knowing nothing,
    // in every pause: sensing the start cell facing South gives back the walls it already
    // knew, so the second leg begins in the state the first one left, and nothing but the start
    // is visited for FinalRoute to go by.
    RunFixture run(OpenMaze(3, 3), {{2, 2}}, 0, 1);
    WallMap startKnowledge{};
    run.host.onPump = [&] {
        if (run.host.pumps == 1) return;  // the pump before the run starts
        if (run.host.pumps == 2) startKnowledge = run.search->KnownMap;
        run.search->Pos = 0;
        run.search->Head = South;
        run.search->KnownMap = startKnowledge;
    };
    const RunOutcome outcome = run.Run();
    EXPECT_EQ(outcome.kind, RunOutcomeKind::Cycle);
    EXPECT_EQ(outcome.plans, 2);
    EXPECT_EQ(outcome.searchSteps, 2);
    EXPECT_FALSE(outcome.hasRoute);
    EXPECT_EQ(outcome.caption, "探索打ち切り");
    EXPECT_EQ(outcome.text, "探索歩数 2歩\n\n同じ走行の繰り返しになったため探索を打ち切りました");
    EXPECT_TRUE(run.host.Calls("DrawRouteBlue").empty());
}

// Runs that end under the plain rules are untouched by the check: same outcome, same figures.
TEST(RepeatingRun, FinishingRunsAreUntouched) {
    struct Maze {
        scenarios::TrueMaze maze;
        int goal;
    };
    const Maze mazes[] = {{OpenMaze(3, 3), 2},
                          {RandomPerfect(16, 16, 7), 8},
                          {RandomPerfect(16, 16, 11), 8},
                          {RandomPerfect(32, 32, 3), 16}};
    for (const Maze& m : mazes) {
        for (int32_t algorithm = 0; algorithm <= 3; ++algorithm) {
            for (int32_t strategy = -1; strategy <= 5; ++strategy) {
                RunFixture checked(m.maze, {{m.goal, m.goal}}, algorithm, strategy);
                const RunOutcome with = checked.Run(RepeatCheck::On);
                ASSERT_NE(with.kind, RunOutcomeKind::Cycle);
                RunFixture plain(m.maze, {{m.goal, m.goal}}, algorithm, strategy);
                const RunOutcome without = plain.Run(RepeatCheck::Off);
                EXPECT_EQ(with.kind, without.kind);
                EXPECT_EQ(with.searchSteps, without.searchSteps);
                EXPECT_EQ(with.plans, without.plans);
                EXPECT_EQ(with.text, without.text);
                EXPECT_EQ(checked.search->StepMap, plain.search->StepMap);
            }
        }
    }
}

}  // namespace
}  // namespace varnok
