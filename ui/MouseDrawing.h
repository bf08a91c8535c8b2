#pragma once
// What a mouse program declared, drawn the maze view's way: its walls in red, the cells it
// entered with green marks, its cell colours and texts, and the mouse. Only draws.

#include "run/MouseProtocol.h"
#include "ui/MazeDrawing.h"

class QColor;

namespace varnok {

// The colour of a protocol colour letter ("kbacgorwyBCAGRY"); black for any other byte.
QColor MouseCellColor(char letter);

// The whole picture of the program's view: declared walls, colours, visited marks, texts, the
// goal labels and the mouse where it stands.
void DrawMouseView(Canvas& canvas, const MouseProtocol& mouse, const GoalCells& goals);

// The true maze with the cells the mouse entered marked and the mouse where it stands.
void DrawTrueMazeWithMouse(Canvas& canvas, const WallMap& maze, const MouseProtocol& mouse,
                           const GoalCells& goals);

}  // namespace varnok
