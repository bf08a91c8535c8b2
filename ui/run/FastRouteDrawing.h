#pragma once
// The time-optimal fast run drawn over a maze window: an orange polyline through the lattice
// points of its moves (diagonals cut across the cells' corners, turns through their corners). It
// stays on the surface until the next DrawMaze.

namespace varnok {

class Canvas;
struct FastRunPlan;

void DrawFastRoute(Canvas& canvas, const FastRunPlan& plan);

}  // namespace varnok
