/*
 * Draws the outer frame of a maze into a wall map.
 */
#include "MazeModel.h"

#include <cassert>

namespace varnok {

void ApplyBoundaryWalls(WallMap& map, int width, int height) {
    assert(width >= 1 && width <= kGridSize && height >= 1 && height <= kGridSize);
    // Assigned, not ORed: the start cell's earlier walls are discarded, and the loops then add its
    // West and South frame walls.
    map[0] = East;
    for (int y = 0; y < height; ++y) map[CellIndex(0, y)] |= West;
    for (int x = 0; x < width; ++x) map[CellIndex(x, height - 1)] |= North;
    for (int y = height - 1; y >= 0; --y) map[CellIndex(width - 1, y)] |= East;
    for (int x = width - 1; x >= 0; --x) map[CellIndex(x, 0)] |= South;
}

}  // namespace varnok
