#pragma once
// The maze drawing of a window (walls, marks, labels) kept as a picture of its own, beneath
// whatever is drawn over it (routes, the mouse). A new drawing that only adds walls and marks
// is made by parts from the last one; the window's canvas then takes the picture, comparing only
// what was drawn on either since it last did, and repaints only where it differs. The pixels are
// always the ones DrawMaze gives.

#include "ui/maze/Canvas.h"
#include "ui/maze/MazeDrawing.h"

namespace varnok {

class MazeBackdrop {
public:
    MazeBackdrop();

    // Makes canvas show DrawMaze(walls, marks, goals), with the drawing tools as DrawMaze leaves
    // them.
    void Draw(Canvas& canvas, const WallMap& walls, const CellBytes& marks, const GoalCells& goals);

private:
    void Update(const WallMap& walls, const CellBytes& marks, const GoalCells& goals);
    bool CanAddTo(const WallMap& walls, const CellBytes& marks, const GoalCells& goals) const;

    Canvas picture_;
    bool drawn_ = false;
    uint64_t shown_ = 0;  // the canvas's showing of the picture, as Canvas::ShowPicture marks it
    WallMap walls_{};
    CellBytes marks_{};
    GoalCells goals_{};
};

}  // namespace varnok
