/*
 * An undoable wall edit. It keeps only the cells whose walls differ and writes their old or new
 * values back into the shared maze, then redraws.
 */
#include "ui/maze/WallEditCommand.h"

namespace varnok {

WallEditCommand::WallEditCommand(WallMap& maze, const WallMap& after, std::function<void()> redraw)
    : maze_(maze), redraw_(std::move(redraw)) {
    setText(tr("壁の変更"));
    for (int cell = 0; cell < kCellCount; ++cell) {
        // The maze still holds the old walls here; the new ones are applied by redo.
        if (maze[cell] != after[cell]) changes_.push_back({cell, maze[cell], after[cell]});
    }
}

void WallEditCommand::undo() {
    for (const Change& change : changes_) maze_[change.cell] = change.before;
    redraw_();
}

void WallEditCommand::redo() {
    for (const Change& change : changes_) maze_[change.cell] = change.after;
    redraw_();
}

}  // namespace varnok
