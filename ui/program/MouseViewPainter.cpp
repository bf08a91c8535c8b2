#include "ui/program/MouseViewPainter.h"

#include <QColor>
#include <QString>
#include <array>
#include <vector>

#include "ui/maze/Canvas.h"
#include "ui/program/MouseCellColor.h"

namespace varnok {

namespace {

// Between the wall lines of cell, 12 x 12 pixels, and one row more: the top row of the South
// wall line, which the mouse outline reaches.
QRect CellArea(int cell) {
    return {15 * CellX(cell) + 3, 468 - 15 * CellY(cell), 12, 13};
}

// The pixel of a lattice point: cell centres as the maze drawing puts them, edge midpoints on the
// middle of the wall line.
QPoint LatticePixel(LatticePoint point) {
    return {(15 * point.x + 2) / 2, 482 - (15 * point.y + 2) / 2};
}

// The cells a mouse standing on point reaches into: its own cell at a centre, both cells beside
// an edge midpoint.
std::vector<int> CellsAt(LatticePoint point) {
    std::vector<int> cells;
    const auto add = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < kGridSize && y < kGridSize) cells.push_back(CellIndex(x, y));
    };
    if (point.x % 2 == 1 && point.y % 2 == 1) {
        add(point.x / 2, point.y / 2);
    } else if (point.x % 2 == 0 && point.y % 2 == 1) {
        add(point.x / 2 - 1, point.y / 2);
        add(point.x / 2, point.y / 2);
    } else if (point.x % 2 == 1 && point.y % 2 == 0) {
        add(point.x / 2, point.y / 2 - 1);
        add(point.x / 2, point.y / 2);
    }
    return cells;
}

bool Walled(const WallMap& walls, int x, int y, uint8_t side) {
    if (x < 0 || y < 0 || x >= kGridSize || y >= kGridSize) return false;
    if ((walls[CellIndex(x, y)] & side) != 0) return true;
    const int nx = x + SideDeltaX(side);
    const int ny = y + SideDeltaY(side);
    return nx >= 0 && ny >= 0 && nx < kGridSize && ny < kGridSize &&
           (walls[CellIndex(nx, ny)] & Reversed(side)) != 0;
}

// The outline of the mouse, 11 x 11 pixels around its point, its nose ahead; the straight ones
// are the maze drawing's own.
void DrawLatticeMouse(Canvas& canvas, LatticePoint point, MouseHeading heading) {
    using Outline = std::array<std::array<int, 2>, 5>;
    static constexpr std::array<Outline, 8> kOutlines{{
        {{{5, 5}, {5, 0}, {0, -5}, {-5, 0}, {-5, 5}}},   // N
        {{{0, 5}, {3, 2}, {4, -4}, {-2, -3}, {-5, 0}}},  // NE
        {{{-5, 5}, {0, 5}, {5, 0}, {0, -5}, {-5, -5}}},  // E
        {{{-5, 0}, {-2, 3}, {4, 4}, {3, -2}, {0, -5}}},  // SE
        {{{-5, -5}, {-5, 0}, {0, 5}, {5, 0}, {5, -5}}},  // S
        {{{0, -5}, {-3, -2}, {-4, 4}, {2, 3}, {5, 0}}},  // SW
        {{{5, -5}, {0, -5}, {-5, 0}, {0, 5}, {5, 5}}},   // W
        {{{5, 0}, {2, -3}, {-4, -4}, {-3, 2}, {0, 5}}},  // NW
    }};
    const Outline& outline = kOutlines[static_cast<size_t>(heading)];
    const QPoint at = LatticePixel(point);
    canvas.SetPen(MazeColors::Yellow, 2);
    canvas.MoveTo(at.x() + outline[0][0], at.y() + outline[0][1]);
    for (int v = 1; v <= 5; ++v) {
        const auto& vertex = outline[v % 5];
        canvas.LineTo(at.x() + vertex[0], at.y() + vertex[1]);
    }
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
    state.diagonals = mouse.Diagonals();
    state.position = mouse.Position();
    state.heading = mouse.Heading();
    return state;
}

MouseViewState TrueView(const WallMap& maze, const MouseProtocol& mouse, const GoalCells& goals) {
    MouseViewState state;
    state.walls = maze;
    state.marks = mouse.Visited();
    state.goals = goals;
    state.diagonals = mouse.Diagonals();
    state.position = mouse.Position();
    state.heading = mouse.Heading();
    return state;
}

void MouseViewPainter::PaintAll(Canvas& canvas, const MouseViewState& state) {
    DrawWalls(canvas, state.walls);
    for (int cell = 0; cell < kCellCount; ++cell) PaintInside(canvas, state, cell);
    DrawLatticeMouse(canvas, state.position, state.heading);
}

// The mouse on an edge midpoint covers the gap between the two cells' insides. A vertical gap
// reaches the top row of the post below it: the post and the walls that meet there are drawn
// again.
void MouseViewPainter::ClearEdgeGap(Canvas& canvas, const MouseViewState& state,
                                    LatticePoint edge) {
    const QPoint at = LatticePixel(edge);
    canvas.SetBrushColor(MazeColors::Black);
    if (edge.x % 2 == 0 && edge.y % 2 == 1) {
        canvas.FillRect(at.x() - 1, at.y() - 6, at.x() + 2, at.y() + 7);
        const int x = edge.x / 2;  // the cell East of the edge
        const int y = edge.y / 2;
        const int left = 15 * x + 1;
        const int bottom = 481 - 15 * y;
        canvas.SetPen(MazeColors::Red, 3);
        const auto line = [&canvas](int x1, int y1, int x2, int y2) {
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x2, y2);
        };
        if (Walled(state.walls, x, y, West) || Walled(state.walls, x - 1, y, East)) {
            line(left, bottom, left, bottom - 15);
        }
        if (Walled(state.walls, x, y - 1, West) || Walled(state.walls, x - 1, y - 1, East)) {
            line(left, bottom + 15, left, bottom);
        }
        if (Walled(state.walls, x - 1, y, South)) line(left, bottom, left - 15, bottom);
        if (Walled(state.walls, x, y, South)) line(left + 15, bottom, left, bottom);
        line(left, bottom, left, bottom);  // the post, drawn whatever meets it
    } else if (edge.x % 2 == 1 && edge.y % 2 == 0) {
        // Rows 2 and 3 of the wall line; the row above belongs to the upper cell's inside, whose
        // repaint draws this wall again when there is one.
        canvas.FillRect(at.x() - 5, at.y(), at.x() + 7, at.y() + 2);
    }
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
    const QPoint centre(15 * CellX(cell) + 8, 474 - 15 * y);
    if (state.marks[cell] != 0) {
        canvas.SetPen(MazeColors::Green, markWidth_);
        canvas.MoveTo(centre.x(), centre.y());
        canvas.LineTo(centre.x(), centre.y());
    }
    if (const uint8_t corners = state.diagonals[cell]; corners != 0) {
        // Each diagonal half step as its line between two edge midpoints, kept inside the cell.
        static constexpr std::array<std::array<int, 4>, 4> kCuts{{
            {2, -5, 6, -1},    // North-East
            {6, 1, 2, 5},      // South-East
            {-2, 5, -5, 2},    // South-West
            {-5, -2, -2, -5},  // North-West
        }};
        canvas.SetPen(MazeColors::Yellow, 1);
        for (size_t corner = 0; corner < kCuts.size(); ++corner) {
            if ((corners & (1u << corner)) == 0) continue;
            const auto& cut = kCuts[corner];
            canvas.MoveTo(centre.x() + cut[0], centre.y() + cut[1]);
            canvas.LineTo(centre.x() + cut[2], centre.y() + cut[3]);
        }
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
    ClearEdgeGap(canvas, state, shown.position);
    CellBytes touched{};
    for (const LatticePoint point : {shown.position, state.position}) {
        for (const int cell : CellsAt(point)) touched[cell] = 1;
    }
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (touched[cell] != 0 || state.marks[cell] != shown.marks[cell] ||
            state.diagonals[cell] != shown.diagonals[cell] ||
            state.colors[cell] != shown.colors[cell] || state.texts[cell] != shown.texts[cell]) {
            PaintInside(canvas, state, cell);
        }
    }
    DrawLatticeMouse(canvas, state.position, state.heading);
    shown_ = state;
}

}  // namespace varnok
