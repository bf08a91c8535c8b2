#pragma once
// One wall toggle with the pointer as a step of a maze window's undo stack. It keeps the bytes
// the toggle changed, as they were and as they became, so undo gives the cells back exactly what
// they recorded (a wall that only one cell had comes back so) and redo makes the toggle again;
// both redraw the window as the edit did.

#include <QCoreApplication>
#include <QUndoCommand>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/MazeModel.h"

namespace varnok {

class WallEditCommand : public QUndoCommand {
    Q_DECLARE_TR_FUNCTIONS(WallEditCommand)

public:
    // maze holds the walls before the toggle, after the walls with it; push() onto a stack makes
    // the toggle through redo(). maze must outlive the command (the window owns both).
    WallEditCommand(WallMap& maze, const WallMap& after, std::function<void()> redraw);

    void undo() override;
    void redo() override;

private:
    struct Change {
        int cell;
        uint8_t before;
        uint8_t after;
    };

    WallMap& maze_;
    std::vector<Change> changes_;
    std::function<void()> redraw_;
};

}  // namespace varnok
