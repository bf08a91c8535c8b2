#include "Scenarios.h"

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnok::scenarios {

namespace {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (char ch : text) {
        if (ch == '\r') continue;
        if (ch == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!current.empty()) lines.push_back(current);
    while (!lines.empty() && lines.front().find_first_not_of(' ') == std::string::npos) {
        lines.erase(lines.begin());
    }
    while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos) {
        lines.pop_back();
    }
    return lines;
}

char At(const std::string& line, size_t column) { return column < line.size() ? line[column] : ' '; }

}  // namespace

void SetWall(TrueMaze& maze, int x, int y, uint8_t side, bool present) {
    const auto apply = [&](int cx, int cy, uint8_t bits) {
        if (cx < 0 || cy < 0 || cx >= kGridSize || cy >= kGridSize) return;
        uint8_t& byte = maze.walls[CellIndex(cx, cy)];
        byte = present ? static_cast<uint8_t>(byte | bits) : static_cast<uint8_t>(byte & ~bits);
    };
    apply(x, y, side);
    const int delta = StepDelta(side);
    apply(x + (delta == kGridSize) - (delta == -kGridSize), y + (delta == 1) - (delta == -1),
          Reversed(side));
}

TrueMaze ParseAscii(std::string_view drawing) {
    const std::vector<std::string> lines = SplitLines(drawing);
    if (lines.size() < 3 || lines.size() % 2 == 0) {
        throw std::invalid_argument("maze drawing needs 2 * height + 1 lines");
    }
    const size_t indent = lines.front().find_first_not_of(' ');
    const std::string& top = lines.front();
    const size_t span = top.find_last_not_of(' ') + 1 - indent;
    if (span < 5 || (span - 1) % 4 != 0) throw std::invalid_argument("bad top line");
    TrueMaze maze;
    maze.width = static_cast<int>((span - 1) / 4);
    maze.height = static_cast<int>((lines.size() - 1) / 2);
    if (maze.width > kGridSize || maze.height > kGridSize) {
        throw std::invalid_argument("maze drawing larger than 32 x 32");
    }
    for (int row = 0; row <= maze.height; ++row) {
        const std::string& line = lines[static_cast<size_t>(2 * row)];
        const int y = maze.height - row;  // the cell row North of this post line
        for (int x = 0; x < maze.width; ++x) {
            const char ch = At(line, indent + 4 * static_cast<size_t>(x) + 2);
            if (ch == '-') {
                if (y < maze.height) SetWall(maze, x, y, South, true);
                else SetWall(maze, x, y - 1, North, true);
            } else if (ch != ' ') {
                throw std::invalid_argument("bad character in post line " + std::to_string(row));
            }
        }
    }
    for (int row = 0; row < maze.height; ++row) {
        const std::string& line = lines[static_cast<size_t>(2 * row + 1)];
        const int y = maze.height - 1 - row;
        for (int x = 0; x <= maze.width; ++x) {
            const char ch = At(line, indent + 4 * static_cast<size_t>(x));
            if (ch == '|') {
                if (x < maze.width) SetWall(maze, x, y, West, true);
                else SetWall(maze, x - 1, y, East, true);
            } else if (ch != ' ') {
                throw std::invalid_argument("bad character in cell line " + std::to_string(row));
            }
        }
    }
    return maze;
}

TrueMaze OpenMaze(int width, int height) {
    TrueMaze maze;
    maze.width = width;
    maze.height = height;
    maze.walls[32] = West;
    ApplyBoundaryWalls(maze.walls, width, height);
    return maze;
}

TrueMaze Serpentine() {
    TrueMaze maze = OpenMaze(kGridSize, kGridSize);
    for (int x = 0; x + 1 < kGridSize; ++x) {
        const int joinRow = (x % 2 == 0) ? kGridSize - 1 : 0;
        for (int y = 0; y < kGridSize; ++y) {
            if (y != joinRow) SetWall(maze, x, y, East, true);
        }
    }
    return maze;
}

TrueMaze RandomPerfect(int width, int height, uint64_t seed) {
    TrueMaze maze;
    maze.width = width;
    maze.height = height;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) maze.walls[CellIndex(x, y)] = 0xFF;
    }
    // Depth-first carving from the start cell; the start cell's East side is never carved.
    std::mt19937_64 random(seed);
    std::vector<bool> seen(kCellCount, false);
    std::vector<int> stack{0};
    seen[0] = true;
    while (!stack.empty()) {
        const int cell = stack.back();
        const int x = CellX(cell);
        const int y = CellY(cell);
        int options[4];
        int count = 0;
        for (const uint8_t side : {West, North, East, South}) {
            const int delta = StepDelta(side);
            const int nx = x + (delta == kGridSize) - (delta == -kGridSize);
            const int ny = y + (delta == 1) - (delta == -1);
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            if (cell == 0 && side == East) continue;
            if (seen[static_cast<size_t>(CellIndex(nx, ny))]) continue;
            options[count++] = side;
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const auto side = static_cast<uint8_t>(options[random() % static_cast<uint64_t>(count)]);
        SetWall(maze, x, y, side, false);
        const int next = cell + StepDelta(side);
        seen[static_cast<size_t>(next)] = true;
        stack.push_back(next);
    }
    return maze;
}

}  // namespace varnok::scenarios
