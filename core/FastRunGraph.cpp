#include "FastRunGraph.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <numbers>

#include "TAdachForm.h"
#include "TurnShape.h"

namespace varnok {

namespace {

// Whether the side (a heading code) of cell is walled in the mouse's map, either nibble.
bool Walled(const WallMap& walls, int x, int y, uint8_t side) {
    return (walls[static_cast<size_t>(CellIndex(x, y))] & side) != 0;
}

double OrNever(std::optional<double> t) {
    return t ? *t : FastRunTimes::kNever;
}

}  // namespace

FastRunKnowledge FastRunKnowledge::FromSearch(const TAdachForm& search) {
    FastRunKnowledge k;
    k.walls = search.KnownMap;
    k.visited = search.VisitedMap;
    k.width = search.MazeWidth;
    k.height = search.MazeHeight;
    k.goals = {search.Goal1, search.Goal2, search.Goal3, search.Goal4};
    return k;
}

FastRunTimes::FastRunTimes(const MouseProfile& p) {
    std::vector<double> speeds(p.speed.begin(), p.speed.end());
    speeds.push_back(p.turnSpeed);
    std::sort(speeds.begin(), speeds.end());
    speeds.erase(std::unique(speeds.begin(), speeds.end()), speeds.end());
    levelCount = int(speeds.size());
    std::copy(speeds.begin(), speeds.end(), levels.begin());

    // A margin of rounding, so that the bound stays below every move's time.
    perCrossing = SecondsPerCrossing(p) * (1 - 1e-9);

    const double cell = p.pitch;
    const double half = p.pitch * std::numbers::sqrt2 / 2;  // half a cell's diagonal
    for (int k = 0; k < kTurnKinds; ++k) {
        const auto kind = static_cast<TurnKind>(k);
        const double length = TurnPathLength(p, kind);
        for (size_t l = 0; l < size_t(levelCount); ++l) {
            turn[size_t(k)][l] = levels[l] <= p.Speed(kind) ? length / levels[l] : kNever;
        }
    }
    for (size_t k = 0; k < size_t(kMaxSteps); ++k) {
        const double n = static_cast<double>(k);
        startStop[k] = OrNever(StraightTime(p, (n + 1) * cell, 0, 0));
        for (size_t a = 0; a < size_t(levelCount); ++a) {
            const double va = levels[a];
            orthoStop[a][k] = OrNever(StraightTime(p, (n + 0.5) * cell, va, 0));
            diagStop[a][k] = OrNever(StraightTime(p, (n + 0.5) * half, va, 0, true));
            startRun[a][k] = OrNever(StraightTime(p, (n + 0.5) * cell, 0, va));
            for (size_t b = 0; b < size_t(levelCount); ++b) {
                const double vb = levels[b];
                orthoRun[a][b][k] = k == 0 ? kNever : OrNever(StraightTime(p, n * cell, va, vb));
                diagRun[a][b][k] =
                    k == 0 ? kNever : OrNever(StraightTime(p, n * half, va, vb, true));
            }
        }
    }
}

double FastRunTimes::SecondsPerCrossing(const MouseProfile& p) {
    // Straights at their top speed; a turn at its own speed over the edges it crosses.
    double least = std::min(p.pitch / p.maxSpeed,
                            p.pitch * std::numbers::sqrt2 / 2 / p.diagMaxSpeed);
    for (int k = 0; k < kTurnKinds; ++k) {
        const auto kind = static_cast<TurnKind>(k);
        least = std::min(least, TurnPathLength(p, kind) /
                                    (p.Speed(kind) * ShapeOf(kind).crossedCount));
    }
    return least;
}

int FastRunTimes::LevelOf(double v) const {
    int nearest = 0;
    for (int l = 1; l < levelCount; ++l) {
        if (std::abs(levels[size_t(l)] - v) < std::abs(levels[size_t(nearest)] - v)) nearest = l;
    }
    return nearest;
}

FastRunGraph::FastRunGraph(const FastRunKnowledge& knowledge, const FastRunTimes& times,
                           bool diagonals)
    : times_(times),
      levels_(times.levelCount),
      slotShift_(SlotShiftFor(times.levelCount)),
      diagonals_(diagonals),
      width_(std::clamp(knowledge.width, 0, kGridSize)),
      height_(std::clamp(knowledge.height, 0, kGridSize)) {
    // Without a branch per edge (walls fall at random): & of the conditions, not &&.
    const auto visited = [&](int x, int y) {
        return int(knowledge.visited[static_cast<size_t>(CellIndex(x, y))] != 0);
    };
    const auto clear = [&](int x, int y, uint8_t side) {
        return int(!Walled(knowledge.walls, x, y, side));
    };
    // Horizontal edges: between (x, y - 1) and (x, y).
    for (int x = 0; x < width_; ++x) {
        for (int y = 1; y < height_; ++y) {
            open_[size_t(Flat({2 * x + 1, 2 * y}))] = uint8_t(
                visited(x, y - 1) & visited(x, y) & clear(x, y - 1, North) & clear(x, y, South));
        }
    }
    // Vertical edges: between (x - 1, y) and (x, y).
    for (int x = 1; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            open_[size_t(Flat({2 * x, 2 * y + 1}))] = uint8_t(
                visited(x - 1, y) & visited(x, y) & clear(x - 1, y, East) & clear(x, y, West));
        }
    }
    for (const int32_t goal : knowledge.goals) {
        if (goal < 0 || goal >= kCellCount) continue;
        if (CellX(goal) >= width_ || CellY(goal) >= height_) continue;
        if (goal_[size_t(goal)] == 0) goalCells_[size_t(goalCount_++)] = goal;
        goal_[size_t(goal)] = 1;
        if (goal == 0) startIsGoal_ = true;
        // The goal lies on the larger side of its bottom and left edges, the smaller of the others.
        const int x = CellX(goal);
        const int y = CellY(goal);
        goalBeside_[size_t(Flat({2 * x + 1, 2 * y}))] |= 1;
        goalBeside_[size_t(Flat({2 * x, 2 * y + 1}))] |= 1;
        goalBeside_[size_t(Flat({2 * x + 1, 2 * y + 2}))] |= 2;
        goalBeside_[size_t(Flat({2 * x + 2, 2 * y + 1}))] |= 2;
    }
}

HalfPoint FastRunGraph::Place(HalfPoint p, int heading, bool right, HalfPoint s) {
    // The left turn is the mirror image across the entry heading.
    HalfPoint v = s;
    if (!right) v = heading % 2 == 0 ? HalfPoint{-s.x, s.y} : HalfPoint{s.y, s.x};
    // Quarter turns clockwise from the shape's frame (North, or North-East for diagonal entries).
    for (int q = heading / 2; q > 0; --q) v = {v.y, -v.x};
    return {p.x + v.x, p.y + v.y};
}

bool FastRunGraph::TurnFitsEdge(HalfPoint p, int heading, TurnKind kind, bool right) {
    const TurnShape& shape = ShapeOf(kind);
    const int out = (heading + (right ? shape.exitTurn : 8 - shape.exitTurn)) % 8;
    const HalfPoint exit = Place(p, heading, right, shape.points[size_t(shape.pointCount - 1)]);
    const auto odd = [](int v) { return (v % 2 + 2) % 2 != 0; };
    // An orthogonal exit crosses its edge square on: North or South through a horizontal edge.
    if (out % 2 == 0 && odd(exit.x) != (out % 4 == 0)) return false;
    if (kind == TurnKind::V90) {
        // The corner edge must be crossed, not touched from one side: both headings lead to the
        // same side of it.
        const HalfPoint corner = Place(p, heading, right, shape.points[1]);
        const HalfPoint in = kDir[size_t(heading)];
        const HalfPoint o = kDir[size_t(out)];
        if (odd(corner.x) ? in.y != o.y : in.x != o.x) return false;
    }
    return true;
}

const FastRunGraph::TurnTable& FastRunGraph::Turns() {
    static const TurnTable table = [] {
        TurnTable t{};
        for (int heading = 0; heading < 8; ++heading) {
            for (int k = 0; k < kTurnKinds; ++k) {
                const auto kind = static_cast<TurnKind>(k);
                const TurnShape& shape = ShapeOf(kind);
                for (int side = 0; side < 2; ++side) {
                    const bool right = side == 0;
                    PlacedTurn& turn = t[size_t(heading)][size_t(k)][size_t(side)];
                    const HalfPoint origin{0, 0};
                    turn.crossedCount = shape.crossedCount;
                    for (int i = 0; i < shape.crossedCount; ++i) {
                        turn.crossed[size_t(i)] =
                            Place(origin, heading, right, shape.crossed[size_t(i)]);
                    }
                    turn.exit =
                        Place(origin, heading, right, shape.points[size_t(shape.pointCount - 1)]);
                    turn.exitHeading =
                        (heading + (right ? shape.exitTurn : 8 - shape.exitTurn)) % 8;
                    // From a vertical edge, then from a horizontal one.
                    turn.fits[0] = TurnFitsEdge({0, 1}, heading, kind, right);
                    turn.fits[1] = TurnFitsEdge({1, 0}, heading, kind, right);
                }
            }
        }
        return t;
    }();
    return table;
}

const FastRunGraph::TurnMoveTable& FastRunGraph::TurnMovesByHeading() {
    static const TurnMoveTable table = [] {
        TurnMoveTable t{};
        const TurnTable& placed = Turns();
        for (int diagonals = 0; diagonals < 2; ++diagonals) {
            for (int heading = 0; heading < 8; ++heading) {
                for (size_t edgeKind = 0; edgeKind < 2; ++edgeKind) {
                    TurnMoves& moves = t[size_t(diagonals)][size_t(heading)][edgeKind];
                    for (int k = 0; k < kTurnKinds; ++k) {
                        const auto kind = static_cast<TurnKind>(k);
                        if (ShapeOf(kind).diagonalEntry != (heading % 2 != 0)) continue;
                        if (TouchesDiagonal(kind) && diagonals == 0) continue;
                        for (int side = 0; side < 2; ++side) {
                            const PlacedTurn& turn = placed[size_t(heading)][size_t(k)][size_t(side)];
                            if (!turn.fits[edgeKind]) continue;
                            TurnMove& move = moves.moves[size_t(moves.count++)];
                            move.kind = uint8_t(k);
                            move.right = side == 0;
                            move.crossedCount = turn.crossedCount;
                            for (int i = 0; i < turn.crossedCount; ++i) {
                                move.crossed[size_t(i)] = FlatOffset(turn.crossed[size_t(i)]);
                            }
                            move.exitPoint = turn.exit.x * kSide + turn.exit.y;
                            move.exitHeading = turn.exitHeading;
                        }
                    }
                }
            }
        }
        return t;
    }();
    return table;
}

void FastRunGraph::AppendCrossed(int state, Tag tag, std::vector<HalfPoint>& out) const {
    const auto kind = static_cast<FastRunMoveKind>(tag.kind);
    HalfPoint p{1, 2};
    int heading = 0;
    if (state == Start()) {
        out.push_back(p);
    } else {
        p = PointOf(state);
        heading = HeadingOf(state);
    }
    if (kind == FastRunMoveKind::Turn) {
        const TurnShape& shape = ShapeOf(static_cast<TurnKind>(tag.turn));
        for (int i = 0; i < shape.crossedCount; ++i) {
            out.push_back(Place(p, heading, tag.right, shape.crossed[size_t(i)]));
        }
        return;
    }
    const HalfPoint step = Step(heading);
    for (int k = 0; k < tag.steps; ++k) {
        p = Add(p, step);
        out.push_back(p);
    }
}

HalfPoint FastRunGraph::EndPoint(int state, Tag tag, int* heading) const {
    HalfPoint p = state == Start() ? HalfPoint{1, 2} : PointOf(state);
    int h = state == Start() ? 0 : HeadingOf(state);
    if (static_cast<FastRunMoveKind>(tag.kind) == FastRunMoveKind::Turn) {
        const TurnShape& shape = ShapeOf(static_cast<TurnKind>(tag.turn));
        const HalfPoint exit = Place(p, h, tag.right, shape.points[size_t(shape.pointCount - 1)]);
        *heading = (h + (tag.right ? shape.exitTurn : 8 - shape.exitTurn)) % 8;
        return exit;
    }
    const HalfPoint step = Step(h);
    for (int k = 0; k < tag.steps; ++k) p = Add(p, step);
    *heading = h;
    return p;
}

std::vector<HalfPoint> FastRunGraph::TurnPoints(int state, Tag tag) const {
    const HalfPoint p = PointOf(state);
    const int h = HeadingOf(state);
    const TurnShape& shape = ShapeOf(static_cast<TurnKind>(tag.turn));
    std::vector<HalfPoint> points;
    for (int i = 1; i < shape.pointCount; ++i) {
        points.push_back(Place(p, h, tag.right, shape.points[size_t(i)]));
    }
    return points;
}

}  // namespace varnok
