// The comparison of every algorithm with every strategy, the proven-shortest figure and the CSV.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessSetup.h"
#include "ShuttlingMaze.h"
#include "core/TAdachForm.h"
#include "run/ComparisonCsv.h"
#include "run/StrategyComparison.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

using varnok::testing::SetupFor;

using scenarios::OpenMaze;
using scenarios::ParseAscii;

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

TEST(StrategyComparison, TimesOfTheSearchAndOfTheFastRunAfterIt) {
    // Algorithm 0, strategy -1 on the open 3 x 3: North 2, right, East 2 (as above).
    const auto search = std::make_unique<TAdachForm>();
    const ComparisonRow row = CompareOne(SetupFor(OpenMaze(3, 3), kCorner), 0, -1, *search);
    EXPECT_EQ(row.outcome.searchTurns, 1);
    EXPECT_EQ(row.outcome.searchTurnsBack, 0);
    // Classic mouse (3 x 3 is a classic maze): four cells at 0.7 m/s, one of them a quarter
    // circle of 90 mm radius in place of 180 mm straight.
    const double quarter = 0.09 * 3.14159265358979323846 / 2;
    ASSERT_TRUE(row.fastRun.search);
    EXPECT_NEAR(*row.fastRun.search, (3 * 0.18 + quarter) / 0.7, 1e-9);
    // Only the L the mouse drove is verified: diagonals cannot help there.
    ASSERT_TRUE(row.fastRun.orthogonal && row.fastRun.diagonal);
    EXPECT_DOUBLE_EQ(*row.fastRun.diagonal, *row.fastRun.orthogonal);
    EXPECT_LT(*row.fastRun.orthogonal, *row.fastRun.search);
    EXPECT_DOUBLE_EQ(*row.fastRun.Contest(), *row.fastRun.search + *row.fastRun.diagonal);
}

TEST(StrategyComparison, RunWithoutARouteHasNoProvenFigure) {
    auto walled = OpenMaze(3, 3);
    scenarios::SetWall(walled, 2, 2, West, true);
    scenarios::SetWall(walled, 2, 2, South, true);
    const auto search = std::make_unique<TAdachForm>();
    const ComparisonRow row = CompareOne(SetupFor(walled, kCorner), 1, 1, *search);
    EXPECT_EQ(row.outcome.kind, RunOutcomeKind::NoRoute);
    EXPECT_EQ(row.proven, std::nullopt);
    EXPECT_FALSE(row.fastRun.orthogonal || row.fastRun.diagonal || row.fastRun.Contest());
    EXPECT_TRUE(row.fastRun.search);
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
    finished.fastRun = {4.2, 3.8754, 30.0, std::array<int, kTurnKinds>{3, 1, 0, 2, 2, 0, 1, 4}};
    ComparisonRow noRoute;
    noRoute.algorithm = 0;
    noRoute.strategy = 5;
    noRoute.outcome.kind = RunOutcomeKind::NoRoute;
    noRoute.outcome.searchSteps = 7;
    noRoute.outcome.plans = 2;
    noRoute.fastRun.search = 1.25;
    const std::vector<ComparisonRow> rows{finished, noRoute};

    EXPECT_EQ(
        ComparisonCsv("maze \"a\", 2.txt", rows),
        "file,algorithm,strategy,result,search_steps,route_steps,route_turns,plans,proven,"
        "fast_run_s,fast_run_diag_s,search_s,contest_s,fast_run_turns\r\n"
        "\"maze \"\"a\"\", 2.txt\",3,-1,finished,120,44,12,9,true,4.200,3.875,30.000,33.875,"
        "small90=3;large90=1;180=0;45in=2;45out=2;135in=0;135out=1;v90=4\r\n"
        "\"maze \"\"a\"\", 2.txt\",0,5,no_route,7,,,2,,,,1.250,,\r\n");
    EXPECT_EQ(CsvField("迷路.maz"), "迷路.maz");
    EXPECT_EQ(CsvField("two\nlines"), "\"two\nlines\"");
}

}  // namespace
}  // namespace varnok
