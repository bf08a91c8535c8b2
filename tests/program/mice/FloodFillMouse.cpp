// A flood-fill mouse for the tests: searches the centre of the maze (the cells the protocol's
// programs take as goal), drives back to the start and makes a fast run over the cells it has
// seen, straight stretches as one moveForward N. Declares the walls it finds and colours the
// cells it visits.

#include <array>
#include <climits>
#include <deque>
#include <string>
#include <vector>

#include "MouseIo.h"

using testmouse::Ask;
using testmouse::WriteAll;

namespace {

constexpr int kDx[4] = {0, 1, 0, -1};  // North, East, South, West
constexpr int kDy[4] = {1, 0, -1, 0};
constexpr char kSide[4] = {'n', 'e', 's', 'w'};

struct Maze {
    int width = 0;
    int height = 0;
    std::vector<std::array<bool, 4>> wall;  // known walls, cell x * height + y
    std::vector<bool> seen;

    int Index(int x, int y) const { return x * height + y; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void SetWall(int x, int y, int d) {
        wall[Index(x, y)][d] = true;
        const int nx = x + kDx[d], ny = y + kDy[d];
        if (Inside(nx, ny)) wall[Index(nx, ny)][(d + 2) % 4] = true;
    }
    // Steps to the nearest target over edges not known to be walls (only through seen cells
    // when seenOnly).
    std::vector<int> Flood(const std::vector<std::pair<int, int>>& targets, bool seenOnly) const {
        std::vector<int> steps(static_cast<size_t>(width * height), INT_MAX);
        std::deque<std::pair<int, int>> queue;
        for (const auto& [x, y] : targets) {
            steps[Index(x, y)] = 0;
            queue.emplace_back(x, y);
        }
        while (!queue.empty()) {
            const auto [x, y] = queue.front();
            queue.pop_front();
            for (int d = 0; d < 4; ++d) {
                const int nx = x + kDx[d], ny = y + kDy[d];
                if (wall[Index(x, y)][d] || !Inside(nx, ny) || steps[Index(nx, ny)] != INT_MAX) {
                    continue;
                }
                if (seenOnly && !seen[Index(nx, ny)]) continue;
                steps[Index(nx, ny)] = steps[Index(x, y)] + 1;
                queue.emplace_back(nx, ny);
            }
        }
        return steps;
    }
};

struct Mouse {
    Maze& maze;
    int x = 0, y = 0, dir = 0;

    void TurnTo(int d) {
        const int turn = (d - dir + 4) % 4;
        if (turn == 1 || turn == 2) Ask("turnRight");
        if (turn == 2) Ask("turnRight");
        if (turn == 3) Ask("turnLeft");
        dir = d;
    }
    void Forward(int cells) {
        if (Ask(cells == 1 ? "moveForward" : "moveForward " + std::to_string(cells)) != "ack") {
            std::_Exit(5);
        }
        x += kDx[dir] * cells;
        y += kDy[dir] * cells;
    }
    void Sense() {
        maze.seen[maze.Index(x, y)] = true;
        WriteAll(1, "setColor " + std::to_string(x) + " " + std::to_string(y) + " g\n");
        const std::pair<const char*, int> sensors[3] = {
            {"wallFront", 0}, {"wallRight", 1}, {"wallLeft", 3}};
        for (const auto& [query, turn] : sensors) {
            if (Ask(query) != "true") continue;
            const int d = (dir + turn) % 4;
            maze.SetWall(x, y, d);
            WriteAll(1, "setWall " + std::to_string(x) + " " + std::to_string(y) + " " + kSide[d] +
                            "\n");
        }
    }
    // Drives cell by cell towards the targets, learning walls on the way.
    void Search(const std::vector<std::pair<int, int>>& targets) {
        for (;;) {
            Sense();
            const std::vector<int> steps = maze.Flood(targets, false);
            if (steps[maze.Index(x, y)] == 0) return;
            int best = -1;
            for (int k = 0; k < 4; ++k) {
                const int d = (dir + k) % 4;  // straight on first among equals
                const int nx = x + kDx[d], ny = y + kDy[d];
                if (maze.wall[maze.Index(x, y)][d] || !maze.Inside(nx, ny)) continue;
                if (best < 0 ||
                    steps[maze.Index(nx, ny)] < steps[maze.Index(x + kDx[best], y + kDy[best])]) {
                    best = d;
                }
            }
            if (best < 0 || steps[maze.Index(x + kDx[best], y + kDy[best])] == INT_MAX) {
                std::_Exit(6);  // walled in
            }
            TurnTo(best);
            Forward(1);
        }
    }
    // Over seen cells only, straight stretches in one command.
    void FastRun(const std::vector<std::pair<int, int>>& targets) {
        const std::vector<int> steps = maze.Flood(targets, true);
        while (steps[maze.Index(x, y)] != 0) {
            int next = -1;
            for (int k = 0; k < 4 && next < 0; ++k) {
                const int d = (dir + k) % 4;
                const int nx = x + kDx[d], ny = y + kDy[d];
                if (!maze.wall[maze.Index(x, y)][d] && maze.Inside(nx, ny) &&
                    steps[maze.Index(nx, ny)] == steps[maze.Index(x, y)] - 1) {
                    next = d;
                }
            }
            TurnTo(next);
            int cells = 0;
            int cx = x, cy = y;
            while (
                !maze.wall[maze.Index(cx, cy)][dir] && maze.Inside(cx + kDx[dir], cy + kDy[dir]) &&
                steps[maze.Index(cx + kDx[dir], cy + kDy[dir])] == steps[maze.Index(cx, cy)] - 1) {
                cx += kDx[dir];
                cy += kDy[dir];
                ++cells;
            }
            Forward(cells);
        }
    }
};

std::vector<int> Middle(int size) {
    return size % 2 == 0 ? std::vector<int>{size / 2 - 1, size / 2} : std::vector<int>{size / 2};
}

}  // namespace

int main() {
    Maze maze;
    maze.width = std::stoi(Ask("mazeWidth"));
    maze.height = std::stoi(Ask("mazeHeight"));
    maze.wall.assign(static_cast<size_t>(maze.width * maze.height), {false, false, false, false});
    maze.seen.assign(static_cast<size_t>(maze.width * maze.height), false);
    std::vector<std::pair<int, int>> centre;
    for (const int gx : Middle(maze.width)) {
        for (const int gy : Middle(maze.height)) centre.emplace_back(gx, gy);
    }
    Mouse mouse{maze};
    mouse.Search(centre);
    mouse.Search({{0, 0}});
    mouse.FastRun(centre);
    return 0;
}
