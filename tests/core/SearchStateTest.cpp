/*
 * Checks TAdachForm's zeroed default state, the ResetState modes, how Turn picks a heading, the
 * replace and merge modes of RecordWalls, SetTurnCost's lower bound, and the helpers that fill
 * exactly 1024 entries. The expected bytes use West 0x11, North 0x22, East 0x44 and South 0x88.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/TAdachForm.h"

namespace varnok {
namespace {

bool AllZero(const auto& array) {
    return std::all_of(array.begin(), array.end(), [](auto v) { return v == 0; });
}

TEST(SearchState, StartsZeroedWithGoalsAtFifteenFifteen) {
    const TAdachForm s;
    // 495 is CellIndex(15, 15), or 15 * 32 + 15.
    EXPECT_EQ(s.Goal1, 495);
    EXPECT_EQ(s.Goal2, 495);
    EXPECT_EQ(s.Goal3, 495);
    EXPECT_EQ(s.Goal4, 495);
    EXPECT_EQ(s.MazeWidth, 0);
    EXPECT_EQ(s.MazeHeight, 0);
    EXPECT_EQ(s.TurnCost, 0);
    EXPECT_EQ(s.Pos, 0);
    EXPECT_EQ(s.Head, 0);
    EXPECT_EQ(s.FoundCell, 0);
    EXPECT_EQ(s.RouteUnvisited, 0);
    EXPECT_EQ(s.Algorithm, 0);
    EXPECT_TRUE(AllZero(s.KnownMap) && AllZero(s.VisitedMap) && AllZero(s.TargetMap) &&
                AllZero(s.StepMap) && AllZero(s.DirMap) && AllZero(s.Route) &&
                AllZero(s.RouteMarks));
}

TEST(SearchState, ResetModes) {
    TAdachForm s;
    s.MazeWidth = s.MazeHeight = 32;
    s.Pos = 77;
    s.Head = West;
    s.ResetState(0);
    EXPECT_EQ(s.Pos, 0);
    EXPECT_EQ(s.Head, North);

    s.VisitedMap.fill(255);
    s.ResetState(1);
    // Mode 1 clears VisitedMap but leaves the start cell marked.
    EXPECT_EQ(s.VisitedMap[0], 255);
    EXPECT_TRUE(std::all_of(s.VisitedMap.begin() + 1, s.VisitedMap.end(),
                            [](uint8_t v) { return v == 0; }));

    s.KnownMap.fill(0x0F);
    s.ResetState(2);
    EXPECT_EQ(s.KnownMap[0], 0xDD);
    // Cell 32 is (1,0): its South frame plus West, the twin of the start cell's East wall, gives
    // 0x99.
    EXPECT_EQ(s.KnownMap[32], 0x99);
    EXPECT_EQ(s.KnownMap[31], 0x33);
    EXPECT_EQ(s.KnownMap[1023], 0x66);
    EXPECT_EQ(s.KnownMap[992], 0xCC);
    EXPECT_EQ(s.KnownMap[33], 0x00);
}

TEST(SearchState, ResetModeThreeKeepsKnownWallsButCellsZeroAndThirtyTwo) {
    TAdachForm s;
    s.MazeWidth = s.MazeHeight = 32;
    s.KnownMap.fill(0x02);
    s.ResetState(3);
    EXPECT_EQ(s.KnownMap[0], 0xDD);
    EXPECT_EQ(s.KnownMap[32], 0x99);  // 0x11 replaced the byte, then the South frame
    EXPECT_EQ(s.KnownMap[33], 0x02);
    // The frame is ORed into the kept walls: 0x02 | 0x11 for the West side of (0,1) gives 0x13.
    EXPECT_EQ(s.KnownMap[1], 0x13);

    const TAdachForm before = s;
    s.ResetState(4);
    // Modes outside 0 to 3 leave the state as it was.
    s.ResetState(-1);
    EXPECT_EQ(s.KnownMap, before.KnownMap);
    EXPECT_EQ(s.VisitedMap, before.VisitedMap);
    EXPECT_EQ(s.Pos, before.Pos);
}

TEST(SearchState, TurnTestsRightThenLeftThenBack) {
    struct Case {
        uint8_t turn;
        uint8_t expected;
    };
    // Right, then left, then back is tested in that order: 0x66 and 0xAA both hold the right bit,
    // so they turn East, and 0x11 or 0x00 keep the heading.
    for (const Case c : {Case{0x22, East}, Case{0x88, West}, Case{0x44, South}, Case{0x11, North},
                         Case{0x00, North}, Case{0x66, East}, Case{0xAA, East}}) {
        TAdachForm s;
        s.Head = North;
        s.Turn(c.turn);
        EXPECT_EQ(s.Head, c.expected) << "turn " << int(c.turn);
    }
}

TEST(SearchState, RecordWallsReplacesOrMergesTheLowNibble) {
    TAdachForm s;
    s.KnownMap[40] = 0x3B;
    s.RecordWalls(40, East, kFront, 0);
    // Mode 0 replaces only the low nibble and keeps the high nibble 3; facing East, the front wall
    // is East, 4.
    EXPECT_EQ(s.KnownMap[40], 0x34);
    EXPECT_EQ(s.VisitedMap[40], 255);

    s.KnownMap[41] = 0x3B;
    s.RecordWalls(41, East, kFront, 1);
    // Mode 1 ORs the new side in: 0xB | 0x4 gives 0xF.
    EXPECT_EQ(s.KnownMap[41], 0x3F);
    EXPECT_EQ(s.VisitedMap[41], 255);

    s.RecordWalls(42, West, kLeft, 0);
    EXPECT_EQ(s.KnownMap[42] & 0x0F, 0x8);
    s.RecordWalls(43, North, kRight | kLeft, 0);
    EXPECT_EQ(s.KnownMap[43] & 0x0F, 0x5);
}

TEST(SearchState, SetTurnCostIgnoresValuesBelowMinusOne) {
    TAdachForm s;
    // The result is 0 when the value is accepted and -1 when it is refused; a refused value leaves
    // TurnCost unchanged.
    EXPECT_EQ(s.SetTurnCost(-1), 0);
    EXPECT_EQ(s.TurnCost, -1);
    EXPECT_EQ(s.SetTurnCost(-2), -1);
    EXPECT_EQ(s.TurnCost, -1);
    EXPECT_EQ(s.SetTurnCost(7), 0);
    EXPECT_EQ(s.TurnCost, 7);
}

TEST(SearchState, FillsWriteExactly1024Entries) {
    std::vector<uint8_t> bytes(1026, 7);
    // The guard values at both ends show that nothing outside the 1024 entries is written.
    TAdachForm::FillBytes(bytes.data() + 1, 0xAB);
    EXPECT_EQ(bytes.front(), 7);
    EXPECT_EQ(bytes.back(), 7);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0xAB), 1024);

    std::vector<int32_t> words(1026, 7);
    TAdachForm::FillWords(words.data() + 1, 4095);
    EXPECT_EQ(words.front(), 7);
    EXPECT_EQ(words.back(), 7);
    EXPECT_EQ(std::count(words.begin(), words.end(), 4095), 1024);
}

}  // namespace
}  // namespace varnok
