#pragma once
// When a program first did what its map is judged by, edge by edge: the first command after
// which it declared a wall the true maze lacks, and the first wall question whose `true` answer
// met the edge's wall (what the program could know). Also when it first declared any wall at
// all. Every record is a command number, so the judgement can be taken as of any command: the
// replay judges the map it shows. Fed by MouseProtocol with every setWall and wall question.

#include <array>
#include <cstdint>
#include <limits>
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
    // Commands are numbered from 1; a judgement "as of" a command counts what it did.
    static constexpr int64_t kLastCommand = std::numeric_limits<int64_t>::max();

    // A setWall of the side of cell (x, y) by the command numbered step, while the true maze is
    // trueMaze.
    void WallSet(const MouseMaze& maze, const WallMap& trueMaze, int32_t x, int32_t y, uint8_t side,
                 int64_t step);
    // A wall question of the command numbered step met the wall on side of cell (x, y) first.
    void WallRevealed(const MouseMaze& maze, int32_t x, int32_t y, uint8_t side, int64_t step);

    bool AnyWallSet(int64_t asOf = kLastCommand) const {
        return firstWallSet_ != kNever && firstWallSet_ <= asOf;
    }
    // The first command after which the edge held a declared wall the true maze lacks.
    std::optional<int64_t> FirstFalseStep(MouseEdge edge, int64_t asOf = kLastCommand) const;
    // Whether a wall question had met the edge's wall by command asOf.
    bool Revealed(MouseEdge edge, int64_t asOf = kLastCommand) const {
        const int64_t first = firstRevealed_[Index(edge)];
        return first != kNever && first <= asOf;
    }
    // Grows with every record that changes the ledger: a copy with the same version is the same.
    uint64_t Version() const { return version_; }

private:
    static size_t Index(MouseEdge edge) {
        return static_cast<size_t>(edge.cell) * 2 + (edge.side == East ? 1 : 0);
    }
    static constexpr int64_t kNever = -1;
    using EdgeSteps = std::array<int64_t, 2 * kCellCount>;
    static EdgeSteps NeverSteps() {
        EdgeSteps steps{};
        steps.fill(kNever);
        return steps;
    }

    int64_t firstWallSet_ = kNever;
    uint64_t version_ = 0;
    EdgeSteps firstFalse_ = NeverSteps();
    EdgeSteps firstRevealed_ = NeverSteps();
};

}  // namespace varnok
