#pragma once
// Where a program's map disagrees with the true maze, judged by what the program could know.
// Judged are the edges between two cells inside the maze (not the frame). A false wall is a
// declared wall that is not there, on a side of a cell the mouse visited; a missed wall is a true
// wall that one of the program's wall questions revealed (the first wall a `true` answer met)
// and that the program does not declare. Declared is the program's state after its setWall and
// clearWall (a wall declared from either cell counts). A wall the program never asked about is
// no error: a correct mouse that stops in the goal before reading its far walls scores 0.

#include <cstdint>
#include <optional>
#include <vector>

#include "MouseProtocol.h"
#include "MouseWallLedger.h"

namespace varnok {

struct MouseMapErrors {
    std::vector<MouseEdge> falseWalls;   // declared, not in the maze
    std::vector<MouseEdge> missedWalls;  // revealed by a wall question, in the maze, not declared
    // The first command after which a judged edge held a false wall (one later cleared
    // included); nullopt when none ever did.
    std::optional<int64_t> firstStep;

    size_t Count() const { return falseWalls.size() + missedWalls.size(); }
};

// A run's map as of one command: what it had declared and visited by then, and its ledger,
// read as of that command.
struct MouseMapAsOf {
    const MouseMaze& maze;
    const WallMap& declared;
    const CellBytes& visited;
    const MouseWallLedger& ledger;
    int64_t command = MouseWallLedger::kLastCommand;
};

// The errors of the map against trueMaze; nullopt when the program had declared no wall at all
// (no setWall), so there is no map to judge.
std::optional<MouseMapErrors> JudgeMapErrors(const MouseMapAsOf& map, const WallMap& trueMaze);
// The same for the program behind mouse, as it stands now.
std::optional<MouseMapErrors> JudgeMapErrors(const MouseProtocol& mouse, const WallMap& trueMaze);

}  // namespace varnok
