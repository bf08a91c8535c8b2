/*
 * Computes half-step geometry on the cell lattice: unit offsets per heading, turning, the cell a
 * step crosses or enters, the corner it cuts, and whether a wall or post stops it. Blocking runs
 * from OpenHalfSteps through HalfStepBlocked to BarrierOf, which names the one wall that matters.
 * It ends in EdgeWalled, which reads the true wall map and treats anything outside the maze size
 * as walled.
 */
#include "MouseLattice.h"

namespace varnok {

namespace {

int32_t DeltaX(MouseHeading heading) {
    switch (heading) {
        case MouseHeading::NE:
        case MouseHeading::E:
        case MouseHeading::SE:
            return 1;
        case MouseHeading::SW:
        case MouseHeading::W:
        case MouseHeading::NW:
            return -1;
        default:
            return 0;
    }
}

// y grows northwards, since lattice points count from the South-West corner.
int32_t DeltaY(MouseHeading heading) {
    switch (heading) {
        case MouseHeading::NW:
        case MouseHeading::N:
        case MouseHeading::NE:
            return 1;
        case MouseHeading::SE:
        case MouseHeading::S:
        case MouseHeading::SW:
            return -1;
        default:
            return 0;
    }
}

}  // namespace

int32_t SideDeltaX(uint8_t side) {
    return side == East ? 1 : side == West ? -1 : 0;
}

int32_t SideDeltaY(uint8_t side) {
    return side == North ? 1 : side == South ? -1 : 0;
}

bool MouseMaze::IsGoal(int32_t cell) const {
    for (const int32_t goal : goals) {
        if (goal == cell) return true;
    }
    return false;
}

MouseHeading Turned(MouseHeading heading, int eighths) {
    // In C++ eighths % 8 can be negative; adding 8 keeps the sum non-negative. N turned by -1
    // gives (0 - 1 + 8) % 8 = 7, NW, and -9 gives the same.
    const int turned = (static_cast<int>(heading) + eighths % 8 + 8) % 8;
    return static_cast<MouseHeading>(turned);
}

bool IsDiagonal(MouseHeading heading) {
    // The diagonals are the odd enum values NE, SE, SW, NW.
    return static_cast<int>(heading) % 2 == 1;
}

uint8_t SideOf(MouseHeading heading) {
    switch (heading) {
        case MouseHeading::E:
            return East;
        case MouseHeading::S:
            return South;
        case MouseHeading::W:
            return West;
        // Diagonal headings fall to North here; only a straight heading has a side.
        default:
            return North;
    }
}

LatticePoint HalfStep(LatticePoint from, MouseHeading heading) {
    return {from.x + DeltaX(heading), from.y + DeltaY(heading)};
}

int32_t CrossedCell(LatticePoint from, MouseHeading heading) {
    const LatticePoint to = HalfStep(from, heading);
    // The step's midpoint lies inside the cell: floor of a quarter of the sums.
    return CellIndex((from.x + to.x) / 4, (from.y + to.y) / 4);
}

std::optional<int32_t> CellEntered(LatticePoint from, MouseHeading heading) {
    if (IsDiagonal(heading)) return CrossedCell(from, heading);
    const LatticePoint to = HalfStep(from, heading);
    if (to.IsCentre()) return to.CentreCell();
    return std::nullopt;
}

uint8_t CutCorner(LatticePoint from, MouseHeading heading) {
    const LatticePoint to = HalfStep(from, heading);
    const int32_t cell = CrossedCell(from, heading);
    // Both ends lie beyond the centre on the corner's side.
    const bool east = from.x + to.x > 4 * CellX(cell) + 2;
    const bool north = from.y + to.y > 4 * CellY(cell) + 2;
    if (north) return east ? 1 : 8;
    return east ? 2 : 4;
}

bool EdgeWalled(const WallMap& trueMaze, const MouseMaze& maze, int32_t x, int32_t y,
                uint8_t side) {
    const int32_t nx = x + SideDeltaX(side);
    const int32_t ny = y + SideDeltaY(side);
    // Cells beyond the size are never indexed; any edge touching one counts as walled, which walls
    // the frame.
    if (!maze.Contains(x, y) || !maze.Contains(nx, ny)) return true;
    // A wall recorded by either neighbour blocks, so a wall recorded on one side only still
    // counts.
    return (trueMaze[static_cast<size_t>(CellIndex(x, y))] & side) != 0 ||
           (trueMaze[static_cast<size_t>(CellIndex(nx, ny))] & Reversed(side)) != 0;
}

HalfStepBarrier BarrierOf(LatticePoint from, MouseHeading heading) {
    using Kind = HalfStepBarrier::Kind;
    const bool verticalEdge = from.x % 2 == 0;
    const bool horizontalEdge = from.y % 2 == 0;
    if (verticalEdge == horizontalEdge) {
        // A centre (a post is never a place; treat it as shut in).
        if (verticalEdge || IsDiagonal(heading)) return {Kind::Post};
        // Straight from a centre, the barrier is that side of the cell: (3,1) heading E gives cell
        // (1,0), East.
        return {Kind::Wall, from.x / 2, from.y / 2, SideOf(heading)};
    }
    if (!IsDiagonal(heading)) {
        // Along the edge a post stands in the way; across it the way is open.
        const bool alongVertical = heading == MouseHeading::N || heading == MouseHeading::S;
        // On a vertical edge (x even), N or S runs along the edge into a post and E or W crosses
        // it; on a horizontal edge the reverse holds.
        return {verticalEdge == alongVertical ? Kind::Post : Kind::None};
    }
    const int32_t dx = DeltaX(heading);
    const int32_t dy = DeltaY(heading);
    if (verticalEdge) {
        // Lands on the North or South edge of the cell East or West of this edge.
        const int32_t cellX = dx > 0 ? from.x / 2 : from.x / 2 - 1;
        return {Kind::Wall, cellX, from.y / 2, dy > 0 ? North : South};
    }
    // Lands on the East or West edge of the cell North or South of this edge.
    const int32_t cellY = dy > 0 ? from.y / 2 : from.y / 2 - 1;
    return {Kind::Wall, from.x / 2, cellY, dx > 0 ? East : West};
}

bool HalfStepBlocked(const WallMap& trueMaze, const MouseMaze& maze, LatticePoint from,
                     MouseHeading heading) {
    const HalfStepBarrier barrier = BarrierOf(from, heading);
    switch (barrier.kind) {
        case HalfStepBarrier::Kind::None:
            return false;
        case HalfStepBarrier::Kind::Post:
            return true;
        case HalfStepBarrier::Kind::Wall:
            break;
    }
    // Only a Wall barrier depends on the maps; None and Post follow from position and heading
    // alone.
    return EdgeWalled(trueMaze, maze, barrier.x, barrier.y, barrier.side);
}

int64_t OpenHalfSteps(const WallMap& trueMaze, const MouseMaze& maze, LatticePoint from,
                      MouseHeading heading, int64_t limit) {
    int64_t open = 0;
    // Each open step moves from to its landing point. The loop stops at the first blocked step or
    // at limit, so a limit of 0 returns 0 without a check.
    while (open < limit && !HalfStepBlocked(trueMaze, maze, from, heading)) {
        from = HalfStep(from, heading);
        ++open;
    }
    return open;
}

}  // namespace varnok
