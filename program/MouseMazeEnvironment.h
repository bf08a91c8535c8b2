#pragma once
// What a mouse program is told of its maze through its environment, since the protocol has no
// question for the goal: VARNOK_MAZE_WIDTH and VARNOK_MAZE_HEIGHT (cells), and VARNOK_GOALS, the
// goal cells as "x,y" separated by blanks ("7,7 7,8 8,7 8,8"), each once, in the order set.

#include <string>
#include <vector>

#include "MouseLattice.h"

namespace varnok {

// "NAME=value" entries for the program's environment.
std::vector<std::string> MouseMazeEnvironment(const MouseMaze& maze);

}  // namespace varnok
