// Where a tool window opens so that the maze windows it works on stay in view.
#include <gtest/gtest.h>

#include "ui/WindowPlacement.h"

namespace varnok {
namespace {

struct PlacementCase {
    const char* name;
    QRect avoid;
    QSize size;
    QPoint expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class PlaceClearOfTest : public ::testing::TestWithParam<PlacementCase> {};

const QRect kScreen(0, 0, 1280, 1024);

TEST_P(PlaceClearOfTest, PicksTheFirstSideWhereTheWholeWindowFits) {
    const PlacementCase& c = GetParam();
    const QPoint corner = PlaceClearOf(c.avoid, c.size, kScreen);
    EXPECT_EQ(corner, c.expected);
    EXPECT_TRUE(kScreen.contains(QRect(corner, c.size)));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, PlaceClearOfTest,
    ::testing::Values(
        PlacementCase{"RightOfTheMaze", {10, 100, 491, 517}, {700, 500}, {501, 100}},
        // No room to the right: left, as high as the maze.
        PlacementCase{"LeftWhenTheRightIsFull", {760, 100, 491, 517}, {700, 500}, {60, 100}},
        // Maze and info window side by side fill the width: below them.
        PlacementCase{"BelowWhenBothSidesAreFull", {100, 50, 982, 517}, {700, 400}, {100, 567}},
        PlacementCase{"AboveWhenOnlyThatIsLeft", {100, 500, 982, 500}, {700, 400}, {100, 100}},
        // Fits nowhere whole: the least covering place, kept on screen.
        PlacementCase{"LeastOverlapOnScreen", {100, 300, 982, 517}, {700, 400}, {100, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnok
