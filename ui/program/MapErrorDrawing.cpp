#include "ui/program/MapErrorDrawing.h"

#include <QColor>
#include <array>

#include "program/MouseMapErrors.h"
#include "ui/maze/Canvas.h"

namespace varnok {

namespace {

// Magenta is no wall's, course's, mark's or cell colour of the info window, so a cross in it
// cannot be read as a wall; orange beside the red walls reads as a wall that should be there.
const QColor kFalseWallColour(255, 0, 255);
const QColor kMissedWallColour(255, 140, 0);
const QColor kBackground(0, 0, 0);
constexpr int kPen = 3;
constexpr int kCrossPen = 2;
constexpr int kCrossArm = 4;  // pixels from the edge's midpoint each way
// Between its posts (the pen's round tip reaches a pixel past each end).
constexpr int kPost = 3;

// Cell (x, y) spans X 15x + 1 .. 15x + 16 and Y 466 - 15y .. 481 - 15y; its North edge lies on
// row 466 - 15y, its East edge on column 15x + 16.
struct EdgeLine {
    int x1, y1, x2, y2;
};

EdgeLine LineOf(const MouseEdge& edge) {
    const int x = CellX(edge.cell);
    const int y = CellY(edge.cell);
    if (edge.side == North) return {15 * x + 1, 466 - 15 * y, 15 * x + 16, 466 - 15 * y};
    return {15 * x + 16, 466 - 15 * y, 15 * x + 16, 481 - 15 * y};
}

// Draws the part from..to (pixels from the edge's first end) of an edge.
void DrawPart(Canvas& canvas, const EdgeLine& line, int from, int to) {
    if (line.y1 == line.y2) {
        canvas.MoveTo(line.x1 + from, line.y1);
        canvas.LineTo(line.x1 + to, line.y1);
    } else {
        canvas.MoveTo(line.x1, line.y1 + from);
        canvas.LineTo(line.x1, line.y1 + to);
    }
}

void DrawMissedWall(Canvas& canvas, const EdgeLine& line) {
    canvas.SetPen(kMissedWallColour, kPen);
    DrawPart(canvas, line, 0, 15);
}

void DrawFalseWall(Canvas& canvas, const EdgeLine& line) {
    canvas.SetPen(kBackground, kPen);
    DrawPart(canvas, line, kPost, 15 - kPost);
    const int midX = (line.x1 + line.x2) / 2;
    const int midY = (line.y1 + line.y2) / 2;
    canvas.SetPen(kFalseWallColour, kCrossPen);
    canvas.MoveTo(midX - kCrossArm, midY - kCrossArm);
    canvas.LineTo(midX + kCrossArm, midY + kCrossArm);
    canvas.MoveTo(midX - kCrossArm, midY + kCrossArm);
    canvas.LineTo(midX + kCrossArm, midY - kCrossArm);
}

}  // namespace

void DrawMapErrors(Canvas& canvas, const MouseMapErrors& errors) {
    for (const MouseEdge& edge : errors.missedWalls) DrawMissedWall(canvas, LineOf(edge));
    for (const MouseEdge& edge : errors.falseWalls) DrawFalseWall(canvas, LineOf(edge));
}

QPixmap MapErrorSwatch(MapErrorKind kind) {
    // One edge between its posts on the black ground, as in the window, shown twice as large.
    constexpr int kWidth = 19;
    constexpr int kHeight = 13;
    Canvas canvas(kWidth, kHeight);
    canvas.SetBrushColor(kBackground);
    canvas.FillRect(0, 0, kWidth, kHeight);
    const EdgeLine line{2, kHeight / 2, 17, kHeight / 2};
    if (kind == MapErrorKind::FalseWall) {
        DrawFalseWall(canvas, line);
    } else {
        DrawMissedWall(canvas, line);
    }
    return QPixmap::fromImage(canvas.Image().scaled(2 * kWidth, 2 * kHeight));
}

}  // namespace varnok
