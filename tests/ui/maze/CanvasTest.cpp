#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/ui/PixelProbe.h"
#include "ui/maze/Canvas.h"

namespace varnok {
namespace {

using namespace varnok::testing;

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() {
        canvas.SetBrushColor(Qt::black);
        canvas.FillRect(0, 0, 40, 40);
    }
    Canvas canvas{40, 40};
};

TEST_F(CanvasTest, FillRectLeavesRightAndBottomEdgesOut) {
    canvas.SetBrushColor(Qt::white);
    canvas.FillRect(2, 3, 6, 8);
    EXPECT_EQ(CountPixels(canvas.Image(), QRect(0, 0, 40, 40), kWhitePixel), 4 * 5);
    EXPECT_EQ(PixelAt(canvas.Image(), 5, 7), kWhitePixel);
    EXPECT_EQ(PixelAt(canvas.Image(), 6, 7), kBlackPixel);
    EXPECT_EQ(PixelAt(canvas.Image(), 5, 8), kBlackPixel);
}

TEST_F(CanvasTest, WideLineHasRoundEndsReachingHalfThePenPastItsPoints) {
    canvas.SetPen(Qt::red, 3);
    canvas.MoveTo(10, 30);
    canvas.LineTo(10, 15);
    // x 9..11, y 14..31: the line and one pixel of round end at each point.
    EXPECT_EQ(CountPixels(canvas.Image(), QRect(0, 0, 40, 40), kRedPixel), 3 * 18);
    EXPECT_EQ(CountPixels(canvas.Image(), QRect(9, 14, 3, 18), kRedPixel), 3 * 18);
    EXPECT_EQ(canvas.PenPos(), QPoint(10, 15));
}

TEST_F(CanvasTest, ZeroLengthLineLeavesADotAsWideAsThePen) {
    canvas.SetPen(Qt::red, 3);
    canvas.MoveTo(5, 5);
    canvas.LineTo(5, 5);
    EXPECT_EQ(CountPixels(canvas.Image(), QRect(4, 4, 3, 3), kRedPixel), 9);
    EXPECT_EQ(CountPixels(canvas.Image(), QRect(0, 0, 40, 40), kRedPixel), 9);

    canvas.SetPen(QColor(0, 128, 0), 8);
    canvas.MoveTo(20, 20);
    canvas.LineTo(20, 20);
    const QImage& image = canvas.Image();
    // 8 pixels across through its middle, rounded at the corners.
    EXPECT_EQ(CountPixels(image, QRect(0, 20, 40, 1), kGreenPixel), 8);
    EXPECT_EQ(CountPixels(image, QRect(20, 0, 1, 40), kGreenPixel), 8);
    EXPECT_EQ(PixelAt(image, 17, 17), kBlackPixel);
}

TEST_F(CanvasTest, TextStandsOnABoxOfTheBrushColour) {
    canvas.SetBrushColor(Qt::blue);
    canvas.SetFont(Qt::white, 8);
    canvas.TextOut(4, 4, QStringLiteral("8"));
    const QImage& image = canvas.Image();
    // The box starts at the text point; the glyph is drawn white inside it, unsmoothed.
    EXPECT_EQ(PixelAt(image, 4, 4), kBluePixel);
    EXPECT_EQ(PixelAt(image, 3, 3), kBlackPixel);
    const QRect box(4, 4, 12, 16);
    EXPECT_GT(CountPixels(image, box, kWhitePixel), 5);
    EXPECT_EQ(CountPixels(image, box, kWhitePixel) + CountPixels(image, box, kBluePixel) +
                  CountPixels(image, box, kBlackPixel),
              box.width() * box.height());
}

// Draws `count` random things on the canvas: fills, lines of every width running any way (also
// off the edges), boxed texts and texts in a rectangle.
void Scribble(Canvas& canvas, std::mt19937& random, int count) {
    const auto coordinate = [&random] { return static_cast<int>(random() % 140) - 10; };
    const QColor colours[] = {Qt::red, Qt::blue, Qt::white, Qt::black, QColor(0, 128, 0)};
    for (int i = 0; i < count; ++i) {
        const QColor colour = colours[random() % 5];
        switch (random() % 4) {
            case 0:
                canvas.SetBrushColor(colour);
                canvas.FillRect(coordinate(), coordinate(), coordinate(), coordinate());
                break;
            case 1:
                canvas.SetPen(colour, 1 + static_cast<int>(random() % 5));
                canvas.MoveTo(coordinate(), coordinate());
                canvas.LineTo(coordinate(), coordinate());
                break;
            case 2:
                canvas.SetBrushColor(colour);
                canvas.SetFont(colours[random() % 5], 8);
                canvas.TextOut(coordinate(), coordinate(), QStringLiteral("%1").arg(random() % 999));
                break;
            default: {
                const int x = coordinate();
                const int y = coordinate();
                canvas.SetFont(colour, 8);
                canvas.TextInRect(x, y, x + 20, y + 12, QStringLiteral("S"), 10);
            }
        }
    }
}

// The part of after that differs from before, as one rectangle (empty when none does).
QRect Differences(const QImage& before, const QImage& after) {
    QRect differs;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) differs |= QRect(x, y, 1, 1);
        }
    }
    return differs;
}

// A window over a picture, as a run draws it frame by frame: the window draws over the picture
// it shows, the picture gains parts, and the window shows it again comparing only the
// rectangles drawn on either side. It must end with the picture's pixels and repaint exactly
// the part that differed; after another picture it compares everything.
TEST(CanvasShowing, ComparingOnlyTheRectanglesDrawnOnGivesThePictureAndRepaintsWhatChanged) {
    std::mt19937 random(11);
    Canvas picture(120, 120);
    Canvas window(120, 120);
    Canvas other(120, 120);
    uint64_t shown = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const std::string where = "frame " + std::to_string(frame);
        // Some frames draw a great deal: more rectangles than are kept apart.
        Scribble(picture, random, frame % 10 == 3 ? 150 : static_cast<int>(random() % 4));
        Scribble(window, random, frame % 10 == 5 ? 150 : static_cast<int>(random() % 6));
        if (frame % 15 == 7) window.ShowPicture(other.Image());  // another picture between
        const QImage before = window.Image().copy();
        window.TakeDirtyRect();
        shown = window.ShowPicture(picture.Image(), shown, picture.TakeDrawnRects());
        ASSERT_EQ(window.Image(), picture.Image()) << where;
        EXPECT_EQ(window.TakeDirtyRect(), Differences(before, picture.Image())) << where;
        EXPECT_NE(shown, 0u);
    }
    // Shown again with nothing drawn: nothing to repaint.
    EXPECT_NE(window.ShowPicture(picture.Image(), shown, picture.TakeDrawnRects()), shown);
    EXPECT_TRUE(window.TakeDirtyRect().isEmpty());
}

}  // namespace
}  // namespace varnok
