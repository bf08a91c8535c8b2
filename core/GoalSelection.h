#pragma once
// The search state holds four goal cells. A contest goal area may be larger (3 x 3 in half-size
// mazes): it is then represented by the cells through which it can be entered, since a mouse
// that reaches any of them has reached the area.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "MazeModel.h"

namespace varnok {

struct GoalSelection {
    std::vector<int32_t> cells;  // at most four, in increasing cell index; empty for no goals
    bool entrances = false;      // the area had more than four cells; cells are its entrances
    bool dropped = false;        // more than four candidates: only the first four were kept

    // The four goals of the search state, the last cell repeated to fill them (as the headless
    // runner's --goal does). Precondition: cells is not empty.
    std::array<int32_t, 4> AsFour() const;
};

// Picks at most four goal cells for a goal area of a width x height maze (both 1..32):
// - four cells or fewer: those;
// - more: the entrances, that is the area's cells with an open side (no wall in either cell's
//   byte) to a cell inside the maze that is not in the area;
// - more than four entrances, or an area without any: the first four candidates in cell index
//   order, with dropped set.
// Cells outside the maze, or repeated, are left out first.
GoalSelection SelectGoalCells(std::span<const int32_t> area, const WallMap& maze, int32_t width,
                              int32_t height);

// The goal cells a maze is judged by (the contest rules). A marked goal area of more than four
// cells stands whole when goals are the four SelectGoalCells picks from it: the cut to four is
// a limit of the search state, not of the maze. Otherwise the four goals.
std::vector<int32_t> GoalCellsToJudge(std::span<const int32_t> markedArea,
                                      const std::array<int32_t, 4>& goals, const WallMap& maze,
                                      int32_t width, int32_t height);

// The four goals for a width x height maze (both 1..32) that gives none of its own: the current
// goals while all four lie inside it, else its centre goal area (CentreGoalArea, RandomMaze.h).
// The result differs from current exactly when the centre was taken.
std::array<int32_t, 4> GoalsForUnmarkedMaze(const std::array<int32_t, 4>& current, int32_t width,
                                            int32_t height);

}  // namespace varnok
