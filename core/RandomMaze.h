#pragma once
// Seeded random mazes that follow the rules a micromouse builder expects of a contest maze.
//
// A width x height maze (1..32 each) in the lower-left corner of the grid:
// - the start cell (0,0) is walled West, South and East and open to the North; in a maze of a
//   single row it opens East instead (the North side is the frame), and a 1 x 1 maze is one
//   closed cell;
// - every cell of the maze can be reached from the start;
// - an open goal area at the centre (CentreGoalArea): no walls inside it;
// - every post touches at least one wall, except the posts inside the goal area;
// - loops: the maze starts perfect (one way between any two cells, the goal area counting as
//   one cell) and then loses loopShare percent of its inner walls, in a random order, each only
//   where both of its posts keep another wall. The start cell's East wall always stays.
// Every wall stands on both sides of its edge, in both nibbles; cells outside the maze stay 0.
// The same width, height, seed and loop share give the same maze on every platform.

#include <cstdint>
#include <vector>

#include "GoalSelection.h"
#include "MazeModel.h"

namespace varnok {

// Percentage of inner walls removed when nothing else is asked for: a few loops, like the
// contest mazes of the public archives.
inline constexpr int32_t kDefaultLoopShare = 10;

struct RandomMaze {
    WallMap maze{};
    int32_t width = 0;
    int32_t height = 0;
    uint64_t seed = 0;
    int32_t loopShare = 0;
    std::vector<int32_t> goalArea;  // the open centre area, in increasing cell index
    GoalSelection goals;            // at most four cells of it for the search state
};

// The centre goal area: in each direction the two middle cells of an even size (4 and more), the
// middle cell of an odd size, and the far cell of a size of 2 (so that the start cell is a goal
// only in a 1 x 1 maze). 32 x 32 gives (15..16, 15..16), 16 x 16 (7..8, 7..8), 31 x 17 (15, 8),
// 3 x 3 (1, 1), 2 x 2 (1, 1). Cells in increasing cell index.
std::vector<int32_t> CentreGoalArea(int32_t width, int32_t height);

// A maze by the rules above. width and height are clamped to 1..32, loopShare to 0..100.
RandomMaze GenerateRandomMaze(int32_t width, int32_t height, uint64_t seed,
                              int32_t loopShare = kDefaultLoopShare);

}  // namespace varnok
