// What Varnok judges of a program's whole run: where its map is wrong, and the time model's
// figures of its drive. The scripted test mouse runs as a real process.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "program/MouseCommandLine.h"
#include "program/MouseCsv.h"
#include "program/MouseRun.h"
#include "tests/run/HeadlessSetup.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

using varnok::testing::SetupFor;

// The West column is a corridor from the start to the goal (0,2).
constexpr std::string_view kCorridor = scenarios::kWestCorridor;
const std::array<int32_t, 4> kGoalTop{CellIndex(0, 2), CellIndex(0, 2), CellIndex(0, 2),
                                      CellIndex(0, 2)};

MouseRunReport RunScript(std::vector<std::string> script) {
    script.insert(script.begin(), SCRIPTED_MOUSE);
    MouseProgram program;
    program.commandLine = JoinCommandLine(script);
    MouseLimits limits;
    limits.timeoutSeconds = 10;
    return RunMouseHeadless(SetupFor(scenarios::ParseAscii(kCorridor), kGoalTop), program, limits);
}

std::string Figure(const MouseRunReport& report, const std::string& name) {
    for (const MouseFigure& figure : MouseFigures(report)) {
        if (figure.name == name) return figure.value;
    }
    return "(no such figure)";
}

TEST(MouseMapErrors, AWallOnTheWrongSideAndAForgottenOneAreFoundEdgeByEdge) {
    // Step 1 finds the start cell's East wall, step 3 writes it as North; after the move the
    // wall East of (0,1), found by step 6, is never written. The frame (step 2) is not judged.
    const MouseRunReport report = RunScript({"?wallRight", "setWall 0 0 w", "setWall 0 0 n",
                                             "?moveForward", "setWall 0 1 w", "?wallRight"});
    ASSERT_EQ(report.endedBy, MouseRunEnd::Exit);
    ASSERT_TRUE(report.mapErrors);
    EXPECT_EQ(report.mapErrors->falseWalls, (std::vector<MouseEdge>{{CellIndex(0, 0), North}}));
    EXPECT_EQ(report.mapErrors->missedWalls,
              (std::vector<MouseEdge>{{CellIndex(0, 0), East}, {CellIndex(0, 1), East}}));
    EXPECT_EQ(report.mapErrors->firstStep, 3);
    EXPECT_EQ(Figure(report, "map_errors"), "3");
    EXPECT_EQ(Figure(report, "map_errors_first_step"), "3");
}

TEST(MouseMapErrors, OnlyAWallAQuestionMetFirstCanBeMissed) {
    // A correct mapper that passes (0,1) without asking about its East wall has nothing wrong;
    // one that asks about it (facing East, three half steps ahead: the first wall met) and
    // does not declare it has missed it. A question that meets only the frame reveals nothing.
    const MouseRunReport passing =
        RunScript({"?wallRight", "setWall 0 0 e", "?moveForward", "?moveForward"});
    ASSERT_TRUE(passing.mapErrors);
    EXPECT_EQ(passing.mapErrors->Count(), 0u);

    const MouseRunReport looking =
        RunScript({"setWall 0 0 w", "?wallFront 9", "?moveForward", "?turnRight", "?wallFront 3"});
    ASSERT_TRUE(looking.mapErrors);
    EXPECT_EQ(looking.mapErrors->missedWalls, (std::vector<MouseEdge>{{CellIndex(0, 1), East}}));
    EXPECT_TRUE(looking.mapErrors->falseWalls.empty());
}

TEST(MouseMapErrors, AFalseWallClearedLaterStillGivesTheFirstStep) {
    // Written from the cell above, cleared from the cell below: one edge either way.
    const MouseRunReport report = RunScript(
        {"setWall 0 0 e", "?moveForward", "setWall 0 1 s", "setWall 0 1 e", "clearWall 0 0 n"});
    ASSERT_TRUE(report.mapErrors);
    EXPECT_EQ(report.mapErrors->Count(), 0u);
    EXPECT_EQ(report.mapErrors->firstStep, 3);
}

TEST(MouseMapErrors, AProgramThatDeclaresNoWallHasNoMapToJudge) {
    const MouseRunReport report = RunScript({"?moveForward", "clearWall 0 0 e"});
    EXPECT_FALSE(report.mapErrors);
    EXPECT_EQ(Figure(report, "map_errors"), "");
    EXPECT_EQ(Figure(report, "map_errors_first_step"), "");
}

TEST(MouseTimeFigures, AProgramsRunGetsTheFiguresOfTheBuiltInMouse) {
    // Two cells North into the goal, then back: the classic mouse of a 3 x 3 maze. Its best run
    // and the fast run over the corridor it verified are the same 0.36 m from rest to rest
    // (a triangle up to sqrt(8 x 0.36) m/s). The best run is its first to the goal, so that run
    // was the search: 2 cells at 0.7 m/s; the way back counts for no figure.
    const MouseRunReport report =
        RunScript({"?moveForward 2", "?turnRight", "?turnRight", "?moveForward 2"});
    ASSERT_TRUE(report.stats.hasBestRun);
    const double run = 2 * std::sqrt(8 * 0.36) / 8;
    const double search = 2 * 0.18 / 0.7;
    ASSERT_TRUE(report.bestRunDriveSeconds);
    EXPECT_NEAR(*report.bestRunDriveSeconds, run, 1e-9);
    ASSERT_TRUE(report.fastRun.orthogonal && report.fastRun.diagonal && report.fastRun.search);
    EXPECT_NEAR(*report.fastRun.orthogonal, run, 1e-9);
    EXPECT_NEAR(*report.fastRun.diagonal, run, 1e-9);
    EXPECT_NEAR(*report.fastRun.search, search, 1e-9);
    EXPECT_EQ(Figure(report, "best_run_drive_s"), "0.424");
    EXPECT_EQ(Figure(report, "fast_run_diag_s"), "0.424");
    EXPECT_EQ(Figure(report, "search_s"), "0.514");
    EXPECT_EQ(Figure(report, "contest_s"), "0.939");
}

TEST(MouseTimeFigures, WithoutAGoalAllItDroveIsTheSearch) {
    // A cell North and back: a turn back between (two small 90s of pi/2 x 0.09 m on top).
    const MouseRunReport report =
        RunScript({"?moveForward", "?turnLeft", "?turnLeft", "?moveForward"});
    EXPECT_FALSE(report.bestRunDriveSeconds);
    EXPECT_FALSE(report.fastRun.diagonal);
    EXPECT_NEAR(*report.fastRun.search, (2 * 0.18 + std::acos(-1.0) * 0.09) / 0.7, 1e-9);
    EXPECT_EQ(Figure(report, "contest_s"), "");
    EXPECT_EQ(Figure(report, "fast_run_s"), "");
}

}  // namespace
}  // namespace varnok
