// Where a tool window opens so that the maze windows it works on stay in view.
#include <gtest/gtest.h>

#include "ui/shell/WindowPlacement.h"

namespace varnok {
namespace {

struct PlacementCase {
    const char* name;
    QRect avoid;
    QSize size;
    QRect expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class PlaceClearOfTest : public ::testing::TestWithParam<PlacementCase> {};

const QRect kScreen(0, 0, 1280, 1024);
const QSize kMinimum(360, 240);

TEST_P(PlaceClearOfTest, LeavesTheAvoidedWindowsInView) {
    const PlacementCase& c = GetParam();
    const QRect window = PlaceClearOf(c.avoid, c.size, kMinimum, kScreen);
    EXPECT_EQ(window, c.expected) << window.x() << "," << window.y() << " " << window.width() << "x"
                                  << window.height();
    EXPECT_TRUE(kScreen.contains(window));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, PlaceClearOfTest,
    ::testing::Values(
        PlacementCase{"RightOfTheMaze", {10, 100, 491, 517}, {700, 500}, {501, 100, 700, 500}},
        PlacementCase{
            "LeftWhenTheRightIsFull", {760, 100, 491, 517}, {700, 500}, {60, 100, 700, 500}},
        PlacementCase{
            "BelowWhenBothSidesAreFull", {100, 50, 982, 517}, {700, 400}, {100, 567, 700, 400}},
        PlacementCase{
            "AboveWhenOnlyThatIsLeft", {100, 500, 982, 500}, {700, 400}, {100, 100, 700, 400}},
        // Maze and info window side by side at 600: the window narrows into the room on the left.
        PlacementCase{
            "ShrunkIntoTheRoomiestSide", {600, 230, 982, 517}, {700, 700}, {0, 230, 600, 700}},
        // No side leaves the minimum: the wanted size where it covers least, on screen.
        PlacementCase{"LeastOverlapWhenNoSideHasRoom",
                      {100, 100, 1100, 850},
                      {700, 400},
                      {100, 0, 700, 400}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnok
