/*
 * Checks that pressing a pixel of the maze picture toggles walls in the wall bytes of a 32 by 32
 * open maze. Each case may preset some bytes, then presses pixels in order, and expects only its
 * listed cells to change. A second test pins how HalfCellAt splits pixel columns and rows into
 * bands.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "testsupport/Scenarios.h"
#include "ui/maze/WallEditing.h"

namespace varnok {
namespace {

struct Press {
    int x;
    int y;
};

struct EditCase {
    std::string name;
    std::vector<Press> presses;
    std::map<int, uint8_t> changed;      // cell index -> byte afterwards; every other byte stays
    std::map<int, uint8_t> before = {};  // bytes set on the new maze first
};

// Lets gtest print a failing case by its name rather than its bytes.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class WallEditingTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(WallEditingTest, PressesOnANewMaze) {
    const EditCase& edit = GetParam();
    WallMap maze = scenarios::OpenMaze(32, 32).walls;
    for (const auto& [cell, value] : edit.before) maze[cell] = value;
    // Expected starts from the preset maze, so preset bytes must stay as they are unless changed
    // lists their cell.
    WallMap expected = maze;
    for (const auto& [cell, value] : edit.changed) expected[cell] = value;
    // Presses act in order on one maze, so two presses on one spot, as in SecondPressSetsItAgain,
    // must cancel out.
    for (const Press& press : edit.presses) ToggleWallAt(maze, press.x, press.y);
    // Every cell is compared, so a press that also alters a cell not in changed fails here.
    for (int cell = 0; cell < kCellCount; ++cell) {
        EXPECT_EQ(maze[cell], expected[cell]) << "cell " << cell;
    }
}

// The wall between these two cells shows in both bytes, which is why the cases at pixel (232, 247)
// list both.
const int k15_15 = CellIndex(15, 15);
const int k15_14 = CellIndex(15, 14);

INSTANTIATE_TEST_SUITE_P(
    Examples, WallEditingTest,
    ::testing::Values(
        EditCase{"LowerMiddleOfStartClearsItsSouthBoundary", {{8, 478}}, {{0, 0x55}}},
        EditCase{"SecondPressSetsItAgain", {{8, 478}, {8, 478}}, {}},
        EditCase{"LineBetweenStartAndItsEastNeighbourClearsBothSides",
                 {{16, 474}},
                 {{0, 0x99}, {32, 0x88}}},
        EditCase{"UpperPartOfStartSetsTheWallToItsNorth", {{8, 468}}, {{0, 0xFF}, {1, 0x99}}},
        EditCase{"PostChangesNothing", {{16, 466}}, {}},
        EditCase{
            "CentreOfCell15_15TogglesItsSouthWall", {{232, 247}}, {{k15_15, 0x88}, {k15_14, 0x22}}},
        EditCase{"WallOnlyInTheNorthCellIsClearedInBoth",
                 {{232, 247}},
                 {{k15_15, 0x00}, {k15_14, 0x00}},
                 {{k15_15, 0x08}}},
        EditCase{"WallOnlyInTheSouthCellIsSetInBoth",
                 {{232, 247}},
                 {{k15_15, 0x88}, {k15_14, 0x22}},
                 {{k15_14, 0x02}}},
        EditCase{
            "TopLineTogglesTheNorthBoundaryOfTheTopCell", {{8, 2}}, {{CellIndex(0, 31), 0x11}}},
        EditCase{"RightLineTogglesTheEastBoundaryOfTheRightmostCell",
                 {{481, 474}},
                 {{CellIndex(31, 0), 0x88}}},
        EditCase{"TopRightCornerChangesNothing", {{482, 0}}, {}},
        EditCase{"BeyondTheMazeSquareChangesNothing", {{700, 200}, {200, 700}, {900, 900}}, {}}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST(HalfCellBands, MirrorEachOtherAcrossTheTwoAxes) {
    // For any pixel value p, the column band of X = p and the row band of Y = p add up to 64.
    for (int p = 0; p <= 482; ++p) {
        const HalfCell at = HalfCellAt(p, p);
        EXPECT_EQ(at.hx + at.hy, 64) << p;
    }
    EXPECT_EQ(HalfCellAt(5, 0).hx, 0);
    EXPECT_EQ(HalfCellAt(6, 0).hx, 1);
    EXPECT_EQ(HalfCellAt(13, 0).hx, 2);
    EXPECT_EQ(HalfCellAt(480, 0).hx, 64);
}

}  // namespace
}  // namespace varnok
