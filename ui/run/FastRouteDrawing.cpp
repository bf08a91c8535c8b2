#include "ui/run/FastRouteDrawing.h"

#include <QColor>
#include <algorithm>
#include <cmath>

#include "core/FastRunPath.h"
#include "core/FastRunPlan.h"
#include "ui/maze/Canvas.h"

namespace varnok {

namespace {

// Distinct from the blue final route and the white legs underneath.
const QColor kFastRouteColour(255, 140, 0);

// Half a cell is 7.5 pixels.
constexpr double kPixelsPerHalfCell = 7.5;
// Arcs are drawn as chords about this long, short enough to look round at the pen's width.
constexpr double kChordPixels = 2.0;

void LineTo(Canvas& canvas, const PathPose& pose, double pitch) {
    const QPointF p = SurfacePoint(pose.x, pose.y, pitch);
    canvas.LineTo(int(std::lround(p.x())), int(std::lround(p.y())));
}

}  // namespace

QPointF SurfacePoint(double x, double y, double pitch) {
    // Cell (x, y) spans X 15x + 1 .. 15x + 16 and Y 466 - 15y .. 481 - 15y.
    const double perMetre = kPixelsPerHalfCell / (pitch / 2);
    return {1 + x * perMetre, 481 - y * perMetre};
}

void DrawFastRoute(Canvas& canvas, const FastRunPath& path, double pitch) {
    const std::vector<PathPiece>& pieces = path.Pieces();
    if (path.Length() <= 0) return;
    canvas.SetPen(kFastRouteColour, 2);
    const QPointF start = SurfacePoint(pieces.front().start.x, pieces.front().start.y, pitch);
    canvas.MoveTo(int(std::lround(start.x())), int(std::lround(start.y())));
    const double perMetre = kPixelsPerHalfCell / (pitch / 2);
    for (const PathPiece& piece : pieces) {
        if (piece.arc) {
            const int chords = std::max(2, int(std::ceil(piece.length * perMetre / kChordPixels)));
            for (int i = 1; i < chords; ++i)
                LineTo(canvas, piece.At(piece.length * i / chords), pitch);
        }
        LineTo(canvas, piece.End(), pitch);
    }
}

void DrawFastRoute(Canvas& canvas, const FastRunPlan& plan, const MouseProfile& profile) {
    DrawFastRoute(canvas, FastRunPath(plan, profile), profile.pitch);
}

}  // namespace varnok
