/*
 * Checks TAdachForm::ExtractRoute. It follows DirMap back from the last cell to the first and
 * writes route codes into Route, from the returned top index down to 1, with Route[0] zeroed. In
 * these cases a code with bit 0x80 is a run whose length is code & 0x3F, and a code without it is
 * a turn. Bit 0x40 appears where the cells are visited. RouteMarks gets 255 on the unvisited cells
 * after the first, and RouteUnvisited counts them.
 */
#include <gtest/gtest.h>

#include <random>

#include "EngineFixture.h"

namespace varnok {
namespace {

using testing::RouteBytes;

// A search state whose DirMap holds the headings of a route walked from first; visited cells
// are given explicitly.
TAdachForm WithPath(int first, uint8_t startHeading,
                    std::initializer_list<std::pair<int, uint8_t>> entered,
                    std::initializer_list<int> visited) {
    TAdachForm s;
    // DirMap[c] is the heading with which c was entered, so stepping the reverse way from a cell
    // leads to its predecessor.
    s.DirMap[first] = startHeading;
    for (const auto& [cell, heading] : entered) s.DirMap[cell] = heading;
    for (const int cell : visited) s.VisitedMap[cell] = 255;
    return s;
}

TEST(ExtractRoute, WorkedExampleWritesRunsAndTurnsLastFirst) {
    // North from (0,0) to (0,3), then East to (2,3); cells 0, 1 and 2 visited.
    TAdachForm s = WithPath(0, North, {{1, North}, {2, North}, {3, North}, {35, East}, {67, East}},
                            {0, 1, 2});
    EXPECT_EQ(s.ExtractRoute(0, 67), 4);
    // Route[4] down to Route[1] give, in driving order: C2, the run over visited cells 1 and 2;
    // 81, the one unvisited cell 3; 02, the right turn at cell 3; and 82, the two cells East.
    EXPECT_EQ(RouteBytes(s, 4), "00 82 02 81 C2");
    EXPECT_EQ(s.RouteUnvisited, 3);
    for (const int cell : {3, 35, 67}) EXPECT_EQ(s.RouteMarks[cell], 255) << cell;
    EXPECT_EQ(std::count(s.RouteMarks.begin(), s.RouteMarks.end(), 255), 3);

    s.VisitedMap[3] = 255;
    EXPECT_EQ(s.ExtractRoute(0, 67), 3);
    // With cell 3 visited, the North run grows to C3 and the turn at cell 3 gains 0x40, becoming
    // 42.
    EXPECT_EQ(RouteBytes(s, 3), "00 82 42 C3");
    EXPECT_EQ(s.RouteUnvisited, 2);
}

TEST(ExtractRoute, SameFirstAndLastIsTheEmptyRoute) {
    TAdachForm s = WithPath(0, North, {}, {0});
    s.RouteMarks.fill(255);
    s.Route[0] = 0x81;
    // Zeroes Route[0] and clears every RouteMark, so each call replaces the older marks.
    EXPECT_EQ(s.ExtractRoute(0, 0), 0);
    EXPECT_EQ(s.Route[0], 0);
    EXPECT_EQ(s.RouteUnvisited, 0);
    EXPECT_EQ(std::count(s.RouteMarks.begin(), s.RouteMarks.end(), 0), kCellCount);
}

struct ShortRouteCase {
    const char* name;
    int first;
    int last;
    TAdachForm state;
    const char* bytes;
};

TEST(ExtractRoute, ShortRoutes) {
    const ShortRouteCase cases[] = {
        {"OneCellAhead", 0, 1, WithPath(0, North, {{1, North}}, {0}), "00 81"},
        {"UTurnAtVisitedStart", 5, 4, WithPath(5, North, {{4, South}}, {5}), "00 81 44"},
        {"RightTurnAtStart", 0, 64, WithPath(0, North, {{32, East}, {64, East}}, {0}), "00 82 42"},
        {"VisitedThenUnvisited", 0, 4,
         WithPath(0, North, {{1, North}, {2, North}, {3, North}, {4, North}}, {0, 1, 2}),
         "00 82 C2"},
        {"UnvisitedThenVisited", 0, 4,
         WithPath(0, North, {{1, North}, {2, North}, {3, North}, {4, North}}, {0, 3, 4}),
         "00 C2 82"},
    };
    // Copies each case, so ExtractRoute can change the state while the array stays const.
    for (ShortRouteCase c : cases) {
        const int top = c.state.ExtractRoute(c.first, c.last);
        EXPECT_EQ(RouteBytes(c.state, top), c.bytes) << c.name;
    }
}

TEST(ExtractRoute, LeavesOlderCodesAboveTheResult) {
    TAdachForm s = WithPath(0, North, {{1, North}, {2, North}, {3, North}, {35, East}, {67, East}},
                            {0, 1, 2});
    ASSERT_EQ(s.ExtractRoute(0, 67), 4);
    // Only Route[0] and Route[1] are rewritten; the codes above the returned top are left over
    // from the longer route, so callers must stop at top.
    ASSERT_EQ(s.ExtractRoute(0, 1), 1);
    EXPECT_EQ(RouteBytes(s, 4), "00 C1 02 81 C2");
}

// On random mazes: the run lengths add up to the cells walked, two turns never touch, the last
// code is a run, and the marks count the unvisited cells after the first.
TEST(ExtractRoute, CodesDescribeTheStepMapPath) {
    std::mt19937_64 random(7);
    for (int round = 0; round < 300; ++round) {
        const scenarios::TrueMaze maze = scenarios::RandomPerfect(32, 32, random());
        TAdachForm s = testing::StateOver(maze, 0);
        // Turn costs from -1 to 5, so each step-map strategy is exercised.
        s.TurnCost = static_cast<int32_t>(random() % 7) - 1;
        for (int i = 0; i < 200; ++i) s.VisitedMap[random() % kCellCount] = 255;
        const int target = static_cast<int>(random() % kCellCount);
        s.TargetMap[target] = 255;
        // 1024 means the target was not reached, so there is no route to check.
        if (s.BuildStepMap(0, North, 0) >= 1024) continue;

        int cells = 0;
        int unvisited = 0;
        // Walks back from the target to the start and counts the cells entered; the start cell
        // itself is not counted.
        for (int c = target; c != 0; c += StepDelta(Reversed(s.DirMap[c]))) {
            ++cells;
            unvisited += s.VisitedMap[c] == 0;
        }
        const int top = s.ExtractRoute(0, target);
        int runs = 0;
        bool previousWasTurn = false;
        // Reads the codes from top down to 1, which is driving order.
        for (int i = top; i >= 1; --i) {
            const uint8_t code = s.Route[i];
            const bool isTurn = (code & 0x80) == 0;
            ASSERT_FALSE(isTurn && previousWasTurn) << "round " << round;
            if (!isTurn) runs += code & 0x3F;
            previousWasTurn = isTurn;
        }
        EXPECT_EQ(runs, cells) << "round " << round;
        if (top > 0) {
            EXPECT_NE(s.Route[1] & 0x80, 0) << "round " << round;
        }
        EXPECT_EQ(s.RouteUnvisited, unvisited) << "round " << round;
    }
}

}  // namespace
}  // namespace varnok
