// The comparison of every algorithm with every strategy, the proven-shortest figure and the CSV.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShuttlingMaze.h"
#include "core/TAdachForm.h"
#include "run/ComparisonCsv.h"
#include "run/StrategyComparison.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

using scenarios::OpenMaze;
using scenarios::ParseAscii;

HeadlessRunSetup SetupFor(const scenarios::TrueMaze& maze, std::array<int32_t, 4> goals) {
    HeadlessRunSetup setup;
    setup.maze = maze.walls;
    setup.width = maze.width;
    setup.height = maze.height;
    setup.goals = goals;
    return setup;
}

const std::array<int32_t, 4> kCorner{CellIndex(2, 2), CellIndex(2, 2), CellIndex(2, 2),
                                     CellIndex(2, 2)};

TEST(StrategyComparison, RunsEveryAlgorithmWithEveryStrategyInOrder) {
    const std::vector<ComparisonRow> rows = CompareStrategies(SetupFor(OpenMaze(3, 3), kCorner));
    ASSERT_EQ(rows.size(), 28u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].algorithm, static_cast<int32_t>(i / 7));
        EXPECT_EQ(rows[i].strategy, static_cast<int32_t>(i % 7) - 1);
        EXPECT_EQ(rows[i].outcome.kind, RunOutcomeKind::Finished);
        EXPECT_EQ(rows[i].proven, true);
    }
    // The figures varnok-run reports for the same runs.
    EXPECT_EQ(rows[0].outcome.searchSteps, 4);
    EXPECT_EQ(rows[0].outcome.routeSteps, 4);
    EXPECT_EQ(rows[0].outcome.routeTurns, 1);
    EXPECT_EQ(rows[0].outcome.plans, 2);
    EXPECT_EQ(rows[27].outcome.plans, 3);
}

TEST(StrategyComparison, RunCutOffWithAKnownRouteCheaperThanTheOptimisticOneIsNotProven) {
    // Algorithm 0 with straight priority 2 shuttles on this maze: the known search comes out at
    // another level than the optimistic one, so the finish test never holds.
    const auto search = std::make_unique<TAdachForm>();
    const HeadlessRunSetup setup =
        SetupFor(ParseAscii(testing::kShuttlingMaze),
                 {CellIndex(7, 7), CellIndex(7, 8), CellIndex(8, 7), CellIndex(8, 8)});
    const ComparisonRow row = CompareOne(setup, 0, 2, *search);
    EXPECT_EQ(row.outcome.kind, RunOutcomeKind::Cycle);
    EXPECT_TRUE(row.outcome.hasRoute);
    EXPECT_EQ(row.proven, false);

    // The check leaves the state of the run as it was: the final step map above all.
    const CellWords stepMap = search->StepMap;
    const CellBytes targets = search->TargetMap;
    const RouteCodes route = search->Route;
    EXPECT_EQ(ProvenShortest(*search, row.outcome), false);
    EXPECT_EQ(search->StepMap, stepMap);
    EXPECT_EQ(search->TargetMap, targets);
    EXPECT_EQ(search->Route, route);
}

TEST(StrategyComparison, RunWithoutARouteHasNoProvenFigure) {
    auto walled = OpenMaze(3, 3);
    scenarios::SetWall(walled, 2, 2, West, true);
    scenarios::SetWall(walled, 2, 2, South, true);
    const auto search = std::make_unique<TAdachForm>();
    const ComparisonRow row = CompareOne(SetupFor(walled, kCorner), 1, 1, *search);
    EXPECT_EQ(row.outcome.kind, RunOutcomeKind::NoRoute);
    EXPECT_EQ(row.proven, std::nullopt);
}

TEST(ComparisonCsv, QuotesTheFileNameAndLeavesMissingFiguresEmpty) {
    ComparisonRow finished;
    finished.algorithm = 3;
    finished.strategy = -1;
    finished.outcome.kind = RunOutcomeKind::Finished;
    finished.outcome.searchSteps = 120;
    finished.outcome.hasRoute = true;
    finished.outcome.routeSteps = 44;
    finished.outcome.routeTurns = 12;
    finished.outcome.plans = 9;
    finished.proven = true;
    ComparisonRow noRoute;
    noRoute.algorithm = 0;
    noRoute.strategy = 5;
    noRoute.outcome.kind = RunOutcomeKind::NoRoute;
    noRoute.outcome.searchSteps = 7;
    noRoute.outcome.plans = 2;
    const std::vector<ComparisonRow> rows{finished, noRoute};

    EXPECT_EQ(ComparisonCsv("maze \"a\", 2.txt", rows),
              "file,algorithm,strategy,result,search_steps,route_steps,route_turns,plans,proven\r\n"
              "\"maze \"\"a\"\", 2.txt\",3,-1,finished,120,44,12,9,true\r\n"
              "\"maze \"\"a\"\", 2.txt\",0,5,no_route,7,,,2,\r\n");
    EXPECT_EQ(CsvField("迷路.maz"), "迷路.maz");
    EXPECT_EQ(CsvField("two\nlines"), "\"two\nlines\"");
}

}  // namespace
}  // namespace varnok
