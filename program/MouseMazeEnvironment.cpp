/*
 * Builds the three environment entries, listing each distinct goal once, in its first position, as
 * x,y pairs joined by spaces.
 */
#include "MouseMazeEnvironment.h"

#include <algorithm>

namespace varnok {

std::vector<std::string> MouseMazeEnvironment(const MouseMaze& maze) {
    std::string goals;
    std::vector<int32_t> seen;
    for (const int32_t goal : maze.goals) {
        // Repeated goals, such as four equal cells, yield a single entry.
        if (std::find(seen.begin(), seen.end(), goal) != seen.end()) continue;
        seen.push_back(goal);
        if (!goals.empty()) goals += ' ';
        goals += std::to_string(CellX(goal)) + ',' + std::to_string(CellY(goal));
    }
    return {"VARNOK_MAZE_WIDTH=" + std::to_string(maze.width),
            "VARNOK_MAZE_HEIGHT=" + std::to_string(maze.height), "VARNOK_GOALS=" + goals};
}

}  // namespace varnok
