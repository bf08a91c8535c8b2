#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TAdachForm.h"
#include "run/HeadlessRun.h"
#include "run/RunHistory.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

using scenarios::OpenMaze;
using scenarios::RandomPerfect;

HeadlessRunSetup RunSetup(const scenarios::TrueMaze& maze, int32_t goal, bool stepMap = false) {
    HeadlessRunSetup setup;
    setup.maze = maze.walls;
    setup.width = maze.width;
    setup.height = maze.height;
    setup.goals = {goal, goal, goal, goal};
    setup.showStepMap = stepMap;
    return setup;
}

std::string Hex(const std::vector<uint8_t>& codes) {
    std::string text;
    static const char* const hex = "0123456789ABCDEF";
    for (const uint8_t code : codes) {
        if (!text.empty()) text += ' ';
        text += hex[code >> 4];
        text += hex[code & 0x0F];
    }
    return text;
}

// The 3 x 3 example: open maze, goal (2,2), algorithm 2, strategy 1.
TEST(RunHistory, ThreeByThreeExampleIsRecordedCellByCellAndLegByLeg) {
    auto history = std::make_shared<RunHistory>();
    TAdachForm search;
    const RunOutcome outcome = RunHeadless(RunSetup(OpenMaze(3, 3), CellIndex(2, 2), true), 2, 1,
                                           search, RepeatCheck::On, history);
    ASSERT_EQ(outcome.kind, RunOutcomeKind::Finished);

    struct Expected {
        int x, y;
        uint8_t heading;
        uint8_t walls;  // absolute: West 1, North 2, East 4, South 8
    };
    const Expected expected[] = {
        {0, 1, North, 0x1}, {0, 2, North, 0x3}, {1, 2, East, 0x2}, {2, 2, East, 0x6}};
    ASSERT_EQ(history->StepCount(), outcome.searchSteps);
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const RunHistory::Cell& cell = history->Cells()[i];
        EXPECT_EQ(cell.cell, CellIndex(expected[i].x, expected[i].y));
        EXPECT_EQ(cell.heading, expected[i].heading);
        EXPECT_EQ(cell.walls, expected[i].walls);
        EXPECT_EQ(cell.round, 0);
    }

    // One leg, then the round that found the search finished.
    ASSERT_EQ(history->Rounds().size(), 2u);
    const RunHistory::Round& leg = history->Rounds()[0];
    EXPECT_TRUE(leg.hasLeg);
    EXPECT_EQ(Hex(leg.leg), "82 02 82");
    EXPECT_EQ(leg.legCell, 0);
    EXPECT_EQ(leg.legHeading, North);
    EXPECT_FALSE(leg.stepMap.empty());
    EXPECT_FALSE(history->Rounds()[1].hasLeg);
    EXPECT_EQ(history->Rounds()[1].firstStep, 4);

    ASSERT_TRUE(history->Ended().has_value());
    EXPECT_TRUE(history->Ended()->hasRoute);
    EXPECT_EQ(Hex(history->Ended()->route), "C2 42 C2");
    EXPECT_TRUE(history->Ended()->showStepNumbers);
    EXPECT_EQ(history->Ended()->stepNumbers, search.StepMap);

    // Step 0 and the leg's steps show round 0; the last step of the ended run the final round.
    EXPECT_EQ(history->RoundAt(0), 0);
    EXPECT_EQ(history->RoundAt(3), 0);
    EXPECT_EQ(history->RoundAt(4), 1);
}

// The info window of the final round is the mouse's knowledge at the end; the first round's is
// the start state (only the frame known, only the start visited).
TEST(RunHistory, RoundContentsReplayTheInfoWindow) {
    for (const uint64_t seed : {1u, 7u, 42u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto history = std::make_shared<RunHistory>();
        TAdachForm search;
        const RunOutcome outcome =
            RunHeadless(RunSetup(RandomPerfect(16, 16, seed), CellIndex(7, 7)), 2, 1, search,
                        RepeatCheck::On, history);
        ASSERT_EQ(outcome.kind, RunOutcomeKind::Finished);
        ASSERT_EQ(history->StepCount(), outcome.searchSteps);
        EXPECT_EQ(static_cast<int>(history->Rounds().size()), outcome.plans);

        WallMap walls;
        CellBytes marks;
        history->InfoContentsAt(static_cast<int>(history->Rounds().size()) - 1, walls, marks);
        EXPECT_EQ(walls, search.KnownMap);
        EXPECT_EQ(marks, search.VisitedMap);

        TAdachForm start;
        start.MazeWidth = 16;
        start.MazeHeight = 16;
        start.ResetState(0);
        start.ResetState(1);
        start.ResetState(2);
        history->InfoContentsAt(0, walls, marks);
        EXPECT_EQ(walls, start.KnownMap);
        EXPECT_EQ(marks, start.VisitedMap);

        // Every cell belongs to a round with a leg, and the rounds' first steps are in order.
        for (const RunHistory::Cell& cell : history->Cells()) {
            ASSERT_TRUE(history->Rounds()[static_cast<size_t>(cell.round)].hasLeg);
        }
        for (size_t r = 1; r < history->Rounds().size(); ++r) {
            EXPECT_LE(history->Rounds()[r - 1].firstStep, history->Rounds()[r].firstStep);
        }
    }
}

TEST(RunHistory, ANewRunReplacesTheHistory) {
    auto history = std::make_shared<RunHistory>();
    TAdachForm search;
    RunHeadless(RunSetup(RandomPerfect(16, 16, 3), CellIndex(7, 7)), 2, 1, search, RepeatCheck::On,
                history);
    const RunOutcome second = RunHeadless(RunSetup(OpenMaze(3, 3), CellIndex(2, 2)), 2, 1, search,
                                          RepeatCheck::On, history);
    EXPECT_EQ(history->StepCount(), second.searchSteps);
    EXPECT_EQ(history->Rounds().size(), 2u);
    EXPECT_EQ(history->TrueMaze(), OpenMaze(3, 3).walls);
}

TEST(RunHistory, RouteBufferRoundTrip) {
    const std::vector<uint8_t> codes{0x82, 0x02, 0x81, 0x44};
    RouteCodes route;
    const int index = ToRouteBuffer(codes, route);
    EXPECT_EQ(route[0], 0);
    EXPECT_EQ(RouteFrom(route, index), codes);
    EXPECT_TRUE(RouteFrom(route, 0).empty());
}

}  // namespace
}  // namespace varnok
