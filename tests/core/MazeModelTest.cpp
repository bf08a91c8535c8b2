/*
 * Checks the maze model's bit helpers: the rotation table, the step delta of each heading,
 * relative sensor walls turned into absolute sides, and the boundary frame. A wall byte holds the
 * same four-bit set in both nibbles. The frame cells here show 0x11 as West, 0x22 as North, 0x44
 * as East and 0x88 as South, and the step deltas show that a cell index is x * 32 + y.
 */
#include <gtest/gtest.h>

#include "core/MazeModel.h"

namespace varnok {
namespace {

TEST(RotateTable, RowsRotateBothNibblesAlike) {
    // Row n holds n turned one bit further clockwise in each column, copied into both nibbles: for
    // n = 1 that gives West, North, East, South.
    EXPECT_EQ(RotateTable[0], (std::array<uint8_t, 4>{0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(RotateTable[1], (std::array<uint8_t, 4>{0x11, 0x22, 0x44, 0x88}));
    EXPECT_EQ(RotateTable[5], (std::array<uint8_t, 4>{0x55, 0xAA, 0x55, 0xAA}));
    EXPECT_EQ(RotateTable[7], (std::array<uint8_t, 4>{0x77, 0xEE, 0xDD, 0xBB}));
    EXPECT_EQ(RotateTable[12], (std::array<uint8_t, 4>{0xCC, 0x99, 0x33, 0x66}));
    EXPECT_EQ(RotateTable[15], (std::array<uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(RotateTable, LookupUsesTheLowNibbleOnly) {
    // Only the low nibble of 0x12 is used, so this reads row 2, column 1: 0x22 turned once gives
    // 0x44.
    EXPECT_EQ(Rotate(0x12, 1), 0x44);
    EXPECT_EQ(TurnedRight(North), East);
    EXPECT_EQ(Reversed(North), South);
    EXPECT_EQ(TurnedLeft(North), West);
}

TEST(StepDelta, MovesOneCellOrNothing) {
    EXPECT_EQ(StepDelta(West), -32);
    EXPECT_EQ(StepDelta(North), 1);
    EXPECT_EQ(StepDelta(East), 32);
    EXPECT_EQ(StepDelta(South), -1);
    // Only the four exact heading bytes move; a lone low-nibble bit such as 0x02, two bits, or
    // zero all give 0.
    for (const uint8_t notAHeading : {0x00, 0x33, 0x02}) EXPECT_EQ(StepDelta(notAHeading), 0);
}

TEST(RelativeWalls, TurnIntoAbsoluteSidesByHeading) {
    // The front sensor reports the side the robot faces, and kRight is the side one turn
    // clockwise.
    EXPECT_EQ(RelativeToAbsolute(kFront, North) & 0x0F, 0x2);
    EXPECT_EQ(RelativeToAbsolute(kFront, East) & 0x0F, 0x4);
    EXPECT_EQ(RelativeToAbsolute(kFront, South) & 0x0F, 0x8);
    EXPECT_EQ(RelativeToAbsolute(kFront, West) & 0x0F, 0x1);
    EXPECT_EQ(RelativeToAbsolute(kRight, North) & 0x0F, 0x4);
}

TEST(BoundaryWalls, FrameTheFullGrid) {
    WallMap map{};
    // The frame goes around the 32 x 32 block, and the start cell also gets its East wall, so
    // map[0] is West, South and East.
    ApplyBoundaryWalls(map, 32, 32);
    EXPECT_EQ(map[CellIndex(0, 31)], 0x33);
    EXPECT_EQ(map[CellIndex(31, 31)], 0x66);
    EXPECT_EQ(map[CellIndex(31, 0)], 0xCC);
    EXPECT_EQ(map[0], 0xDD);
    EXPECT_EQ(map[CellIndex(1, 0)], 0x88);  // only ResetState adds the start wall's twin
    EXPECT_EQ(map[CellIndex(5, 5)], 0x00);
}

TEST(BoundaryWalls, SmallMazesStayInTheirCorner) {
    WallMap tiny{};
    ApplyBoundaryWalls(tiny, 1, 1);
    // A single cell is its own frame on all four sides.
    EXPECT_EQ(tiny[0], 0xFF);

    WallMap half{};
    ApplyBoundaryWalls(half, 16, 16);
    EXPECT_EQ(half[CellIndex(15, 7)], East);
    EXPECT_EQ(half[CellIndex(7, 15)], North);
    EXPECT_EQ(half[CellIndex(15, 15)], North | East);
    // Column 16 lies outside a 16-wide maze and is left untouched.
    EXPECT_EQ(half[CellIndex(16, 0)], 0x00);
}

}  // namespace
}  // namespace varnok
