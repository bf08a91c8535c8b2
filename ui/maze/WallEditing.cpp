#include "ui/maze/WallEditing.h"

namespace varnok {

HalfCell HalfCellAt(int pixelX, int pixelY) {
    // Computed in floating point and truncated toward zero; for the positions that occur this
    // equals 93 X div 100.
    const int u = static_cast<int>(pixelX * 0.93);
    const int v = static_cast<int>(pixelY * 0.93);
    return {(u + 2) / 7, 64 - (v + 2) / 7};
}

bool ToggleWallAt(WallMap& maze, int pixelX, int pixelY) {
    const auto [hx, hy] = HalfCellAt(pixelX, pixelY);
    const int x = hx / 2;
    const int y = hy / 2;
    const bool inColumns = hx >= 0 && x < kGridSize;
    const bool inRows = hy >= 0 && y < kGridSize;
    if (hx % 2 != 0 && inColumns) {
        if (inRows) {
            // South side of (x, y), North side of (x, y - 1).
            const int c = CellIndex(x, y);
            if ((maze[c] & South) != 0) {
                maze[c] &= 0x77;
                if (y > 0) maze[c - 1] &= 0xDD;
            } else {
                maze[c] |= South;
                if (y > 0) maze[c - 1] |= North;
            }
            return true;
        }
        if (hy == 64) {
            // The top line: North side of (x, 31), which has no neighbour.
            uint8_t& byte = maze[CellIndex(x, kGridSize - 1)];
            byte = (byte & North) != 0 ? byte & 0xDD : byte | North;
            return true;
        }
        return false;
    }
    if (hx % 2 == 0 && hy % 2 != 0 && inRows) {
        if (inColumns) {
            // West side of (x, y), East side of (x - 1, y).
            const int c = CellIndex(x, y);
            if ((maze[c] & West) != 0) {
                maze[c] &= 0xEE;
                if (x > 0) maze[c - kGridSize] &= 0xBB;
            } else {
                maze[c] |= West;
                if (x > 0) maze[c - kGridSize] |= East;
            }
            return true;
        }
        if (hx == 64) {
            // The right line: East side of (31, y), which has no neighbour.
            uint8_t& byte = maze[CellIndex(kGridSize - 1, y)];
            byte = (byte & East) != 0 ? byte & 0xBB : byte | East;
            return true;
        }
    }
    return false;
}

}  // namespace varnok
