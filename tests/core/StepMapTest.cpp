/*
 * Checks BuildStepMap, which floods costs from a start cell and heading over KnownMap. It writes
 * each reached cell's value into StepMap and its entering heading into DirMap, sets FoundCell, and
 * returns the level of the target it finds, or 1024 when none is found. Unreached cells keep 4095.
 * TurnCost picks the strategy: -1, 0, or a positive cost. A final test runs the fast form and the
 * literal scan on the same random states and requires identical fields.
 */
#include <gtest/gtest.h>

#include <random>

#include "EngineFixture.h"

namespace varnok {
namespace {

using scenarios::OpenMaze;
using testing::StateOver;
using testing::StepMapText;

constexpr int kCorner = CellIndex(2, 2);  // 66

struct ThreeByThreeCase {
    const char* name;
    int32_t turnCost;
    int32_t level;
    const char* map;
};

// Lets gtest print the case name instead of the struct's bytes.
void PrintTo(const ThreeByThreeCase& c, std::ostream* out) { *out << c.name; }

class StepMapOnOpenThreeByThree : public ::testing::TestWithParam<ThreeByThreeCase> {};

TEST_P(StepMapOnOpenThreeByThree, GivesTheWorkedValuesAndHeadings) {
    const ThreeByThreeCase& c = GetParam();
    // The start cell is walled East, so (1,0) is only reached from (1,1), heading South; the
    // StepMapText rows run top row first.
    TAdachForm s = StateOver(OpenMaze(3, 3), kCorner);
    s.TurnCost = c.turnCost;
    s.TargetMap[kCorner] = 255;
    // The returned level is the target's own StepMap value, for example 4 at (2,2) under
    // FewestCells.
    EXPECT_EQ(s.BuildStepMap(0, North, 0), c.level);
    EXPECT_EQ(s.FoundCell, kCorner);
    EXPECT_EQ(StepMapText(s, 3, 3), c.map);
}

INSTANTIATE_TEST_SUITE_P(
    Strategies, StepMapOnOpenThreeByThree,
    ::testing::Values(
        // (1,2) keeps East from (0,2): the zig-zag from (1,1) offers 4 too, not less.
        ThreeByThreeCase{"Diagonal", -1, 5, "2N 4E 5E / 1N 3E 4E / 0N 5S 6S"},
        // (2,0) is offered 4 by (1,0) and by (2,1); the lower cell index writes first.
        ThreeByThreeCase{"FewestCells", 0, 4, "2N 3E 4E / 1N 2E 3E / 0N 3S 4E"},
        ThreeByThreeCase{"Straight1", 1, 5, "2N 4E 5E / 1N 3E 4E / 0N 5S 6S"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StepMap, KnownOnlyCrossesOnlyEdgesNextToVisitedCellsOrIntoTargets) {
    TAdachForm s = StateOver(OpenMaze(3, 3), kCorner);
    s.VisitedMap[CellIndex(0, 1)] = 255;
    s.TargetMap[kCorner] = 255;
    // With only (0,1) visited, the flood spreads only along edges next to it, and the corner stays
    // unreached, so the result is 1024 and FoundCell is 0.
    EXPECT_EQ(s.BuildStepMap(0, North, 1), 1024);
    EXPECT_EQ(s.FoundCell, 0);
    EXPECT_EQ(StepMapText(s, 3, 3), "2N - - / 1N 2E - / 0N - -");

    s.TargetMap.fill(0);
    s.TargetMap[CellIndex(1, 2)] = 255;
    // (1,2) is reached from (0,2) at level 3, because an edge leading into a target may always be
    // crossed.
    EXPECT_EQ(s.BuildStepMap(0, North, 1), 3);
    EXPECT_EQ(s.FoundCell, 34);
    EXPECT_EQ(s.DirMap[34], East);
}

TEST(StepMap, KnownOnlyWithOnlyTheStartVisitedStopsNextToIt) {
    TAdachForm s = StateOver(OpenMaze(3, 3), kCorner);
    s.TargetMap[kCorner] = 255;
    EXPECT_EQ(s.BuildStepMap(0, North, 1), 1024);
    // The flood stops one cell from the start.
    EXPECT_EQ(StepMapText(s, 3, 3), "- - - / 1N - - / 0N - -");
}

TEST(StepMap, StartOnATargetEndsAtLevelZeroWithoutMoving) {
    TAdachForm s = StateOver(OpenMaze(3, 3), 0);
    s.TargetMap[0] = 255;
    // A start that is already a target returns at once, and no other cell is written.
    EXPECT_EQ(s.BuildStepMap(0, North, 0), 0);
    EXPECT_EQ(s.FoundCell, 0);
    EXPECT_EQ(StepMapText(s, 3, 3), "- - - / - - - / 0N - -");
}

TEST(StepMap, NoTargetSpreadsEverywhereAndAnswers1024) {
    TAdachForm s = StateOver(OpenMaze(3, 3), kCorner);
    // With no target the whole maze is filled; the result is still 1024, and FoundCell stays 0.
    EXPECT_EQ(s.BuildStepMap(0, North, 0), 1024);
    EXPECT_EQ(s.FoundCell, 0);
    EXPECT_EQ(StepMapText(s, 3, 3), "2N 3E 4E / 1N 2E 3E / 0N 3S 4E");
}

TEST(StepMap, EqualTargetsGoToTheLowerCellIndex) {
    TAdachForm s = StateOver(OpenMaze(3, 3), kCorner);
    s.TargetMap[CellIndex(1, 1)] = 255;  // 33, value 2
    s.TargetMap[CellIndex(0, 2)] = 255;  // 2, value 2
    // Both targets have value 2, and cell 2 wins over cell 33.
    EXPECT_EQ(s.BuildStepMap(0, North, 0), 2);
    EXPECT_EQ(s.FoundCell, 2);
}

TEST(StepMap, OneByOneMazeReachesNothingButTheStart) {
    TAdachForm s = StateOver(OpenMaze(1, 1), 1);
    s.TargetMap[1] = 255;
    EXPECT_EQ(s.BuildStepMap(0, North, 0), 1024);
    // Cell 1 lies outside the 1 x 1 maze and keeps the unreached value 4095.
    EXPECT_EQ(s.StepMap[1], 4095);
}

TEST(StepMap, FrameReopensTheStartCellsNorthSideAtEveryCall) {
    TAdachForm s = StateOver(OpenMaze(3, 3), 1);
    s.KnownMap[0] = 0xFF;
    s.TargetMap[1] = 255;
    // Each build rewrites the start cell's byte to the framed form, so its North side opens and
    // cell 1 is reached at level 1.
    EXPECT_EQ(s.BuildStepMap(0, North, 0), 1);
    EXPECT_EQ(s.KnownMap[0], 0xDD);
}

TEST(StepMap, AWallRecordedOnlyOnTheFarSideBlocksTheMove) {
    TAdachForm s = StateOver(OpenMaze(3, 3), 1);
    s.KnownMap[1] |= 0x08;  // South wall of (0,1) only, not North of (0,0)
    s.TargetMap[1] = 255;
    // A move needs both cells' bytes clear, so a wall recorded only in (0,1) still blocks it.
    EXPECT_EQ(s.BuildStepMap(0, North, 0), 1024);
}

TEST(StepMap, SerpentineEndCostsExactly1023OnlyUnderFewestCells) {
    const scenarios::TrueMaze serpentine = scenarios::Serpentine();
    const int farEnd = CellIndex(31, 0);
    for (int32_t turnCost = -1; turnCost <= 5; ++turnCost) {
        TAdachForm s = StateOver(serpentine, farEnd);
        s.TurnCost = turnCost;
        s.TargetMap[farEnd] = 255;
        // Reaching the far end of the 32 x 32 serpentine takes 1023 steps. Under any other turn
        // cost the far end is not reported, and the result is 1024.
        EXPECT_EQ(s.BuildStepMap(0, North, 0), turnCost == 0 ? 1023 : 1024)
            << "turn cost " << turnCost;
    }
}

// The fast form against the literal scan, on every field the results depend on.
TEST(StepMap, FastFormMatchesTheLiteralScanOnRandomStates) {
    // A fixed seed makes every round reproducible.
    std::mt19937_64 random(20261217);
    const auto pick = [&](int bound) { return static_cast<int>(random() % uint64_t(bound)); };
    for (int round = 0; round < 3000; ++round) {
        const int width = 1 + pick(32);
        const int height = 1 + pick(32);
        scenarios::TrueMaze maze = scenarios::RandomPerfect(width, height, random());
        // Open a few loops, and add sensed-looking walls in one cell of an edge only.
        for (int i = pick(width * height / 2 + 1); i > 0; --i) {
            // Column k of row 1 is one of the four heading bytes.
            const uint8_t side = RotateTable[1][pick(4)];
            scenarios::SetWall(maze, pick(width), pick(height), side, false);
        }
        // Sets a low-nibble bit in one cell only, so the two nibbles differ and the wall is
        // one-sided, which tests the far-side rule.
        for (int i = pick(8); i > 0; --i) maze.walls[CellIndex(pick(width), pick(height))] |= 1 << pick(4);

        TAdachForm fast;
        fast.MazeWidth = width;
        fast.MazeHeight = height;
        fast.KnownMap = maze.walls;
        fast.TurnCost = pick(9) - 1;  // -1..7
        const int targets = pick(6);
        for (int i = 0; i < targets; ++i) fast.TargetMap[CellIndex(pick(width), pick(height))] = 255;
        for (int i = pick(width * height + 1); i > 0; --i) {
            fast.VisitedMap[CellIndex(pick(width), pick(height))] = 255;
        }
        // The start is cell 0 a quarter of the time and any cell otherwise.
        const int32_t start = pick(4) == 0 ? 0 : CellIndex(pick(width), pick(height));
        const uint8_t heading = RotateTable[1][pick(4)];
        const int32_t knownOnly = pick(2);

        // The copy is made before either build, so both forms start from the same state.
        TAdachForm literal = fast;
        literal.stepMapForm = StepMapForm::Literal;
        const int32_t fastLevel = fast.BuildStepMap(start, heading, knownOnly);
        const int32_t literalLevel = literal.BuildStepMap(start, heading, knownOnly);
        ASSERT_EQ(fastLevel, literalLevel) << "round " << round;
        ASSERT_EQ(fast.FoundCell, literal.FoundCell) << "round " << round;
        ASSERT_EQ(fast.StepMap, literal.StepMap) << "round " << round;
        ASSERT_EQ(fast.DirMap, literal.DirMap) << "round " << round;
        // KnownMap is compared too, because every build rewrites the start cell's byte.
        ASSERT_EQ(fast.KnownMap, literal.KnownMap) << "round " << round;
    }
}

}  // namespace
}  // namespace varnok
