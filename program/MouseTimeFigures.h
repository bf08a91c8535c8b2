#pragma once
// The time figures of a program's run, by the rules of the built-in mouse's (FastRunFigures):
// the fast run over the passages it verified (both cells visited, no wall between in the true
// maze), orthogonal and with diagonals; its own drive at search speed; and, of its own, its best
// run timed as it drove it (DrivenRunTime).

#include <optional>

#include "MouseProtocol.h"
#include "core/FastRunGraph.h"
#include "core/MouseProfile.h"
#include "run/FastRunFigures.h"

namespace varnok {

struct MouseTimeFigures {
    FastRunFigures fastRun;              // search: its drive before its best run (MouseDriveLog.h)
    std::optional<double> bestRunDrive;  // seconds; nullopt while no run has reached a goal
};

// What the planner may use of a program's run: the cells it visited and the true walls.
FastRunKnowledge MouseKnowledge(const MouseProtocol& mouse, const WallMap& trueMaze);

// No figures for a profile that ProfileProblem rejects.
MouseTimeFigures EstimateMouseTimes(const MouseProtocol& mouse, const WallMap& trueMaze,
                                    const MouseProfile& profile);

}  // namespace varnok
