#pragma once
// When a program first declared a wall that is not in the true maze, edge by edge, and whether
// it declared any wall at all: what the map errors' first step is judged from. Fed by
// MouseProtocol with every setWall it executes.

#include <array>
#include <cstdint>
#include <optional>

#include "MouseLattice.h"

namespace varnok {

// An edge between two cells inside the maze: the North or East side of a cell.
struct MouseEdge {
    int32_t cell = 0;
    uint8_t side = North;  // North or East
    bool operator==(const MouseEdge&) const = default;
};

// The edge on side of cell (x, y) as the cell below or left of it names it; nullopt when the
// other cell lies outside the maze (the frame).
std::optional<MouseEdge> InnerEdge(const MouseMaze& maze, int32_t x, int32_t y, uint8_t side);

class MouseWallLedger {
public:
    // A setWall of the side of cell (x, y) by the command numbered step, while the true maze is
    // trueMaze.
    void WallSet(const MouseMaze& maze, const WallMap& trueMaze, int32_t x, int32_t y, uint8_t side,
                 int64_t step);

    bool AnyWallSet() const { return anyWallSet_; }
    // The first command after which the edge held a declared wall the true maze lacks.
    std::optional<int64_t> FirstFalseStep(MouseEdge edge) const;

private:
    static size_t Index(MouseEdge edge) {
        return static_cast<size_t>(edge.cell) * 2 + (edge.side == East ? 1 : 0);
    }
    static constexpr int64_t kNever = -1;

    bool anyWallSet_ = false;
    std::array<int64_t, 2 * kCellCount> firstFalse_ = [] {
        std::array<int64_t, 2 * kCellCount> steps{};
        steps.fill(kNever);
        return steps;
    }();
};

}  // namespace varnok
