#pragma once
// Keeps a maze window's picture of a mouse program's run up to date by drawing only what
// changed since the last frame: the cells (and the gap between two cells) the mouse left and
// entered, new marks, diagonal path lines, colours and texts, walls that appeared. Anything else (a
// wall taken away, the walls edited by the user, other goals) redraws the whole maze. The result is
// the picture a full redraw gives.

#include <array>
#include <optional>
#include <string>

#include "program/MouseProtocol.h"
#include "ui/maze/MazeDrawing.h"

namespace varnok {

// What one window shows of a run.
struct MouseViewState {
    WallMap walls{};
    CellBytes marks{};
    CellBytes colors{};  // protocol colour letters, 0 for none
    std::array<std::string, kCellCount> texts{};
    GoalCells goals{};
    CellBytes diagonals{};  // the corners cut by diagonal half steps (MouseLattice.h CutCorner)
    LatticePoint position = kStartCentre;
    MouseHeading heading = MouseHeading::N;
};

// The info window's view: what the program declared.
MouseViewState DeclaredView(const MouseProtocol& mouse, const GoalCells& goals);
// The true maze's view: its walls, the cells visited, the diagonal path, the mouse.
MouseViewState TrueView(const WallMap& maze, const MouseProtocol& mouse, const GoalCells& goals);

class MouseViewPainter {
public:
    // markWidth: the pen of a visited mark (the maze view's own marks are 8 wide; over cell
    // colours a smaller one leaves the colour visible).
    explicit MouseViewPainter(int markWidth) : markWidth_(markWidth) {}

    // Draws state on canvas; the first time, and whenever it cannot be done by parts, whole.
    void Paint(Canvas& canvas, const MouseViewState& state);
    // The next Paint draws everything.
    void Forget() { shown_.reset(); }

private:
    void PaintAll(Canvas& canvas, const MouseViewState& state);
    void PaintInside(Canvas& canvas, const MouseViewState& state, int cell);
    void ClearEdgeGap(Canvas& canvas, const MouseViewState& state, LatticePoint edge);

    int markWidth_;
    std::optional<MouseViewState> shown_;
};

}  // namespace varnok
