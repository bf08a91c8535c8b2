#include "ui/maze/MazeBackdrop.h"

#include <algorithm>

namespace varnok {

namespace {
// A side is walled when either nibble of the wall byte has its bit.
uint8_t WalledSides(uint8_t wallByte) {
    return (wallByte | (wallByte >> 4)) & 0x0F;
}
}  // namespace

MazeBackdrop::MazeBackdrop() : picture_(kSurfaceSize, kSurfaceSize) {}

void MazeBackdrop::Draw(Canvas& canvas, const WallMap& walls, const CellBytes& marks,
                        const GoalCells& goals) {
    Update(walls, marks, goals);
    shown_ = canvas.ShowPicture(picture_.Image(), shown_, picture_.TakeDrawnRects());
    LeaveToolsAsDrawMaze(canvas, marks);
}

// Only additions can be drawn over the last picture: a wall or a mark taken away would leave
// its pixels behind.
bool MazeBackdrop::CanAddTo(const WallMap& walls, const CellBytes& marks,
                            const GoalCells& goals) const {
    if (!drawn_ || goals != goals_) return false;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if ((WalledSides(walls_[cell]) & ~WalledSides(walls[cell])) != 0) return false;
        if (marks_[cell] != 0 && marks[cell] == 0) return false;
    }
    return true;
}

void MazeBackdrop::Update(const WallMap& walls, const CellBytes& marks, const GoalCells& goals) {
    if (!CanAddTo(walls, marks, goals)) {
        DrawMaze(picture_, walls, marks, goals);
    } else {
        // The labels lie over walls and marks; they are drawn again when something new comes
        // near them, so that they stay on top.
        const std::vector<QRect> labels = LabelReach(goals);
        bool nearLabel = false;
        const auto drawn = [&] {
            const QRect rect = picture_.TakeDirtyRect();
            nearLabel = nearLabel || std::any_of(labels.begin(), labels.end(), [&](const QRect& r) {
                            return r.intersects(rect);
                        });
        };
        for (int cell = 0; cell < kCellCount; ++cell) {
            const uint8_t added = WalledSides(walls[cell]) & ~WalledSides(walls_[cell]);
            const bool marked = marks_[cell] == 0 && marks[cell] != 0;
            if (added == 0 && !marked) continue;  // most cells, every frame
            for (const uint8_t side : {West, North, East, South}) {
                if ((added & side & 0x0F) == 0) continue;
                DrawWallSide(picture_, cell, side);
                drawn();
            }
            if (marked) {
                DrawMark(picture_, cell);
                drawn();
            }
        }
        if (nearLabel) DrawLabels(picture_, goals);
    }
    picture_.TakeDirtyRect();
    drawn_ = true;
    walls_ = walls;
    marks_ = marks;
    goals_ = goals;
}

}  // namespace varnok
