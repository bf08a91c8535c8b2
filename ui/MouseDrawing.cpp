#include "ui/MouseDrawing.h"

#include <QColor>
#include <QString>

#include "ui/Canvas.h"

namespace varnok {

namespace {

// The inside of a cell between its wall lines, 12 x 12 pixels.
QRect CellInside(int cell) {
    const int x = CellX(cell);
    const int y = CellY(cell);
    return {15 * x + 3, 468 - 15 * y, 12, 12};
}

}  // namespace

QColor MouseCellColor(char letter) {
    switch (letter) {
        case 'k': return {0, 0, 0};
        case 'b': return {0, 0, 255};
        case 'a': return {128, 128, 128};
        case 'c': return {0, 255, 255};
        case 'g': return {0, 255, 0};
        case 'o': return {255, 165, 0};
        case 'r': return {255, 0, 0};
        case 'w': return {255, 255, 255};
        case 'y': return {255, 255, 0};
        case 'B': return {0, 0, 139};
        case 'C': return {0, 139, 139};
        case 'A': return {64, 64, 64};
        case 'G': return {0, 100, 0};
        case 'R': return {139, 0, 0};
        case 'Y': return {139, 139, 0};
        default: return {0, 0, 0};
    }
}

void DrawMouseView(Canvas& canvas, const MouseProtocol& mouse, const GoalCells& goals) {
    // Marks are drawn after the colours, so they go into DrawMaze empty.
    static const CellBytes kNoMarks{};
    DrawMaze(canvas, mouse.DeclaredWalls(), kNoMarks, goals);
    const CellBytes& colors = mouse.Colors();
    const CellBytes& visited = mouse.Visited();
    const auto& texts = mouse.Texts();
    for (int cell = 0; cell < kCellCount; ++cell) {
        const QRect inside = CellInside(cell);
        if (colors[cell] != 0) {
            canvas.SetBrushColor(MouseCellColor(static_cast<char>(colors[cell])));
            canvas.FillRect(inside.left(), inside.top(), inside.right() + 1, inside.bottom() + 1);
        }
        if (visited[cell] != 0) {
            canvas.SetPen(QColor(0, 128, 0), 4);
            canvas.MoveTo(inside.center().x(), inside.center().y());
            canvas.LineTo(inside.center().x(), inside.center().y());
        }
    }
    canvas.SetFont(QColor(255, 255, 255), 8);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (texts[cell].empty()) continue;
        const QRect inside = CellInside(cell);
        canvas.TextInRect(inside.left() - 1, inside.top(), inside.right() + 2, inside.bottom() + 1,
                          QString::fromLatin1(texts[cell]), 7);
    }
    DrawMouse(canvas, mouse.Cell(), mouse.Heading());
}

void DrawTrueMazeWithMouse(Canvas& canvas, const WallMap& maze, const MouseProtocol& mouse,
                           const GoalCells& goals) {
    DrawMaze(canvas, maze, mouse.Visited(), goals);
    DrawMouse(canvas, mouse.Cell(), mouse.Heading());
}

}  // namespace varnok
