#include "ui/program/MapErrorDrawing.h"

#include <QColor>
#include <array>

#include "program/MouseMapErrors.h"
#include "ui/maze/Canvas.h"

namespace varnok {

namespace {

// A false wall is the declared wall (red on black) with gaps cut into it, so it reads as dashed;
// a lighter red than a wall's own keeps the dashes apart from solid walls beside them.
const QColor kFalseWallColour(255, 90, 90);
const QColor kMissedWallColour(255, 140, 0);
const QColor kBackground(0, 0, 0);
constexpr int kPen = 3;
// Between its posts (the pen's round tip reaches a pixel past each end): two dashes with a gap.
constexpr int kPost = 3;
constexpr std::array<std::array<int, 2>, 2> kDashes{{{3, 5}, {10, 12}}};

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

}  // namespace

void DrawMapErrors(Canvas& canvas, const MouseMapErrors& errors) {
    canvas.SetPen(kMissedWallColour, kPen);
    for (const MouseEdge& edge : errors.missedWalls) DrawPart(canvas, LineOf(edge), 0, 15);
    for (const MouseEdge& edge : errors.falseWalls) {
        const EdgeLine line = LineOf(edge);
        canvas.SetPen(kBackground, kPen);
        DrawPart(canvas, line, kPost, 15 - kPost);
        canvas.SetPen(kFalseWallColour, kPen);
        for (const auto& [from, to] : kDashes) DrawPart(canvas, line, from, to);
    }
}

}  // namespace varnok
