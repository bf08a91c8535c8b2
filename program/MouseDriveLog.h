#pragma once
// What a program's mouse drove, as the time model needs it: the path of the run under way and of
// its best run (half steps by heading, from the start cell's centre), and the tally of the whole
// drive for the search's time. Fed by MouseProtocol half step by half step; a turn is the change
// of heading between two half steps, so turns in place that cancel out are no turn.

#include "MouseLattice.h"
#include "core/DrivenRunTime.h"

namespace varnok {

class MouseDriveLog {
public:
    // A run starts: the mouse leaves the start cell's centre.
    void StartRun();
    // One half step along heading, from where the last one ended; inRun: a run is under way
    // (the step counts for its path).
    void HalfStep(MouseHeading heading, bool inRun);
    // The run under way became the best run; first: no run had reached a goal before.
    void KeepRunAsBest(bool first);
    // ackReset put the mouse back on the start cell: the next half step follows no turn.
    void Teleported() { hasLast_ = false; }

    const DrivenPath& BestRun() const { return best_; }
    const DrivenTally& SearchTally() const { return hasBest_ ? search_ : tally_; }

private:
    DrivenPath current_;
    DrivenPath best_;
    DrivenTally tally_;     // all the program drove
    DrivenTally runStart_;  // tally_ when the run under way started
    DrivenTally search_;
    bool hasBest_ = false;
    bool hasLast_ = false;
    MouseHeading last_ = MouseHeading::N;
};

}  // namespace varnok
