#include "ClassicMazeFile.h"

namespace varnok {

namespace {

constexpr int kClassicSize = 16;

}  // namespace

MazeFileData ParseClassicMaze(std::span<const uint8_t> bytes) {
    MazeFileData data;
    data.fileKind = 1;
    data.format = MazeFormat::Classic256;
    data.width = kClassicSize;
    data.height = kClassicSize;

    WallMap& maze = data.maze;
    for (int x = 0; x < kClassicSize; ++x) {
        for (int y = 0; y < kClassicSize; ++y) {
            const uint8_t nibble = bytes[static_cast<size_t>(x * kClassicSize + y)] & 0x0F;
            maze[CellIndex(x, y)] = WallByteFromFileNibble(nibble);
        }
    }
    // Many writers record a wall in one of its two cells only: copy each inner wall to its twin.
    for (int x = 0; x < kClassicSize; ++x) {
        for (int y = 0; y < kClassicSize; ++y) {
            uint8_t& cell = maze[CellIndex(x, y)];
            if (x + 1 < kClassicSize) {
                uint8_t& east = maze[CellIndex(x + 1, y)];
                if (((cell & East) | (east & West)) != 0) {
                    cell |= East;
                    east |= West;
                }
            }
            if (y + 1 < kClassicSize) {
                uint8_t& north = maze[CellIndex(x, y + 1)];
                if (((cell & North) | (north & South)) != 0) {
                    cell |= North;
                    north |= South;
                }
            }
        }
    }
    // The frame is implied by the format; a file may leave out the sides it never stores.
    for (int i = 0; i < kClassicSize; ++i) {
        maze[CellIndex(0, i)] |= West;
        maze[CellIndex(kClassicSize - 1, i)] |= East;
        maze[CellIndex(i, 0)] |= South;
        maze[CellIndex(i, kClassicSize - 1)] |= North;
    }

    data.goals = {CellIndex(7, 7), CellIndex(7, 8), CellIndex(8, 7), CellIndex(8, 8)};
    data.goalOrigin = GoalOrigin::Standard;
    return data;
}

}  // namespace varnok
