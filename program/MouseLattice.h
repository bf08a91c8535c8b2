#pragma once
// Where a mouse program's mouse can stand: the half-cell lattice of cell centres and edge
// midpoints, with eight headings, and what blocks one half step on it.
//
// A lattice point counts half cells from the South-West corner of the maze: the centre of cell
// (x, y) is (2x + 1, 2y + 1); a point with one even coordinate is the midpoint of an edge (x even:
// a vertical edge, y even: a horizontal one). Corners (both even) are posts and never a place.
//
// One half step moves one lattice unit along each axis the heading has: straight from a centre to
// an edge midpoint or back, diagonally from one edge midpoint to the next one of the same cell.
// What blocks it is what blocks it in the protocol's reference simulator:
//   at a centre        a straight heading meets that side's wall, a diagonal one a post;
//   on an edge         along the edge: a post; across it: open; diagonally: the wall of the
//                      edge the step would land on.
// An edge is a wall when either cell beside it records it or when it lies on the frame of the
// size; every cell outside the size counts as walled off.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/MazeModel.h"

namespace varnok {

// The maze settings of the run: size 1..32 each way, goals are cell indices inside it.
struct MouseMaze {
    int32_t width = 32;
    int32_t height = 32;
    std::array<int32_t, 4> goals{528, 528, 528, 528};

    bool Contains(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height;
    }
    bool IsGoal(int32_t cell) const;
};

// Clockwise from North, 45 degrees apart.
enum class MouseHeading : uint8_t { N, NE, E, SE, S, SW, W, NW };

// The heading turned clockwise by eighths (45 degrees each; negative: anticlockwise).
MouseHeading Turned(MouseHeading heading, int eighths);
bool IsDiagonal(MouseHeading heading);
// The step in cells from a cell to its neighbour beyond side (a heading code).
int32_t SideDeltaX(uint8_t side);
int32_t SideDeltaY(uint8_t side);

// The side (North, East, South, West of core/MazeModel.h) of a straight heading.
uint8_t SideOf(MouseHeading heading);

struct LatticePoint {
    int32_t x = 1;
    int32_t y = 1;
    bool operator==(const LatticePoint&) const = default;

    bool IsCentre() const { return x % 2 == 1 && y % 2 == 1; }
    // The cell whose centre this is (meaningful for centres only).
    int32_t CentreCell() const { return CellIndex(x / 2, y / 2); }
};

inline constexpr LatticePoint kStartCentre{1, 1};

LatticePoint HalfStep(LatticePoint from, MouseHeading heading);
// The cell a diagonal half step from `from` crosses.
int32_t CrossedCell(LatticePoint from, MouseHeading heading);
// The bit of a cell's corner that a diagonal half step cuts (1 North-East, 2 South-East, 4
// South-West, 8 North-West: the corner the step passes).
uint8_t CutCorner(LatticePoint from, MouseHeading heading);
// The cell a half step from `from` counts as entered (the mouse's visits): the cell a diagonal
// half step crosses, or the cell whose centre a straight one ends on; none for a straight half
// step that ends on an edge midpoint.
std::optional<int32_t> CellEntered(LatticePoint from, MouseHeading heading);

// Whether the edge on side (a heading code) of cell (x, y) is a wall for a mouse in a maze of the
// given size: recorded by either cell beside it, or on or beyond the frame.
bool EdgeWalled(const WallMap& trueMaze, const MouseMaze& maze, int32_t x, int32_t y, uint8_t side);

// What may stand in the way of one half step: nothing (across an edge), a post, or the wall on
// `side` of cell (x, y), which blocks the step when it is there.
struct HalfStepBarrier {
    enum class Kind : uint8_t { None, Post, Wall };
    Kind kind = Kind::None;
    int32_t x = 0;
    int32_t y = 0;
    uint8_t side = North;
};
HalfStepBarrier BarrierOf(LatticePoint from, MouseHeading heading);

// Whether one half step from `from` along `heading` is blocked.
bool HalfStepBlocked(const WallMap& trueMaze, const MouseMaze& maze, LatticePoint from,
                     MouseHeading heading);

// The open half steps from `from` along `heading` before the first blocked one, at most
// `limit`.
int64_t OpenHalfSteps(const WallMap& trueMaze, const MouseMaze& maze, LatticePoint from,
                      MouseHeading heading, int64_t limit);

// No straight line on the lattice of a 32 x 32 maze is longer than 64 half steps: a count beyond
// this one always meets a wall, so every larger count answers alike.
inline constexpr int64_t kBeyondTheMaze = 4 * kGridSize + 4;

}  // namespace varnok
