#include "FastRunSearch.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <span>

namespace varnok {

const std::array<FastRunSearch::Direction, 8>& FastRunSearch::Directions() {
    static const auto table = [] {
        std::array<Direction, 8> d{};
        for (int heading = 0; heading < 8; ++heading) {
            const HalfPoint step = FastRunGraph::Step(heading);
            d[size_t(heading)] = {FastRunGraph::FlatOffset(step), (step.x * kSide + step.y) / 2 * 8};
        }
        return d;
    }();
    return table;
}

const std::array<FastRunSearch::Point, FastRunSearch::kPointCount>& FastRunSearch::Points() {
    static const auto table = [] {
        std::array<Point, kPointCount> t{};
        for (int half = 0; half < kPointCount; ++half) {
            const int point = half * 2 + 1;
            const HalfPoint p{point / kSide, point % kSide};
            t[size_t(half)] = {FastRunGraph::Flat(p), p.x % 2};
        }
        return t;
    }();
    return table;
}

const std::array<int16_t, FastRunSearch::kSlotCount>& FastRunSearch::CellsAhead() {
    // The passage bound's entries are the cell entered times 4 plus the side it is entered by.
    static const auto table = [] {
        const auto& entries = FastRunPassageBound::EntriesAhead();
        std::array<int16_t, kSlotCount> t{};
        for (size_t slot = 0; slot < t.size(); ++slot) t[slot] = int16_t(entries[slot] >> 2);
        return t;
    }();
    return table;
}

FastRunSearch::FastRunSearch(const MouseProfile& profile, const FastRunTimes& times)
    : times_(times), turnAware_(profile, times), passages_(times), turns_(2 * 8 * 2) {
    // As many states as the graph has.
    const int slotShift = FastRunGraph::SlotShiftFor(times.levelCount);
    best_.resize((size_t(kSlotCount) << slotShift) + 2, kUnreached);
    moves_.resize(best_.size());
    done_.resize((best_.size() + 63) / 64);
    touched_.resize(best_.size() + 1);
    for (size_t l = 0; l < size_t(times.levelCount); ++l) {
        runsByKind_[0][l] = &times.orthoRun[l];
        runsByKind_[1][l] = &times.diagRun[l];
        stopsByKind_[0][l] = &times.orthoStop[l];
        stopsByKind_[1][l] = &times.diagStop[l];
    }
    for (int level = 0; level < times.levelCount; ++level) {
        for (int kind = 0; kind < kTurnKinds; ++kind) {
            turnSeconds_[size_t(level * kTurnKinds + kind)] = times.turn[size_t(kind)][size_t(level)];
        }
    }
    const auto& byHeading = FastRunGraph::TurnMovesByHeading();
    // From any edge point one half step East is a post or a cell's centre, never open.
    const int closed = FastRunGraph::FlatOffset({1, 0});
    for (int diagonals = 0; diagonals < 2; ++diagonals) {
        for (int heading = 0; heading < 8; ++heading) {
            for (int edgeKind = 0; edgeKind < 2; ++edgeKind) {
                const auto& moves = byHeading[size_t(diagonals)][size_t(heading)][size_t(edgeKind)];
                Turns& out = turns_[TurnIndex(diagonals != 0, heading, edgeKind)];
                out.points.fill(closed);
                // An unused turn needs a bit no point sets.
                out.needs.fill(uint16_t(1u << kNeighbourhood));
                // The order of the graph's own list, so that ties are broken as it does.
                for (int i = 0; i < moves.count; ++i) {
                    const auto& move = moves.moves[size_t(i)];
                    Turn& turn = out.moves[size_t(i)];
                    turn.exit = move.crossed[size_t(move.crossedCount - 1)];
                    // Each edge it crosses as a bit of the point's neighbourhood word.
                    out.needs[size_t(i)] = 0;
                    for (int c = 0; c < move.crossedCount; ++c) {
                        const int offset = move.crossed[size_t(c)];
                        int bit = 0;
                        while (bit < out.pointCount && out.points[size_t(bit)] != offset) ++bit;
                        if (bit == out.pointCount) {
                            if (bit == kNeighbourhood) std::abort();  // the shapes never need more
                            out.points[size_t(out.pointCount++)] = offset;
                        }
                        out.needs[size_t(i)] |= uint16_t(1u << bit);
                    }
                    turn.exitSlot = move.exitPoint / 2 * 8 + move.exitHeading;
                    turn.exitHeading = move.exitHeading;
                    turn.tag = {uint8_t(FastRunMoveKind::Turn), move.kind, move.right, 0};
                    for (int level = 0; level < times.levelCount; ++level) {
                        if (times.turn[move.kind][size_t(level)] < FastRunTimes::kNever) {
                            out.allowed[size_t(level)] |= 1u << i;
                        }
                    }
                }
                // Which turns are clear, by which of the points are open.
                for (uint32_t around = 0; around < out.clearOf.size(); ++around) {
                    uint16_t clear = 0;
                    for (int i = 0; i < kTurnSlots; ++i) {
                        const uint32_t need = out.needs[size_t(i)];
                        if ((around & need) == need) clear = uint16_t(clear | 1u << i);
                    }
                    out.clearOf[around] = clear;
                }
            }
        }
    }
}

double FastRunSearch::CutDeadEnds(const FastRunGraph& graph) {
    const uint8_t* open = graph.open_.data();
    uint16_t* steps = steps_.data();
    uint8_t* sides = sides_.data();
    steps_.fill(FastRunGraph::kNoWay);
    // Goals and the start are kept whatever their sides: marked 0 in steps for now.
    const std::span<const int> goals(graph.goalCells_.data(), size_t(graph.goalCount_));
    for (const int goal : goals) steps[PaddedCell(CellX(goal), CellY(goal))] = 0;
    const int startCell = PaddedCell(0, 0);
    const uint16_t startSteps = steps[startCell];
    steps[startCell] = 0;
    constexpr auto kBeyond = FastRunGraph::kCellBeyond;

    // No move leaves a cell by the side it came in by, so a mouse that enters a part of the
    // maze hanging off the rest by one passage, with no loop, goal or start in it, never comes
    // out: such cells are peeled off, leaves first, and lead nowhere. A cell to peel has one
    // open side exactly (a power of two: the build targets no particular processor, so
    // std::popcount would be a library call).
    const auto peel = [&](int cell) {
        const unsigned open4 = sides[cell];
        return int(open4 != 0) & int((open4 & (open4 - 1)) == 0) & int(steps[cell] != 0);
    };
    int head = 0;
    int tail = 0;
    // The open sides of each cell (bit 0 North, 1 South, 2 East, 3 West; the padding has
    // none), and the leaves to peel first.
    for (int x = 0; x < kGridSize; ++x) {
        int centre = FastRunGraph::Flat({2 * x + 1, 1});
        int cell = PaddedCell(x, 0);
        for (int y = 0; y < kGridSize; ++y, centre += 2, ++cell) {
            sides[cell] = uint8_t(open[centre + 1] | open[centre - 1] << 1 |
                                  open[centre + kPadSide] << 2 | open[centre - kPadSide] << 3);
            cellQueue_[size_t(tail)] = int16_t(cell);
            tail += peel(cell);
        }
    }
    while (head < tail) {
        const int cell = cellQueue_[size_t(head++)];
        steps[cell] = kPeeled;
        // Its one open side left, if any (its neighbour may have been peeled since it was
        // queued): the cell beyond loses a side.
        if (sides[cell] == 0) continue;
        const int side = std::countr_zero(unsigned(sides[cell]));
        const int beyond = cell + kBeyond[size_t(side)];
        sides[beyond] &= uint8_t(~(1u << (side ^ 1)));
        cellQueue_[size_t(tail)] = int16_t(beyond);
        tail += peel(beyond);
    }
    steps[startCell] = startSteps;  // back to a cell like any other, a goal or not

    // The share of open sides among the cells left with any.
    int openSides = 0;
    int cells = 0;
    for (int x = 0; x < kGridSize; ++x) {
        for (int cell = PaddedCell(x, 0); cell < PaddedCell(x, kGridSize); ++cell) {
            const unsigned open4 = unsigned(sides[cell]) & (0u - unsigned(steps[cell] != kPeeled));
            openSides += int((open4 & 1) + (open4 >> 1 & 1) + (open4 >> 2 & 1) + (open4 >> 3));
            cells += int(open4 != 0);
        }
    }
    return cells == 0 ? 0.0 : openSides / (4.0 * cells);
}

double FastRunSearch::GoalSteps(const FastRunGraph& graph) {
    uint16_t* steps = steps_.data();
    const uint8_t* sides = sides_.data();
    constexpr auto kBeyond = FastRunGraph::kCellBeyond;
    const std::span<const int> goals(graph.goalCells_.data(), size_t(graph.goalCount_));
    int head = 0;
    int tail = 0;

    // Breadth first from the goals, without a branch on the walls, which a maze sets at random:
    // a side that is closed or leads to a cell already reached or peeled writes its old value
    // back and queues nothing.
    for (const int goal : goals) cellQueue_[size_t(tail++)] = int16_t(PaddedCell(CellX(goal), CellY(goal)));
    int openSides = 0;
    while (head < tail) {
        const int cell = cellQueue_[size_t(head++)];
        const int next = steps[cell] + 1;
        const unsigned open4 = sides[cell];
        openSides += int((open4 & 1) + (open4 >> 1 & 1) + (open4 >> 2 & 1) + (open4 >> 3));
        for (size_t side = 0; side < 4; ++side) {
            const int beyond = cell + kBeyond[side];
            const int old = steps[beyond];
            const int fresh = int((open4 >> side) & 1) & int(old == FastRunGraph::kNoWay);
            steps[beyond] = uint16_t(old ^ ((old ^ next) & -fresh));
            cellQueue_[size_t(tail)] = int16_t(beyond);
            tail += fresh;
        }
    }
    return tail == 0 ? 0.0 : openSides / (4.0 * tail);
}

// A* over the move graph. On open ground the estimate of a state is the least time for the edges
// a route must still cross (FastRunTimes::perCrossing per edge of the fewest to a goal): a move
// crossing m edges takes at least m times that and brings the mouse at most m edges nearer. In a
// maze it is the passage bound (FastRunPassageBound). Both are consistent: the first time a
// state is taken from the queue its time is final, and the goal's is the exact minimum, as plain
// Dijkstra's algorithm would give it.
std::optional<double> FastRunSearch::Run(const FastRunGraph& graph) {
    for (const int state : std::span<const int>(touched_.data(), size_t(touchedCount_))) {
        best_[size_t(state)] = kUnreached;
        done_[size_t(state) / 64] = 0;
    }
    touchedCount_ = 0;
    // In a maze the passage bound, about half as large again as the edge count, cuts the states
    // the search takes by more than half, which pays for working it out. On open ground, whose
    // runs are long, it is no better than the edge count; there, with speed levels, many routes
    // come within the edge count's margin and the straights fan out, so the search pays for
    // working out the turn-aware estimate first, and with one level the edge count guides it
    // well enough (bench/core/FastRunBench). On open ground many entries are pushed and few
    // taken, which one heap holds best; in a maze the bucket queue is quicker. Both give the
    // same order, so the same plans.
    // Open ground is judged by the cells that lead to a goal, which the goal distance finds; the
    // share among all cells left is never far below it, so a maze is known without it.
    if (CutDeadEnds(graph) < kOpenGround || GoalSteps(graph) < kOpenGround) {
        passages_.Compute(graph, sides_.data());
        return Search<Estimate::Passages>(queue_, graph);
    }
    if (times_.levelCount < 2) return Search<Estimate::EdgeCount>(heap_, graph);
    turnAware_.Compute(graph);
    return Search<Estimate::TurnAware>(heap_, graph);
}

template <FastRunSearch::Estimate kEstimate, class Queue>
std::optional<double> FastRunSearch::Search(Queue& queue, const FastRunGraph& graph) {
    const uint8_t* open = graph.open_.data();
    const uint16_t* steps = steps_.data();
    // With the passage bound a state's cell is the entry into it, which the bound is kept by.
    const int16_t* cellsAhead = kEstimate == Estimate::Passages
                                    ? FastRunPassageBound::EntriesAhead().data()
                                    : CellsAhead().data();
    const auto& points = Points();
    const auto& directions = Directions();
    const double perCrossing = times_.perCrossing;
    const int levels = times_.levelCount;
    const int shift = graph.SlotShift();
    const int levelBits = (1 << shift) - 1;
    const int start = graph.Start();
    const int goal = graph.Goal();
    const uint32_t* bound = passages_.Ticks();
    const double tick = passages_.Tick();
    const Turns* turnTable = &turns_[TurnIndex(graph.diagonals_, 0, 0)];
    double* best = best_.data();
    Move* moves = moves_.data();
    uint64_t* done = done_.data();

    queue.Clear();
    best[start] = 0;
    touched_[size_t(touchedCount_++)] = start;
    queue.Push(0.0, start);
    while (!queue.Empty()) {
        const int state = queue.Pop().state;
        uint64_t& doneWord = done[state / 64];
        const uint64_t doneBit = uint64_t(1) << (state % 64);
        if ((doneWord & doneBit) != 0) continue;  // taken before, by a shorter way
        doneWord |= doneBit;
        const double t = best[state];
        if (state == goal) return t;
        // A state after a straight whose Free twin is no later is not worth going on from; the
        // phase is read without a branch of its own (it is as hard to guess as the maze).
        if ((FastRunGraph::PhaseOf(state) == FastRunGraph::AfterStraight) &
            (best[state ^ 1] <= t)) {
            continue;
        }

        // next enters the cell `cell` (unused for the goal; with the passage bound, the entry
        // into the cell, FastRunPassageBound::EntriesAhead), crossing padded lattice point
        // `padded` with `heading` (read by the turn-aware estimate only).
        const auto visit = [&](int next, double seconds, FastRunGraph::Tag tag, int cell,
                               int padded, int heading) __attribute__((always_inline)) {
            const double reached = t + seconds;
            if (reached >= best[next]) return;
            double rest = 0;
            if (next != goal) {
                if constexpr (kEstimate == Estimate::Passages) {
                    const uint32_t ticks = bound[cell];
                    if (ticks == FastRunPassageBound::kNoWay) return;  // no route on to a goal
                    rest = ticks * tick;
                } else {
                    const uint16_t edges = steps[cell];
                    if (edges >= kPeeled) return;  // no route on to a goal
                    rest = edges * perCrossing;
                    if constexpr (kEstimate == Estimate::TurnAware) {
                        rest = std::max(rest, turnAware_.At(padded, heading));
                    }
                }
            }
            // Listed without a branch: written in any case, kept when first reached.
            touched_[size_t(touchedCount_)] = next;
            touchedCount_ += int(best[next] == kUnreached);
            best[next] = reached;
            moves[next] = {state, tag};
            queue.Push(reached + rest, next);
        };
        // The straights (and stops) from a slot, as FastRunGraph::Straights offers them.
        const auto straights = [&](int slot, int padded, int heading, int level, bool fromStart)
            __attribute__((always_inline)) {
            const Direction& direction = directions[size_t(heading)];
            const bool diagonal = heading % 2 != 0;
            const auto& runs = *runsByKind_[size_t(diagonal)][size_t(level)];
            const auto& stops = *stopsByKind_[size_t(diagonal)][size_t(level)];
            const int paddedStep = direction.paddedStep;
            const int slotStep = direction.slotStep;
            for (int k = 0; k < FastRunTimes::kMaxSteps; ++k) {
                if (k > 0) {
                    padded += paddedStep;
                    slot += slotStep;
                    if (open[padded] == 0) return;
                }
                const int cell = cellsAhead[slot];
                const int after = slot << shift | FastRunGraph::AfterStraight;
                const FastRunGraph::Tag tag{uint8_t(FastRunMoveKind::Straight), 0, false,
                                            uint8_t(k)};
                if (k > 0 || fromStart) {
                    for (int to = 0; to < levels; ++to) {
                        const double run = fromStart ? times_.startRun[size_t(to)][size_t(k)]
                                                     : runs[size_t(to)][size_t(k)];
                        if (run < FastRunTimes::kNever) {
                            // A Free state at the same place, level and no later time can do
                            // all this one can: this one is not worth keeping.
                            if (best[(after | to << 1) ^ 1] <= t + run) continue;
                            visit(after | to << 1, run, tag, cell, padded, heading);
                        }
                    }
                }
                const bool intoGoal =
                    kEstimate == Estimate::Passages ? bound[cell] == 0 : steps[cell] == 0;
                if (intoGoal) {
                    const double stop = fromStart ? times_.startStop[size_t(k)] : stops[size_t(k)];
                    if (stop < FastRunTimes::kNever) {
                        visit(
                            goal, stop,
                            FastRunGraph::Tag{uint8_t(FastRunMoveKind::Stop), 0, false, uint8_t(k)},
                            0, 0, 0);
                    }
                }
            }
        };

        if (state == start) {
            const HalfPoint first{1, 2};
            if (!graph.StartIsGoal() && graph.Open(first)) {
                straights(FastRunGraph::SlotOf(first, 0), FastRunGraph::Flat(first), 0, 0, true);
            }
            continue;
        }
        const int slot = state >> shift;
        const int level = (state & levelBits) >> 1;  // as graph.LevelOf, its mask kept here
        const int point = slot / 8;
        const int heading = slot % 8;
        const int padded = points[size_t(point)].padded;
        const int edgeKind = points[size_t(point)].edgeKind;
        if (FastRunGraph::PhaseOf(state) == FastRunGraph::Free) {
            straights(slot, padded, heading, level, false);
        }

        // Which turns have all their edges open, found without a branch per edge: the edges
        // are open or not as a maze falls, which no branch predictor guesses.
        const Turns& turns = turnTable[heading * 2 + edgeKind];
        uint32_t around = 0;  // the edges the turns cross, each read once
        for (int j = 0; j < kNeighbourhood; ++j) {
            around |= uint32_t(open[padded + turns.points[size_t(j)]]) << j;
        }
        uint32_t clear = turns.clearOf[around];
        clear &= turns.allowed[size_t(level)];
        const double* seconds = &turnSeconds_[size_t(level * kTurnKinds)];
        for (; clear != 0; clear &= clear - 1) {
            const Turn& turn = turns.moves[size_t(std::countr_zero(clear))];
            const int exitSlot = point * 8 + turn.exitSlot;
            visit(exitSlot << shift | level << 1 | FastRunGraph::Free, seconds[turn.tag.turn],
                  turn.tag, cellsAhead[exitSlot], padded + turn.exit, turn.exitHeading);
        }
    }
    return std::nullopt;
}

}  // namespace varnok
