#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/FastRunModel.h"
#include "core/FastRunPassageBound.h"
#include "core/RandomMaze.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

constexpr int kCellPadSide = FastRunGraph::kCellPadSide;

// Each cell's open sides as the bound takes them (bit 0 North, 1 South, 2 East, 3 West; a
// margin of one cell all round), here with no part of the maze cut off.
std::array<uint8_t, kCellPadSide * kCellPadSide> SidesOf(const FastRunGraph& graph) {
    std::array<uint8_t, kCellPadSide * kCellPadSide> sides{};
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            const int cx = 2 * x + 1;
            const int cy = 2 * y + 1;
            sides[size_t(FastRunGraph::PaddedCell(x, y))] =
                uint8_t(int(graph.Open({cx, cy + 1})) | int(graph.Open({cx, cy - 1})) << 1 |
                        int(graph.Open({cx + 1, cy})) << 2 | int(graph.Open({cx - 1, cy})) << 3);
        }
    }
    return sides;
}

uint32_t TicksAhead(const FastRunPassageBound& bound, HalfPoint p, int heading) {
    const int entry = FastRunPassageBound::EntriesAhead()[size_t(FastRunGraph::SlotOf(p, heading))];
    return bound.Ticks()[entry];
}

FastRunKnowledge ContestMaze(int side, uint64_t seed, bool partlyKnown) {
    const RandomMaze maze = GenerateRandomMaze(side, side, seed);
    FastRunKnowledge k;
    k.walls = maze.maze;
    k.width = k.height = side;
    k.goals = maze.goals.AsFour();
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            // Partly known: a few cells far from the start and the goals left unvisited.
            const bool left = partlyKnown && (x * 7 + y * 3 + int(seed)) % 11 == 0 && x + y > 4;
            k.visited[size_t(CellIndex(x, y))] = left ? 0 : 255;
        }
    }
    for (const int goal : k.goals) k.visited[size_t(goal)] = 255;
    return k;
}

// A best plan takes the least time from each of its states on, so along it the bound may not
// exceed the time still to go: checked for three mice, both plan kinds, contest mazes of both
// sizes fully and partly known.
TEST(FastRunPassageBound, NeverAboveTheTimeStillToGoAlongBestPlans) {
    for (const MouseProfile& profile :
         {MouseProfile::HalfSize(), MouseProfile::Classic(), MouseProfile::HalfSize().OneSpeed()}) {
        const FastRunTimes times(profile);
        FastRunPassageBound bound(times);
        FastRunModel model(profile);
        int checked = 0;
        for (const int side : {16, 32}) {
            for (uint64_t seed = 1; seed <= 5; ++seed) {
                for (const bool partlyKnown : {false, true}) {
                    const FastRunKnowledge k = ContestMaze(side, seed, partlyKnown);
                    for (const bool diagonals : {false, true}) {
                        const FastRunGraph graph(k, times, diagonals);
                        const auto sides = SidesOf(graph);
                        bound.Compute(graph, sides.data());
                        const auto plan = model.Plan(k, diagonals);
                        if (!plan) continue;
                        double elapsed = 0;
                        for (const FastRunMove& move : plan->moves) {
                            elapsed += move.seconds;
                            if (move.kind == FastRunMoveKind::Stop) break;
                            const uint32_t ticks = TicksAhead(bound, move.to, move.headingTo);
                            ASSERT_NE(ticks, FastRunPassageBound::kNoWay);
                            EXPECT_LE(ticks * bound.Tick(), plan->seconds - elapsed + 1e-9)
                                << "side " << side << " seed " << seed << " partly known "
                                << partlyKnown << " diagonals " << diagonals;
                            ++checked;
                        }
                    }
                }
            }
        }
        EXPECT_GT(checked, 500);
    }
}

// The goal at (4, 4); a branch of three cells hangs off the corridor at (0, 2) to the East, and
// the corridor runs on North past it to the goal's row.
constexpr const char* kCorridor = R"(
o---o---o---o---o---o
|                   |
o   o---o---o---o---o
|   |               |
o   o---o---o---o---o
|           |       |
o   o---o---o---o---o
|   |               |
o   o---o---o---o---o
|   |               |
o---o---o---o---o---o
)";

TEST(FastRunPassageBound, NothingLeftIntoAGoalAndNoWayIntoADeadEnd) {
    const scenarios::TrueMaze maze = scenarios::ParseAscii(kCorridor);
    FastRunKnowledge k;
    k.walls = maze.walls;
    k.width = maze.width;
    k.height = maze.height;
    k.visited.fill(255);
    k.goals = {CellIndex(4, 4), CellIndex(4, 4), CellIndex(4, 4), CellIndex(4, 4)};
    const FastRunTimes times(MouseProfile::Classic());
    FastRunPassageBound bound(times);
    const FastRunGraph graph(k, times, true);
    const auto sides = SidesOf(graph);
    bound.Compute(graph, sides.data());

    // Into the goal from the West: nothing more to pass.
    EXPECT_EQ(TicksAhead(bound, {8, 9}, 2), 0u);
    // Into the branch at (1, 2) heading East: it ends at (2, 2), no way on.
    EXPECT_EQ(TicksAhead(bound, {2, 5}, 2), FastRunPassageBound::kNoWay);
    // Into (0, 3) heading South, back down the corridor: no way on either.
    EXPECT_EQ(TicksAhead(bound, {1, 8}, 4), FastRunPassageBound::kNoWay);
    // Up the corridor: more the further from the goal.
    const uint32_t fromFirst = TicksAhead(bound, {1, 2}, 0);
    const uint32_t fromSecond = TicksAhead(bound, {1, 4}, 0);
    EXPECT_NE(fromFirst, FastRunPassageBound::kNoWay);
    EXPECT_GT(fromFirst, fromSecond);
    EXPECT_GT(fromSecond, 0u);
}

}  // namespace
}  // namespace varnok
