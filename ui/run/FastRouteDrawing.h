#pragma once
// The time-optimal fast run drawn over a maze window in orange, as the mouse drives it: straights
// and diagonals as lines, each turn as the arcs of its radius in the mouse's profile with the
// straight pieces around them. It stays on the surface until the next DrawMaze.

#include <QPointF>

namespace varnok {

class Canvas;
class FastRunPath;
struct FastRunPlan;
struct MouseProfile;

void DrawFastRoute(Canvas& canvas, const FastRunPlan& plan, const MouseProfile& profile);
void DrawFastRoute(Canvas& canvas, const FastRunPath& path, double pitch);

// A point of the path (metres from the maze's South-West corner) on the maze surface, in pixels
// (not rounded).
QPointF SurfacePoint(double x, double y, double pitch);

}  // namespace varnok
