/*
 * Rebuilds each shipped maze from its size and seed and renders it as an archive drawing.
 * FormatMazeDrawing works from the top row down. Each cell row gives two text lines: its North
 * edges, then its West walls with the cell marks. A closing line draws the South frame.
 */
#include "ShippedMazes.h"

#include <algorithm>

#include "core/RandomMaze.h"

namespace varnok {

namespace {

bool HasSide(const WallMap& maze, int32_t x, int32_t y, uint8_t side) {
    // Only the low nibble is tested, so bits in the high nibble never count as a wall.
    return (maze[CellIndex(x, y)] & side & 0x0F) != 0;
}

}  // namespace

std::string ShippedMazeFileName(const ShippedMaze& maze) {
    const std::string size = std::to_string(maze.size);
    return "varnok-" + size + "x" + size + "-seed" + std::to_string(maze.seed) + ".txt";
}

std::string ShippedMazeDrawing(const ShippedMaze& shipped) {
    const RandomMaze maze = GenerateRandomMaze(shipped.size, shipped.size, shipped.seed);
    return FormatMazeDrawing(maze.maze, shipped.size, shipped.size, maze.goalArea);
}

std::string FormatMazeDrawing(const WallMap& maze, int32_t width, int32_t height,
                              std::span<const int32_t> goals) {
    // The top row always gets its North edge; below it, a wall counts when this cell records North
    // or the cell above records South.
    const auto north = [&](int32_t x, int32_t y) {
        return HasSide(maze, x, y, North) || (y + 1 < height && HasSide(maze, x, y + 1, South)) ||
               y + 1 == height;
    };
    const auto west = [&](int32_t x, int32_t y) {
        // x == 0 is tested first, so the cell left of column 0 is never read.
        return x == 0 || HasSide(maze, x, y, West) || HasSide(maze, x - 1, y, East);
    };
    std::string drawing;
    for (int32_t y = height - 1; y >= 0; --y) {
        for (int32_t x = 0; x < width; ++x) drawing += north(x, y) ? "o---" : "o   ";
        drawing += "o\n";
        for (int32_t x = 0; x < width; ++x) {
            drawing += west(x, y) ? '|' : ' ';
            const bool goal = std::find(goals.begin(), goals.end(), CellIndex(x, y)) != goals.end();
            // The start mark at cell (0,0) wins over a goal mark on the same cell.
            drawing += x == 0 && y == 0 ? " S " : goal ? " G " : "   ";
        }
        drawing += "|\n";
    }
    for (int32_t x = 0; x < width; ++x) drawing += "o---";
    drawing += "o\n";
    return drawing;
}

}  // namespace varnok
