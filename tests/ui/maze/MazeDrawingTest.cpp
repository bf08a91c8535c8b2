/*
 * Tests the maze drawing functions by reading pixels back from a canvas. Each test draws onto the
 * fixture's fresh canvas, starting from an empty wall map and no marks, then adds step numbers, a
 * route or the mouse over it. It then counts coloured pixels in rectangles worked out from the
 * 15-pixel cell grid. A cell's centre is (15 * x + 8, 474 - 15 * y); for cell (10,10) that is
 * (158, 324).
 */
#include <gtest/gtest.h>

#include "tests/ui/PixelProbe.h"
#include "testsupport/Scenarios.h"
#include "ui/maze/Canvas.h"
#include "ui/maze/MazeDrawing.h"

namespace varnok {
namespace {

using namespace varnok::testing;

// All four goals are one cell. 528 gives gx 528 / 32 = 16 and gy 528 % 32 = 16, so the G label
// sits at (15 * 16 + 7, 472 - 15 * 16) = (247, 232).
constexpr GoalCells kStartUpGoals{528, 528, 528, 528};

// Areas where the "S" and the "G" labels stand (top-left corners (7,472) and (247,232)).
const QRect kStartLabel(7, 472, 12, 16);
const QRect kGoalLabel(247, 232, 12, 16);

// Each label area is grown by one pixel on every side, so posts and lines next to a glyph are also
// skipped.
bool UnderALabel(int x, int y) {
    return kStartLabel.adjusted(-1, -1, 1, 1).contains(x, y) ||
           kGoalLabel.adjusted(-1, -1, 1, 1).contains(x, y);
}

// Every test gets its own canvas and all-zero walls and marks, so nothing carries over between
// tests.
class MazeDrawingTest : public ::testing::Test {
protected:
    Canvas canvas{kSurfaceSize, kSurfaceSize};
    WallMap maze{};
    CellBytes marks{};
    const QImage& image() const { return canvas.Image(); }
};

TEST_F(MazeDrawingTest, EmptyMazeShowsOnlyPostsAndLabels) {
    DrawMaze(canvas, maze, marks, kStartUpGoals);
    // A post is 3 pixels wide and starts at each multiple of 15, so any x and y with a remainder
    // of 0 to 2 lie on one.
    auto onAPost = [](int x, int y) { return x % 15 <= 2 && y % 15 <= 2; };
    for (int i = 0; i <= 32; ++i) {
        for (int j = 0; j <= 32; ++j) {
            const int x = 15 * i + 1;
            const int y = 15 * j + 1;
            // The labels paint over these posts, so counting their red here would fail.
            if (UnderALabel(x, y)) continue;
            // A 3 x 3 red dot on every corner.
            EXPECT_EQ(CountPixels(image(), QRect(x - 1, y - 1, 3, 3), kRedPixel), 9)
                << x << "," << y;
        }
    }
    // Nothing red between the corners: no lines.
    for (int y = 0; y < kSurfaceSize; ++y) {
        for (int x = 0; x < kSurfaceSize; ++x) {
            if (!onAPost(x, y)) {
                // ASSERT stops at the first stray red pixel instead of reporting thousands.
                ASSERT_NE(PixelAt(image(), x, y), kRedPixel) << x << "," << y;
            }
        }
    }
    EXPECT_GT(CountPixels(image(), kStartLabel, kWhitePixel), 0);
    EXPECT_GT(CountPixels(image(), kGoalLabel, kWhitePixel), 0);
}

TEST_F(MazeDrawingTest, NewMazeDrawsOuterLinesAndTheStartCellsEastWall) {
    maze = scenarios::OpenMaze(32, 32).walls;
    DrawMaze(canvas, maze, marks, kStartUpGoals);
    for (int p = 0; p < kSurfaceSize; ++p) {
        // Columns 0 to 2 and 480 to 482 are the two outer lines, each 3 pixels wide. The same
        // bands are checked as rows for the top and bottom lines.
        for (const int band : {0, 1, 2, 480, 481, 482}) {
            if (!UnderALabel(band, p)) {
                EXPECT_EQ(PixelAt(image(), band, p), kRedPixel) << band << "," << p;
            }
            if (!UnderALabel(p, band)) {
                EXPECT_EQ(PixelAt(image(), p, band), kRedPixel) << p << "," << band;
            }
        }
    }
    // The short line between cells (0,0) and (1,0): X = 16 from Y = 481 up to 466.
    for (int y = 465; y <= 482; ++y) {
        EXPECT_EQ(CountPixels(image(), QRect(15, y, 3, 1), kRedPixel), 3) << y;
    }
    // (16, 463) lies just above the top post of the short line, and (18, 473) just right of it.
    // Both stay black, so the line goes no further.
    EXPECT_EQ(PixelAt(image(), 16, 463), kBlackPixel);
    EXPECT_EQ(PixelAt(image(), 18, 473), kBlackPixel);
    // The wall above the start cell is open: only its posts.
    EXPECT_EQ(PixelAt(image(), 8, 466), kBlackPixel);
    // This is the post at corner (2, 30), centred on (31, 451).
    EXPECT_EQ(CountPixels(image(), QRect(30, 450, 3, 3), kRedPixel), 9);
}

TEST_F(MazeDrawingTest, MarksDrawTheSameGreenDotForAnyNonZeroValue) {
    marks[CellIndex(3, 3)] = 255;
    marks[CellIndex(10, 20)] = 1;
    DrawMaze(canvas, maze, marks, kStartUpGoals);
    const int atThree = CountPixels(image(), QRect(45 + 1, 474 - 45 - 6, 14, 14), kGreenPixel);
    const int atTen = CountPixels(image(), QRect(150 + 1, 474 - 300 - 6, 14, 14), kGreenPixel);
    EXPECT_GT(atThree, 40);
    EXPECT_EQ(atThree, atTen);
    // Only two cells are marked, so the whole image holding twice one dot's green means the mark
    // values 255 and 1 draw the same dot and nothing else is green.
    EXPECT_EQ(CountPixels(image(), image().rect(), kGreenPixel), 2 * atThree);
}

TEST_F(MazeDrawingTest, GoalsOutsideTheGridAreLabelledWhereTheFormulaPutsThem) {
    DrawMaze(canvas, maze, marks, {-1, 1024, 528, 528});
    // Goal -1: gx 0, gy -1, a label at (7, 487), below the square and clipped away.
    // Goal 1024: gx 32, a label at (487, 472), right of it. Neither disturbs the maze.
    EXPECT_EQ(CountPixels(image(), QRect(470, 465, 13, 18), kWhitePixel), 0);
    EXPECT_GT(CountPixels(image(), kGoalLabel, kWhitePixel), 0);
}

TEST_F(MazeDrawingTest, StepNumbersBelow4095OnlyAreDrawn) {
    DrawMaze(canvas, maze, marks, kStartUpGoals);
    CellWords steps{};
    steps.fill(4095);
    steps[CellIndex(3, 3)] = 4094;
    steps[CellIndex(6, 6)] = -7;
    steps[CellIndex(9, 9)] = 4095;
    steps[CellIndex(12, 12)] = 70000;
    DrawStepNumbers(canvas, steps);
    // This is the 12 x 12 area inside a cell where its number goes. Cell (3,3) gives (48, 423).
    auto numberBox = [](int x, int y) { return QRect(15 * x + 3, 468 - 15 * y, 12, 12); };
    EXPECT_GT(CountPixels(image(), numberBox(3, 3), kWhitePixel), 0);
    EXPECT_GT(CountPixels(image(), numberBox(6, 6), kWhitePixel), 0);
    EXPECT_EQ(CountPixels(image(), numberBox(9, 9), kWhitePixel), 0);
    EXPECT_EQ(CountPixels(image(), numberBox(12, 12), kWhitePixel), 0);
    // Cell (20,5) still holds the fill value 4095.
    EXPECT_EQ(CountPixels(image(), numberBox(20, 5), kWhitePixel), 0);
}

TEST_F(MazeDrawingTest, RouteRunsFromCentreToCentreAndBendsAtTurns) {
    DrawMaze(canvas, maze, marks, kStartUpGoals);
    RouteCodes route{};
    // Travel order 0xC2, 0x81, 0x02, 0x82, stored last code first.
    route[4] = 0xC2;
    route[3] = 0x81;
    route[2] = 0x02;
    route[1] = 0x82;
    DrawRoute(canvas, route, 4, 0, North, true);
    // The blue path leaves the start cell's centre (8, 474) going North to (8, 429), the centre of
    // cell (0,3). It then turns East to (38, 429), the centre of cell (2,3), where the pen is
    // left.
    EXPECT_EQ(PixelAt(image(), 8, 470), kBluePixel);
    EXPECT_EQ(PixelAt(image(), 8, 440), kBluePixel);
    EXPECT_EQ(PixelAt(image(), 20, 429), kBluePixel);
    EXPECT_EQ(PixelAt(image(), 38, 429), kBluePixel);
    EXPECT_EQ(PixelAt(image(), 41, 429), kBlackPixel);
    EXPECT_EQ(PixelAt(image(), 20, 440), kBlackPixel);
    EXPECT_EQ(canvas.PenPos(), QPoint(38, 429));
}

TEST_F(MazeDrawingTest, RouteStartingWithATurnChangesHeadingFirst) {
    DrawMaze(canvas, maze, marks, kStartUpGoals);
    RouteCodes route{};
    route[2] = 0x44;  // U-turn at a visited cell
    route[1] = 0x81;
    DrawRoute(canvas, route, 2, 5, North, false);
    // Index 5 is cell (0,5), centred at (8, 399). The pen ends one cell South of it, at (8, 414),
    // and nothing is drawn North of that centre.
    EXPECT_EQ(PixelAt(image(), 8, 405), kWhitePixel);
    EXPECT_EQ(PixelAt(image(), 8, 395), kBlackPixel);
    EXPECT_EQ(canvas.PenPos(), QPoint(8, 414));
}

TEST_F(MazeDrawingTest, MouseOutlinePointsInItsHeadingAndStaysInsideTheCell) {
    DrawMaze(canvas, maze, marks, kStartUpGoals);
    const int cell = CellIndex(10, 10);
    const QRect interior(15 * 10 + 3, 469 - 150, 12, 12);
    // Heading 0 sets no direction bit, so nothing is drawn.
    DrawMouse(canvas, cell, 0);
    EXPECT_EQ(CountPixels(image(), image().rect(), kYellowPixel), 0);
    DrawMouse(canvas, cell, 0x33);  // the West bit is tested first
    const int west = CountPixels(image(), image().rect(), kYellowPixel);
    EXPECT_GT(west, 30);
    EXPECT_EQ(CountPixels(image(), interior, kYellowPixel), west);
    // The point, 5 pixels West of the centre (158, 324); the East side is flat.
    EXPECT_EQ(PixelAt(image(), 153, 324), kYellowPixel);
    // (153, 324) is the tip and (163, 324) lies on the flat East side. (153, 320), beside the tip,
    // stays black.
    EXPECT_EQ(PixelAt(image(), 163, 324), kYellowPixel);
    EXPECT_EQ(PixelAt(image(), 153, 320), kBlackPixel);
    DrawMouse(canvas, cell, North);
    // The West outline is not erased first, so drawing North only adds yellow.
    EXPECT_GT(CountPixels(image(), image().rect(), kYellowPixel), west);
}

}  // namespace
}  // namespace varnok
