#include "ui/program/MouseViewPainter.h"

#include <QColor>
#include <QString>

#include "ui/maze/Canvas.h"
#include "ui/program/MouseCellColor.h"

namespace varnok {

namespace {

// Between the wall lines of cell, 12 x 12 pixels, and one row more: the top row of the South
// wall line, which the mouse outline reaches.
QRect CellArea(int cell) {
    return {15 * CellX(cell) + 3, 468 - 15 * CellY(cell), 12, 13};
}

bool IsGoal(const MouseViewState& state, int cell) {
    for (const int32_t goal : state.goals) {
        if (goal == cell) return true;
    }
    return false;
}

}  // namespace

MouseViewState DeclaredView(const MouseProtocol& mouse, const GoalCells& goals) {
    MouseViewState state;
    state.walls = mouse.DeclaredWalls();
    state.marks = mouse.Visited();
    state.colors = mouse.Colors();
    state.texts = mouse.Texts();
    state.goals = goals;
    state.cell = mouse.Cell();
    state.heading = SideOf(mouse.Heading());
    return state;
}

MouseViewState TrueView(const WallMap& maze, const MouseProtocol& mouse, const GoalCells& goals) {
    MouseViewState state;
    state.walls = maze;
    state.marks = mouse.Visited();
    state.goals = goals;
    state.cell = mouse.Cell();
    state.heading = SideOf(mouse.Heading());
    return state;
}

void MouseViewPainter::PaintAll(Canvas& canvas, const MouseViewState& state) {
    DrawWalls(canvas, state.walls);
    for (int cell = 0; cell < kCellCount; ++cell) PaintInside(canvas, state, cell);
    DrawMouse(canvas, state.cell, state.heading);
}

// The inside of one cell: colour or black, the mark, the text, the S or G label (as plain
// letters: nothing here may reach past the cell, so cells can be painted in any order). The
// mouse outline reaches the top row of the South wall line, so that row is painted again too.
void MouseViewPainter::PaintInside(Canvas& canvas, const MouseViewState& state, int cell) {
    const QRect area = CellArea(cell);
    const int inside = area.top() + 12;  // the first row of the South wall line
    canvas.SetBrushColor(state.colors[cell] != 0
                             ? MouseCellColor(static_cast<char>(state.colors[cell]))
                             : MazeColors::Black);
    canvas.FillRect(area.left(), area.top(), area.right() + 1, inside);
    canvas.SetBrushColor(MazeColors::Black);
    canvas.FillRect(area.left(), inside, area.right() + 1, inside + 1);
    const int y = CellY(cell);
    const bool southWall =
        (state.walls[cell] & South) != 0 || (y > 0 && (state.walls[cell - 1] & North) != 0);
    if (southWall) {
        const int left = 15 * CellX(cell) + 1;
        const int bottom = 481 - 15 * y;
        canvas.SetPen(MazeColors::Red, 3);
        canvas.MoveTo(left + 15, bottom);
        canvas.LineTo(left, bottom);
    }
    if (state.marks[cell] != 0) {
        const QPoint centre(15 * CellX(cell) + 8, 474 - 15 * y);
        canvas.SetPen(MazeColors::Green, markWidth_);
        canvas.MoveTo(centre.x(), centre.y());
        canvas.LineTo(centre.x(), centre.y());
    }
    QString text = QString::fromLatin1(state.texts[cell]);
    if (text.isEmpty() && IsGoal(state, cell)) text = QStringLiteral("G");
    if (text.isEmpty() && cell == 0) text = QStringLiteral("S");
    if (!text.isEmpty()) {
        canvas.SetFont(MazeColors::White, 8);
        canvas.TextInRect(area.left(), area.top(), area.right() + 1, inside, text, 7);
    }
}

void MouseViewPainter::Paint(Canvas& canvas, const MouseViewState& state) {
    if (!shown_ || shown_->goals != state.goals) {
        PaintAll(canvas, state);
        shown_ = state;
        return;
    }
    const MouseViewState& shown = *shown_;
    // A wall taken away cannot be painted over: the whole maze is drawn again.
    for (int cell = 0; cell < kCellCount; ++cell) {
        if ((shown.walls[cell] & ~state.walls[cell]) != 0) {
            PaintAll(canvas, state);
            shown_ = state;
            return;
        }
    }
    canvas.SetPen(MazeColors::Red, 3);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const uint8_t added = state.walls[cell] & ~shown.walls[cell];
        if (added == 0) continue;
        const int left = 15 * CellX(cell) + 1;
        const int bottom = 481 - 15 * CellY(cell);
        const int right = left + 15;
        const int top = bottom - 15;
        const auto line = [&canvas](int x1, int y1, int x2, int y2) {
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x2, y2);
        };
        if ((added & West) != 0) line(left, bottom, left, top);
        if ((added & North) != 0) line(left, top, right, top);
        if ((added & East) != 0) line(right, top, right, bottom);
        if ((added & South) != 0) line(right, bottom, left, bottom);
    }
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (cell == shown.cell || cell == state.cell || state.marks[cell] != shown.marks[cell] ||
            state.colors[cell] != shown.colors[cell] || state.texts[cell] != shown.texts[cell]) {
            PaintInside(canvas, state, cell);
        }
    }
    DrawMouse(canvas, state.cell, state.heading);
    shown_ = state;
}

}  // namespace varnok
