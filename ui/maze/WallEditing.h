#pragma once
// Wall editing with the pointer: a press on the surface toggles the wall segment under it.
// The press is mapped onto 65 x 65 half cells (u = 0.93 X, hx = (u + 2) / 7, hy = 64 -
// (v + 2) / 7): an odd column is a cell's middle, an even one the band of a vertical line; rows
// likewise with horizontal lines. The wall is toggled in both cells that share it, in both
// nibbles, deciding by the cell North of a horizontal wall or East of a vertical one.

#include "core/MazeModel.h"

namespace varnok {

struct HalfCell {
    int hx = 0;
    int hy = 0;
};

HalfCell HalfCellAt(int pixelX, int pixelY);

// Toggles the wall under the press; returns whether a byte changed. Presses on posts change
// nothing. Presses on the maze's top line (hy 64) or right line (hx 64) toggle the boundary
// side of the one cell inside the grid, like the bottom and left lines do; every other press
// naming a cell outside the 32 x 32 grid changes nothing.
bool ToggleWallAt(WallMap& maze, int pixelX, int pixelY);

}  // namespace varnok
