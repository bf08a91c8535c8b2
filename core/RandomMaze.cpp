#include "RandomMaze.h"

#include <algorithm>
#include <array>
#include <utility>

#include "MazeRandom.h"

namespace varnok {

namespace {

// The goal rows (or columns) of a maze size.
std::pair<int, int> CentreSpan(int size) {
    if (size % 2 == 1) return {size / 2, size / 2};
    if (size == 2) return {1, 1};
    return {size / 2 - 1, size / 2};
}

class Generator {
public:
    Generator(int width, int height, uint64_t seed)
        : width_(width),
          height_(height),
          random_(seed),
          columns_(CentreSpan(width)),
          rows_(CentreSpan(height)) {}

    WallMap Make(int loopShare);

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool InGoal(int cell) const {
        const int x = CellX(cell);
        const int y = CellY(cell);
        return x >= columns_.first && x <= columns_.second && y >= rows_.first && y <= rows_.second;
    }
    // The start cell keeps its East wall unless that is its only way out (a single row).
    bool Kept(int cell, uint8_t side) const { return cell == 0 && side == East && height_ >= 2; }
    void Open(int cell, uint8_t side) {
        maze_[static_cast<size_t>(cell)] &= static_cast<uint8_t>(~side);
        maze_[static_cast<size_t>(cell + StepDelta(side))] &= static_cast<uint8_t>(~Reversed(side));
    }
    bool Walled(int x, int y, uint8_t side) const {
        return (maze_[static_cast<size_t>(CellIndex(x, y))] & side) != 0;
    }
    // Walls meeting at post (i, j), the South-West corner of cell (i, j); i in 0..width,
    // j in 0..height. Each wall is read from a cell inside the maze.
    int WallsAtPost(int i, int j) const;
    void Carve();
    void AddLoops(int loopShare);

    int width_;
    int height_;
    MazeRandom random_;
    std::pair<int, int> columns_;
    std::pair<int, int> rows_;
    WallMap maze_{};
};

int Generator::WallsAtPost(int i, int j) const {
    int walls = 0;
    if (i >= 1) {  // toward the West
        walls += j < height_ ? Walled(i - 1, j, South) : Walled(i - 1, j - 1, North);
    }
    if (i < width_) {  // toward the East
        walls += j < height_ ? Walled(i, j, South) : Walled(i, j - 1, North);
    }
    if (j >= 1) {  // toward the South
        walls += i < width_ ? Walled(i, j - 1, West) : Walled(i - 1, j - 1, East);
    }
    if (j < height_) {  // toward the North
        walls += i < width_ ? Walled(i, j, West) : Walled(i - 1, j, East);
    }
    return walls;
}

// A depth-first walk from the start opens one wall into every cell not yet reached, so the
// maze becomes a tree; the goal area, opened beforehand, is entered once as a whole.
void Generator::Carve() {
    std::array<bool, kCellCount> seen{};
    std::vector<int> stack;
    std::vector<int> goalCells;
    for (int x = columns_.first; x <= columns_.second; ++x) {
        for (int y = rows_.first; y <= rows_.second; ++y) goalCells.push_back(CellIndex(x, y));
    }
    const auto enter = [&](int cell) {
        if (InGoal(cell)) {
            for (const int goal : goalCells) {
                seen[static_cast<size_t>(goal)] = true;
                if (goal != cell) stack.push_back(goal);
            }
        }
        seen[static_cast<size_t>(cell)] = true;
        stack.push_back(cell);
    };

    enter(0);
    while (!stack.empty()) {
        const int cell = stack.back();
        std::array<uint8_t, 4> options{};
        uint64_t count = 0;
        for (const uint8_t side : {West, North, East, South}) {
            const int x = CellX(cell) + (side == East) - (side == West);
            const int y = CellY(cell) + (side == North) - (side == South);
            if (!Inside(x, y) || seen[static_cast<size_t>(CellIndex(x, y))] || Kept(cell, side)) {
                continue;
            }
            options[count++] = side;
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const uint8_t side = options[random_.Below(count)];
        Open(cell, side);
        enter(cell + StepDelta(side));
    }
}

void Generator::AddLoops(int loopShare) {
    struct Wall {
        int x;
        int y;
        uint8_t side;  // East or North of (x, y)
    };
    std::vector<Wall> walls;
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            if (x + 1 < width_ && Walled(x, y, East) && !Kept(CellIndex(x, y), East)) {
                walls.push_back({x, y, East});
            }
            if (y + 1 < height_ && Walled(x, y, North)) walls.push_back({x, y, North});
        }
    }
    for (size_t i = walls.size(); i > 1; --i) {
        std::swap(walls[i - 1], walls[random_.Below(i)]);
    }
    const size_t target = (walls.size() * static_cast<size_t>(loopShare) + 50) / 100;
    size_t removed = 0;
    for (const Wall& wall : walls) {
        if (removed == target) break;
        // The posts at the two ends of the wall.
        const bool east = wall.side == East;
        const int i1 = east ? wall.x + 1 : wall.x;
        const int j1 = east ? wall.y : wall.y + 1;
        const int i2 = wall.x + 1;
        const int j2 = wall.y + 1;
        if (WallsAtPost(i1, j1) < 2 || WallsAtPost(i2, j2) < 2) continue;
        Open(CellIndex(wall.x, wall.y), wall.side);
        ++removed;
    }
}

WallMap Generator::Make(int loopShare) {
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) maze_[static_cast<size_t>(CellIndex(x, y))] = 0xFF;
    }
    for (int x = columns_.first; x <= columns_.second; ++x) {
        for (int y = rows_.first; y <= rows_.second; ++y) {
            if (x < columns_.second) Open(CellIndex(x, y), East);
            if (y < rows_.second) Open(CellIndex(x, y), North);
        }
    }
    Carve();
    AddLoops(loopShare);
    return maze_;
}

}  // namespace

std::vector<int32_t> CentreGoalArea(int32_t width, int32_t height) {
    const auto [x0, x1] = CentreSpan(std::clamp(width, 1, kGridSize));
    const auto [y0, y1] = CentreSpan(std::clamp(height, 1, kGridSize));
    std::vector<int32_t> area;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) area.push_back(CellIndex(x, y));
    }
    return area;
}

RandomMaze GenerateRandomMaze(int32_t width, int32_t height, uint64_t seed, int32_t loopShare) {
    RandomMaze result;
    result.width = std::clamp(width, 1, kGridSize);
    result.height = std::clamp(height, 1, kGridSize);
    result.seed = seed;
    result.loopShare = std::clamp(loopShare, 0, 100);
    result.maze = Generator(result.width, result.height, seed).Make(result.loopShare);
    result.goalArea = CentreGoalArea(result.width, result.height);
    result.goals = SelectGoalCells(result.goalArea, result.maze, result.width, result.height);
    return result;
}

}  // namespace varnok
