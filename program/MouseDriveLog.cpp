/*
 * Tallies each half step and heading change of the whole drive and records run steps in the
 * current path; KeepRunAsBest copies that path and picks which tally times the search.
 */
#include "MouseDriveLog.h"

namespace varnok {

void MouseDriveLog::StartRun() {
    current_ = DrivenPath{};
    runStart_ = tally_;
}

void MouseDriveLog::KeepRunAsBest(bool first) {
    best_ = current_;
    search_ = first ? tally_ : runStart_;
    hasBest_ = true;
}

void MouseDriveLog::HalfStep(MouseHeading heading, bool inRun) {
    const int eighths = static_cast<int>(heading);
    if (inRun) current_.AddHalfStep(eighths);
    if (IsDiagonal(heading))
        ++tally_.diagonalHalfSteps;
    else
        ++tally_.straightHalfSteps;
    if (hasLast_ && heading != last_) {
        // The clockwise difference is folded to the smaller angle: NW (7) to NE (1) gives
        // (1-7+8)%8 = 2 eighths, and 4 is a reversal.
        int turn = (eighths - static_cast<int>(last_) + 8) % 8;
        if (turn > 4) turn = 8 - turn;
        if (turn == 4)
            ++tally_.turnsBack;
        else
            tally_.turnEighths += turn;
    }
    hasLast_ = true;
    last_ = heading;
}

}  // namespace varnok
