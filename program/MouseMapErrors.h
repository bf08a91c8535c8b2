#pragma once
// Where a program's map disagrees with the true maze. Judged are the edges between two cells
// inside the maze (not the frame) that are a side of a cell the mouse visited; declared is the
// program's state after all its setWall and clearWall (a wall declared from either cell counts).
// An error is a declared wall that is not there, or a true wall that is not declared.

#include <cstdint>
#include <optional>
#include <vector>

#include "MouseProtocol.h"
#include "MouseWallLedger.h"

namespace varnok {

struct MouseMapErrors {
    std::vector<MouseEdge> falseWalls;   // declared, not in the maze
    std::vector<MouseEdge> missedWalls;  // in the maze, not declared
    // The first command after which a judged edge held a false wall (one later cleared
    // included); nullopt when none ever did.
    std::optional<int64_t> firstStep;

    size_t Count() const { return falseWalls.size() + missedWalls.size(); }
};

// The errors of the program behind mouse against trueMaze; nullopt when it declared no wall at
// all (no setWall), so there is no map to judge.
std::optional<MouseMapErrors> JudgeMapErrors(const MouseProtocol& mouse, const WallMap& trueMaze);

}  // namespace varnok
