/*
 * Keeps, for each inner edge, the first command that declared a wall the true maze lacks and the
 * first command that revealed its wall, plus the first wall declaration of any kind. Each record
 * is written once and later calls leave it as it is. Version grows only when a record is first
 * written.
 */
#include "MouseWallLedger.h"

namespace varnok {

// Both cells beside an edge give one key: a South or West side is renamed as the neighbour's
// reversed side, so only North and East slots exist.
std::optional<MouseEdge> InnerEdge(const MouseMaze& maze, int32_t x, int32_t y, uint8_t side) {
    const int32_t nx = x + SideDeltaX(side);
    const int32_t ny = y + SideDeltaY(side);
    if (!maze.Contains(x, y) || !maze.Contains(nx, ny)) return std::nullopt;
    if (side == North || side == East) return MouseEdge{CellIndex(x, y), side};
    return MouseEdge{CellIndex(nx, ny), Reversed(side)};
}

void MouseWallLedger::WallSet(const MouseMaze& maze, const WallMap& trueMaze, int32_t x, int32_t y,
                              uint8_t side, int64_t step) {
    // This is set before the frame check, so a wall declared on the frame still counts as a
    // declaration.
    if (firstWallSet_ == kNever) {
        firstWallSet_ = step;
        ++version_;
    }
    const std::optional<MouseEdge> edge = InnerEdge(maze, x, y, side);
    // A declared wall that the true maze also has is not false, and a frame edge has no slot.
    if (!edge || EdgeWalled(trueMaze, maze, x, y, side)) return;
    int64_t& first = firstFalse_[Index(*edge)];
    if (first == kNever) {
        first = step;
        ++version_;
    }
}

void MouseWallLedger::WallRevealed(const MouseMaze& maze, int32_t x, int32_t y, uint8_t side,
                                   int64_t step) {
    const std::optional<MouseEdge> edge = InnerEdge(maze, x, y, side);
    if (!edge) return;
    int64_t& first = firstRevealed_[Index(*edge)];
    if (first == kNever) {
        first = step;
        ++version_;
    }
}

std::optional<int64_t> MouseWallLedger::FirstFalseStep(MouseEdge edge, int64_t asOf) const {
    const int64_t first = firstFalse_[Index(edge)];
    // A record made after asOf is hidden, so a replay judged as of an earlier command sees no
    // false wall yet.
    if (first == kNever || first > asOf) return std::nullopt;
    return first;
}

}  // namespace varnok
