#include "ui/run/FastRouteDrawing.h"

#include <QColor>
#include <cmath>

#include "core/FastRunPlan.h"
#include "ui/maze/Canvas.h"

namespace varnok {

namespace {

// Distinct from the blue final route and the white legs underneath.
const QColor kFastRouteColour(255, 140, 0);

// Cell (x, y) spans X 15x + 1 .. 15x + 16 and Y 466 - 15y .. 481 - 15y: half a cell is 7.5
// pixels from the lower-left corner of cell (0, 0).
int PixelX(double halfCellsX) {
    return static_cast<int>(std::lround(1 + 7.5 * halfCellsX));
}
int PixelY(double halfCellsY) {
    return static_cast<int>(std::lround(481 - 7.5 * halfCellsY));
}

}  // namespace

void DrawFastRoute(Canvas& canvas, const FastRunPlan& plan) {
    if (plan.path.size() < 2) return;
    canvas.SetPen(kFastRouteColour, 2);
    canvas.MoveTo(PixelX(plan.path.front().x), PixelY(plan.path.front().y));
    for (size_t i = 1; i < plan.path.size(); ++i) {
        canvas.LineTo(PixelX(plan.path[i].x), PixelY(plan.path[i].y));
    }
}

}  // namespace varnok
