#pragma once
// The lattice shape of each turn: the polyline it follows before its corners are rounded, in
// half-cell units, in the frame where the mouse enters heading North (orthogonal entries) or
// North-East (diagonal entries) and turns right. A left turn is the mirror image (x negated).
//
// Lattice points are the midpoints of wall edges: with X, Y counted in half cells, a horizontal
// edge has X odd and Y even, a vertical edge X even and Y odd. Cell centres have both odd.

#include <array>

#include "MouseProfile.h"

namespace varnok {

struct HalfPoint {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const HalfPoint&) const = default;
};

struct TurnShape {
    bool diagonalEntry = false;
    int exitTurn = 0;  // eighths of a full turn to the right between entry and exit heading
    int pointCount = 0;
    std::array<HalfPoint, 4> points{};  // entry, corners, exit
    // The edges the path crosses after its entry edge (which the mouse is already crossing),
    // exit included; each must be a passage known open.
    int crossedCount = 0;
    std::array<HalfPoint, 3> crossed{};
};

// Shapes by TurnKind.
//   Small90  N (0,0) -> centre (0,1) -> (1,1) E            a quarter circle of half a cell
//   Large90  N (0,0) -> centre (0,3) -> (3,3) E            one cell more on both sides
//   Turn180  N (0,0) -> (0,1) -> (2,1) -> (2,0) S          a half circle over two cells
//   In45     N (0,0) -> edge (0,2) -> (1,3) NE             corner on the edge it crosses
//   In135    N (0,0) -> far edge (0,2) -> (1,1) SE         corner on the far edge, not crossed
//   Out45    NE (0,0) -> edge (1,1) -> (3,1) E             In45 run backwards
//   Out135   NE (0,0) -> far edge (1,1) -> (1,-1) S        In135 run backwards
//   V90      NE (0,0) -> edge (1,1) -> (2,0) SE            corner on an edge it crosses
inline constexpr std::array<TurnShape, kTurnKinds> kTurnShapes = {{
    {false, 2, 3, {{{0, 0}, {0, 1}, {1, 1}}}, 1, {{{1, 1}}}},
    {false, 2, 3, {{{0, 0}, {0, 3}, {3, 3}}}, 3, {{{0, 2}, {1, 3}, {3, 3}}}},
    {false, 4, 4, {{{0, 0}, {0, 1}, {2, 1}, {2, 0}}}, 2, {{{1, 1}, {2, 0}}}},
    {false, 1, 3, {{{0, 0}, {0, 2}, {1, 3}}}, 2, {{{0, 2}, {1, 3}}}},
    {true, 1, 3, {{{0, 0}, {1, 1}, {3, 1}}}, 2, {{{1, 1}, {3, 1}}}},
    {false, 3, 3, {{{0, 0}, {0, 2}, {1, 1}}}, 1, {{{1, 1}}}},
    {true, 3, 3, {{{0, 0}, {1, 1}, {1, -1}}}, 1, {{{1, -1}}}},
    {true, 2, 3, {{{0, 0}, {1, 1}, {2, 0}}}, 2, {{{1, 1}, {2, 0}}}},
}};

inline const TurnShape& ShapeOf(TurnKind kind) {
    return kTurnShapes[static_cast<size_t>(kind)];
}

}  // namespace varnok
