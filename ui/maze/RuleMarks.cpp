/*
 * Draws magenta marks on a canvas for the listed cells: with posts, a filled square on the post at
 * each cell's South-West corner; otherwise a square outline inside each cell. Indices outside
 * 0..kCellCount-1 are skipped.
 */
#include "ui/maze/RuleMarks.h"

#include <QColor>

#include "core/MazeModel.h"
#include "ui/maze/Canvas.h"

namespace varnok {

namespace {

const QColor kMarkColour(255, 0, 255);

}  // namespace

void DrawRuleMarks(Canvas& canvas, const std::vector<int32_t>& cells, bool posts) {
    canvas.SetBrushColor(kMarkColour);
    canvas.SetPen(kMarkColour, 2);
    for (const int32_t cell : cells) {
        if (cell < 0 || cell >= kCellCount) continue;
        // Cell (x, y) spans X 15x + 1 .. 15x + 16 and Y 466 - 15y .. 481 - 15y.
        const int left = 15 * CellX(cell) + 1;
        // The maze's y grows upward and pixel y grows downward, so row 0 lies at the bottom of the
        // surface.
        const int bottom = 481 - 15 * CellY(cell);
        if (posts) {
            // The fill surrounds the corner point (left, bottom), which is where the post sits.
            canvas.FillRect(left - 3, bottom - 3, left + 4, bottom + 4);
            continue;
        }
        canvas.MoveTo(left + 4, bottom - 4);
        canvas.LineTo(left + 4, bottom - 11);
        canvas.LineTo(left + 11, bottom - 11);
        canvas.LineTo(left + 11, bottom - 4);
        canvas.LineTo(left + 4, bottom - 4);
    }
}

}  // namespace varnok
