#include <gtest/gtest.h>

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

}  // namespace
}  // namespace varnok
