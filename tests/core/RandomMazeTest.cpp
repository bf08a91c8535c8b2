// The random maze generator: each contest rule checked by its own predicate over many seeds and
// a table of sizes, the loop share, and determinism against golden values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/MazeRandom.h"
#include "core/RandomMaze.h"

namespace varnok {
namespace {

// Every parameterised rule generates the mazes for seeds 0 to 499. The six rules over twelve cases
// therefore build 36000 mazes, and run time grows with this value.
constexpr uint64_t kSeeds = 500;

// Tests against the declared width and height, not the 32 x 32 grid, so the predicates treat the
// maze edge as the frame.
bool Inside(const RandomMaze& m, int x, int y) {
    return x >= 0 && y >= 0 && x < m.width && y < m.height;
}

// side may be a full heading byte, so a bit set in either nibble counts as a wall. Every caller
// checks Inside before reading a neighbour.
bool Walled(const RandomMaze& m, int x, int y, uint8_t side) {
    return (m.maze[static_cast<size_t>(CellIndex(x, y))] & side) != 0;
}

// Linear search of goalArea by cell index.
bool InArea(const RandomMaze& m, int x, int y) {
    return std::find(m.goalArea.begin(), m.goalArea.end(), CellIndex(x, y)) != m.goalArea.end();
}

// --- One predicate per rule; each names the first violation. ----------------------------------

// Walled West, South and East, open North; one row: open East; 1 x 1: closed.
::testing::AssertionResult StartCellRule(const RandomMaze& m) {
    const uint8_t start = m.maze[0];
    uint8_t expected = 0xDD;
    // A single row has no North neighbour, so the frame closes North and East is the only exit:
    // 0xBB is West, North and South. A 1 x 1 maze is closed on all sides, 0xFF.
    if (m.height == 1) expected = m.width == 1 ? 0xFF : 0xBB;
    if (start == expected) return ::testing::AssertionSuccess();
    // int{start} makes the stream print a number rather than a character.
    return ::testing::AssertionFailure() << "start cell holds " << int{start};
}

::testing::AssertionResult EveryCellReachable(const RandomMaze& m) {
    // Breadth-first flood from cell 0. The queue doubles as the visit order, and next indexes it
    // rather than iterating, because push_back may reallocate while it grows.
    std::vector<bool> seen(kCellCount, false);
    std::vector<int> queue{0};
    seen[0] = true;
    for (size_t next = 0; next < queue.size(); ++next) {
        const int x = CellX(queue[next]);
        const int y = CellY(queue[next]);
        for (const uint8_t side : {West, North, East, South}) {
            // East and West move x by one, North and South move y by one; each boolean adds 0 or
            // 1.
            const int nx = x + (side == East) - (side == West);
            const int ny = y + (side == North) - (side == South);
            // A wall recorded in either of the two cells blocks the move, so a one-sided wall also
            // counts as a wall here.
            if (!Inside(m, nx, ny) || Walled(m, x, y, side) || Walled(m, nx, ny, Reversed(side)) ||
                seen[static_cast<size_t>(CellIndex(nx, ny))]) {
                continue;
            }
            seen[static_cast<size_t>(CellIndex(nx, ny))] = true;
            queue.push_back(CellIndex(nx, ny));
        }
    }
    // Only inside cells are ever queued, so a count of width * height means every cell was
    // reached; the 6 x 1 row needs 6.
    if (queue.size() == static_cast<size_t>(m.width * m.height))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << queue.size() << " cells reached";
}

// The centre area, with no wall between two of its cells.
::testing::AssertionResult GoalAreaOpen(const RandomMaze& m) {
    // The area must be exactly what CentreGoalArea gives for this size, in the same order, and not
    // empty.
    if (m.goalArea != CentreGoalArea(m.width, m.height) || m.goalArea.empty()) {
        return ::testing::AssertionFailure() << "not the centre area";
    }
    for (const int cell : m.goalArea) {
        const int x = CellX(cell);
        const int y = CellY(cell);
        // Each inner pair is tested once, from its West or South cell, and only that cell's byte
        // is read; WallsOnBothSides checks the twin.
        if ((InArea(m, x + 1, y) && Walled(m, x, y, East)) ||
            (InArea(m, x, y + 1) && Walled(m, x, y, North))) {
            return ::testing::AssertionFailure()
                   << "wall inside the goal area at " << x << "," << y;
        }
    }
    return ::testing::AssertionSuccess();
}

// Every post (i, j), the South-West corner of cell (i, j), touches a wall, unless all four
// cells around it belong to the goal area.
::testing::AssertionResult PostsTouched(const RandomMaze& m) {
    // Posts run from 0 to width inclusive, so a w x h maze has (w + 1)(h + 1) posts, the frame's
    // included; 3 x 3 gives 16.
    for (int i = 0; i <= m.width; ++i) {
        for (int j = 0; j <= m.height; ++j) {
            // A post surrounded by goal cells is exempt, since no wall may stand inside the goal
            // area.
            if (InArea(m, i - 1, j - 1) && InArea(m, i, j - 1) && InArea(m, i - 1, j) &&
                InArea(m, i, j)) {
                continue;
            }
            // The four wall segments at the post are each read from both cells that share them:
            // East from (i, j) and (i, j-1), West from (i-1, j) and (i-1, j-1), North from (i, j)
            // and (i-1, j), South from (i, j-1) and (i-1, j-1). Frame posts therefore still find
            // whichever neighbour cell lies inside the maze.
            const bool touched =
                (Inside(m, i - 1, j) && Walled(m, i - 1, j, South)) ||
                (Inside(m, i - 1, j - 1) && Walled(m, i - 1, j - 1, North)) ||
                (Inside(m, i, j) && (Walled(m, i, j, South) || Walled(m, i, j, West))) ||
                (Inside(m, i, j - 1) &&
                 (Walled(m, i, j - 1, North) || Walled(m, i, j - 1, West))) ||
                (Inside(m, i - 1, j) && Walled(m, i - 1, j, East)) ||
                (Inside(m, i - 1, j - 1) && Walled(m, i - 1, j - 1, East));
            if (!touched) return ::testing::AssertionFailure() << "bare post " << i << "," << j;
        }
    }
    return ::testing::AssertionSuccess();
}

// Both nibbles alike, each inner wall on both sides, the frame closed, nothing outside.
::testing::AssertionResult WallsOnBothSides(const RandomMaze& m) {
    // Scans the whole grid, not only the maze, so a wall left outside the declared size fails.
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int x = CellX(cell);
        const int y = CellY(cell);
        const uint8_t walls = m.maze[static_cast<size_t>(cell)];
        if (!Inside(m, x, y)) {
            if (walls != 0) return ::testing::AssertionFailure() << "outside cell " << cell;
            continue;
        }
        // For example 0x5A fails: the high nibble 5 differs from the low nibble A.
        if ((walls >> 4) != (walls & 0x0F)) {
            return ::testing::AssertionFailure() << "nibbles differ at " << cell;
        }
        for (const uint8_t side : {West, North, East, South}) {
            const int nx = x + (side == East) - (side == West);
            const int ny = y + (side == North) - (side == South);
            // A side on the frame has no neighbour, so it must be walled; a gap in the frame is
            // reported as a one-sided wall.
            const bool twin = Inside(m, nx, ny) ? Walled(m, nx, ny, Reversed(side)) : true;
            if (Walled(m, x, y, side) != twin) {
                return ::testing::AssertionFailure() << "one-sided wall at " << cell;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// At most four goals for the search state, all of the area.
::testing::AssertionResult GoalsFromTheArea(const RandomMaze& m) {
    // goals.cells must match goalArea exactly, order included, with nothing dropped and at most
    // four cells.
    if (m.goals.cells != m.goalArea || m.goals.dropped || m.goalArea.size() > 4) {
        return ::testing::AssertionFailure() << m.goals.cells.size() << " goals";
    }
    return ::testing::AssertionSuccess();
}

// --- The table: sizes and loop shares, every rule over every seed. -----------------------------

struct GeneratorCase {
    const char* name;
    int width;
    int height;
    // Passed straight to the generator; the clamp test shows it is read as 0 to 100.
    int loopShare;
};

// Lets gtest print the case name instead of a byte dump of the struct.
void PrintTo(const GeneratorCase& c, std::ostream* os) {
    *os << c.name;
}

class RandomMazeRule : public ::testing::TestWithParam<GeneratorCase> {
protected:
    template <typename Rule>
    void ForEverySeed(Rule rule) {
        const GeneratorCase& c = GetParam();
        for (uint64_t seed = 0; seed < kSeeds; ++seed) {
            const RandomMaze maze = GenerateRandomMaze(c.width, c.height, seed, c.loopShare);
            ASSERT_TRUE(rule(maze)) << "seed " << seed;
        }
    }
};

TEST_P(RandomMazeRule, StartCellIsWalledWestSouthAndEast) {
    ForEverySeed(StartCellRule);
}
TEST_P(RandomMazeRule, EveryCellCanBeReached) {
    ForEverySeed(EveryCellReachable);
}
TEST_P(RandomMazeRule, GoalAreaAtTheCentreIsOpen) {
    ForEverySeed(GoalAreaOpen);
}
TEST_P(RandomMazeRule, EveryPostOutsideTheGoalTouchesAWall) {
    ForEverySeed(PostsTouched);
}
TEST_P(RandomMazeRule, WallsStandOnBothSidesInBothNibbles) {
    ForEverySeed(WallsOnBothSides);
}
TEST_P(RandomMazeRule, GoalsAreTheCentreArea) {
    ForEverySeed(GoalsFromTheArea);
}

// The sizes cover 1 x 1, a single row and a single column, odd sizes, and both the 16 and 32
// grids, with loop shares of 0, the default, and 100.
INSTANTIATE_TEST_SUITE_P(Sizes, RandomMazeRule,
                         ::testing::Values(GeneratorCase{"OneByOne", 1, 1, kDefaultLoopShare},
                                           GeneratorCase{"TwoByTwo", 2, 2, kDefaultLoopShare},
                                           GeneratorCase{"ThreeByThree", 3, 3, kDefaultLoopShare},
                                           GeneratorCase{"OneColumn", 1, 7, kDefaultLoopShare},
                                           GeneratorCase{"OneRow", 6, 1, kDefaultLoopShare},
                                           GeneratorCase{"TwoBySix", 2, 6, 100},
                                           GeneratorCase{"Classic", 16, 16, kDefaultLoopShare},
                                           GeneratorCase{"ClassicPerfect", 16, 16, 0},
                                           GeneratorCase{"ClassicAllLoops", 16, 16, 100},
                                           GeneratorCase{"OddSizes", 31, 17, kDefaultLoopShare},
                                           GeneratorCase{"HalfSize", 32, 32, kDefaultLoopShare},
                                           GeneratorCase{"HalfSizeAllLoops", 32, 32, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Loops. ---------------------------------------------------------------------------------

int OpenInnerEdges(const RandomMaze& m) {
    // Counts each inner edge once by looking only East and North, and skips frame edges through
    // the bounds tests. An edge is open when this cell records no wall.
    int open = 0;
    for (int x = 0; x < m.width; ++x) {
        for (int y = 0; y < m.height; ++y) {
            open += x + 1 < m.width && !Walled(m, x, y, East);
            open += y + 1 < m.height && !Walled(m, x, y, North);
        }
    }
    return open;
}

TEST(RandomMaze, NoLoopShareGivesAPerfectMazeAroundTheOpenGoalArea) {
    // 256 cells minus the 4 goal cells plus 1 merged node gives 253 nodes, so a tree has 252
    // edges; adding the 4 inner goal openings gives 256.
    for (uint64_t seed = 0; seed < 50; ++seed) {
        // A tree over the cells, the 2 x 2 goal area counting as one: 256 - 4 + 1 nodes, one
        // edge fewer, plus the goal area's 4 inner openings.
        EXPECT_EQ(OpenInnerEdges(GenerateRandomMaze(16, 16, seed, 0)), 256 - 4 + 4);
    }
}

TEST(RandomMaze, LoopShareOpensMoreWallsAsItGrows) {
    for (uint64_t seed = 0; seed < 50; ++seed) {
        const int perfect = OpenInnerEdges(GenerateRandomMaze(32, 32, seed, 0));
        const int some = OpenInnerEdges(GenerateRandomMaze(32, 32, seed, kDefaultLoopShare));
        const int many = OpenInnerEdges(GenerateRandomMaze(32, 32, seed, 50));
        const int all = OpenInnerEdges(GenerateRandomMaze(32, 32, seed, 100));
        // The share is of the perfect maze's inner walls: 1984 inner edges, 1024 open (a tree of
        // 1021 nodes and the goal area's 4), and the start cell's East wall stays: 959.
        EXPECT_EQ(perfect, 1024);
        // The number of extra openings is the share of the 959 inner walls, rounded half up: a
        // share of 25 would open (23975 + 50) / 100 = 240 more.
        EXPECT_EQ(some - perfect, (959 * kDefaultLoopShare + 50) / 100);
        EXPECT_LT(some, many);
        EXPECT_LE(many, all);
    }
    // Out-of-range shares are clamped.
    EXPECT_EQ(GenerateRandomMaze(8, 8, 1, -5).maze, GenerateRandomMaze(8, 8, 1, 0).maze);
    // A share above 100 is stored as 100.
    EXPECT_EQ(GenerateRandomMaze(8, 8, 1, 250).loopShare, 100);
}

// --- Determinism. -----------------------------------------------------------------------------

TEST(MazeRandom, IsXoshiro256StarStarSeededBySplitMix64) {
    // These golden first outputs fix the generator's random sequence for seeds 0 and 12345.
    MazeRandom zero(0);
    EXPECT_EQ(zero.Next(), 0x99ec5f36cb75f2b4ULL);
    EXPECT_EQ(zero.Next(), 0xbf6e1f784956452aULL);
    EXPECT_EQ(zero.Next(), 0x1a5f849d4933e6e0ULL);
    MazeRandom other(12345);
    EXPECT_EQ(other.Next(), 0xbe6a36374160d49bULL);
}

uint64_t Fingerprint(const WallMap& maze) {
    // Hashes every byte of the WallMap in index order, cells outside the maze included, so any
    // moved wall changes the golden value.
    uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
    for (const uint8_t byte : maze) hash = (hash ^ byte) * 0x100000001b3ULL;
    return hash;
}

TEST(RandomMaze, SameSeedSameMazeOnEveryPlatform) {
    // Two calls with one seed must match, and different seeds must give different mazes.
    EXPECT_EQ(GenerateRandomMaze(16, 16, 1).maze, GenerateRandomMaze(16, 16, 1).maze);
    EXPECT_NE(GenerateRandomMaze(16, 16, 1).maze, GenerateRandomMaze(16, 16, 2).maze);
    // Golden values: a change here changes every maze a user has a seed for.
    EXPECT_EQ(Fingerprint(GenerateRandomMaze(16, 16, 1).maze), 0xd3e75be6f861ace9ULL);
    EXPECT_EQ(Fingerprint(GenerateRandomMaze(32, 32, 2024, 25).maze), 0xe3ebd674b2c2e543ULL);
}

TEST(RandomMaze, SizesAreClampedToTheGrid) {
    // Width 40 is clamped to 32 and height 0 to 1, so the result is a 32 x 1 row that must still
    // be fully reachable.
    const RandomMaze big = GenerateRandomMaze(40, 0, 3);
    EXPECT_EQ(big.width, 32);
    EXPECT_EQ(big.height, 1);
    EXPECT_TRUE(EveryCellReachable(big));
}

}  // namespace
}  // namespace varnok
