#include "FastRunSearch.h"

#include <algorithm>

namespace varnok {

const std::array<int, FastRunSearch::kSide * FastRunSearch::kSide>& FastRunSearch::PaddedOfPoint() {
    static const auto table = [] {
        std::array<int, kSide * kSide> t{};
        for (int x = 0; x < kSide; ++x) {
            for (int y = 0; y < kSide; ++y) t[size_t(x * kSide + y)] = FastRunGraph::Flat({x, y});
        }
        return t;
    }();
    return table;
}

FastRunSearch::FastRunSearch(const MouseProfile& profile, const FastRunTimes& times)
    : times_(times),
      turnAware_(profile, times),
      turns_(2 * 8 * 2 * FastRunTimes::kMaxLevels),
      nodes_(size_t(kPlaceCount * times.levelCount + 2)) {
    const auto& byHeading = FastRunGraph::TurnMovesByHeading();
    const auto& placed = FastRunGraph::Turns();
    for (int diagonals = 0; diagonals < 2; ++diagonals) {
        for (int heading = 0; heading < 8; ++heading) {
            for (int edgeKind = 0; edgeKind < 2; ++edgeKind) {
                const auto& moves = byHeading[size_t(diagonals)][size_t(heading)][size_t(edgeKind)];
                for (int level = 0; level < times.levelCount; ++level) {
                    LevelTurns& out = turns_[TurnIndex(diagonals != 0, heading, edgeKind, level)];
                    // The order of the graph's own list, so that ties are broken as it does.
                    for (int i = 0; i < moves.count; ++i) {
                        const auto& move = moves.moves[size_t(i)];
                        const double seconds = times.turn[move.kind][size_t(level)];
                        if (seconds >= FastRunTimes::kNever) continue;
                        const HalfPoint exit =
                            placed[size_t(heading)][move.kind][move.right ? 0 : 1].exit;
                        // A horizontal edge has an odd x; edge kind 1 enters on one.
                        const bool horizontal = (edgeKind + exit.x) % 2 != 0;
                        const HalfPoint d = FastRunGraph::kDir[size_t(move.exitHeading)];
                        LevelTurn& turn = out.moves[size_t(out.count++)];
                        turn.seconds = seconds;
                        turn.crossed = move.crossed;
                        turn.crossedCount = move.crossedCount;
                        turn.exitPlace =
                            move.exitPoint * 16 + move.exitHeading * 2 + FastRunGraph::Free;
                        turn.exitSide = (horizontal ? d.y > 0 : d.x > 0) ? 0 : 1;
                        turn.exitHeading = move.exitHeading;
                        turn.tag = {uint8_t(FastRunMoveKind::Turn), move.kind, move.right, 0};
                    }
                }
            }
        }
    }
    heap_.reserve(4096);
}

double FastRunSearch::GoalSteps(const FastRunGraph& graph) {
    ahead_.fill(FastRunGraph::kNoWay);
    const uint8_t* open = graph.open_.data();
    // A cell by its centre in the padded lattice; its steps are kept on its bottom edge, on the
    // edge's larger side, and stand for "reached".
    constexpr int kUp = 1;
    constexpr int kRight = kPadSide;
    const auto reached = [&](int centre) {
        return ahead_[size_t(centre - kUp) * 2] != FastRunGraph::kNoWay;
    };
    const auto settle = [&](int centre, uint16_t steps) {
        ahead_[size_t(centre - kUp) * 2] = steps;         // its bottom edge, it above
        ahead_[size_t(centre + kUp) * 2 + 1] = steps;     // its top edge, it below
        ahead_[size_t(centre - kRight) * 2] = steps;      // its left edge, it to the right
        ahead_[size_t(centre + kRight) * 2 + 1] = steps;  // its right edge, it to the left
    };
    int head = 0;
    int tail = 0;
    int openSides = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (graph.goal_[size_t(cell)] == 0) continue;
        const int centre = FastRunGraph::Flat({2 * CellX(cell) + 1, 2 * CellY(cell) + 1});
        settle(centre, 0);
        cellQueue_[size_t(tail++)] = centre;
    }
    while (head < tail) {
        const int centre = cellQueue_[size_t(head++)];
        const uint16_t next = uint16_t(ahead_[size_t(centre - kUp) * 2] + 1);
        for (const int side : {kUp, -kUp, kRight, -kRight}) {
            // Open edges lie inside the maze, so the cell beyond is a cell of it.
            if (open[centre + side] == 0) continue;
            ++openSides;
            const int beyond = centre + 2 * side;
            if (reached(beyond)) continue;
            settle(beyond, next);
            cellQueue_[size_t(tail++)] = beyond;
        }
    }
    return tail == 0 ? 0.0 : openSides / (4.0 * tail);
}

// A* over the move graph. The estimate of a state is the least time for the edges a route must
// still cross (FastRunTimes::perCrossing per edge of the fewest to a goal). A move crossing m
// edges takes at least m times that and brings the mouse at most m edges nearer, so the
// estimate is consistent: the first time a state is taken from the queue its time is final, and
// the goal's is the exact minimum, as plain Dijkstra's algorithm would give it.
std::optional<double> FastRunSearch::Run(const FastRunGraph& graph) {
    if (++search_ == 0) {  // the stamps wrapped: clear them once
        for (Node& node : nodes_) node.reached = node.done = 0;
        search_ = 1;
    }
    // On open ground with speed levels many routes come within the edge-count estimate's margin
    // and the straights fan out, so the search pays for working out the turn-aware estimate
    // first; in a contest maze the corridors prune the search anyway, and with one level the edge
    // count guides it well enough, so there the edge count is cheaper (bench/core/FastRunBench).
    const double openShare = GoalSteps(graph);
    if (openShare < kOpenGround || times_.levelCount < 2) return Search<false>(graph);
    turnAware_.Compute(graph);
    return Search<true>(graph);
}

template <bool kTurnAware>
std::optional<double> FastRunSearch::Search(const FastRunGraph& graph) {
    const uint8_t* open = graph.open_.data();
    const uint8_t* goalBeside = graph.goalBeside_.data();
    const auto& paddedOfPoint = PaddedOfPoint();
    const double perCrossing = times_.perCrossing;
    const int levels = times_.levelCount;
    const int start = graph.Start();
    const int goal = graph.Goal();
    Node* nodes = nodes_.data();
    const auto later = [](const Entry& a, const Entry& b) { return a.estimate > b.estimate; };

    heap_.clear();
    nodes[start].reached = search_;
    nodes[start].time = 0;
    heap_.push_back({0.0, start});
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        const int state = heap_.back().state;
        heap_.pop_back();
        Node& node = nodes[state];
        if (node.done == search_) continue;  // taken before, by a shorter way
        node.done = search_;
        const double t = node.time;
        if (state == goal) return t;

        // next is crossing padded point `padded` with the side `side` ahead (goal: unused).
        const auto visit = [&](int next, double seconds, FastRunGraph::Tag tag, int padded,
                               int side, int heading) __attribute__((always_inline)) {
            const double reached = t + seconds;
            Node& n = nodes[next];
            if (n.reached == search_ && reached >= n.time) return;
            double rest = 0;
            if (next != goal) {
                const uint16_t steps = ahead_[size_t(padded) * 2 + size_t(side)];
                if (steps == FastRunGraph::kNoWay) return;  // no route on to a goal
                rest = steps * perCrossing;
                if constexpr (kTurnAware) rest = std::max(rest, turnAware_.At(padded, heading));
            }
            n.reached = search_;
            n.time = reached;
            n.parent = state;
            n.tag = tag;
            heap_.push_back({reached + rest, next});
            std::push_heap(heap_.begin(), heap_.end(), later);
        };
        // The straights (and stops) from a point, as FastRunGraph::Straights offers them.
        const auto straights = [&](int point, int padded, bool horizontal, int heading, int level,
                                   bool fromStart) __attribute__((always_inline)) {
            const HalfPoint step = FastRunGraph::Step(heading);
            const bool diagonal = heading % 2 != 0;
            const auto& runs =
                diagonal ? times_.diagRun[size_t(level)] : times_.orthoRun[size_t(level)];
            const auto& stops =
                diagonal ? times_.diagStop[size_t(level)] : times_.orthoStop[size_t(level)];
            const HalfPoint d = FastRunGraph::kDir[size_t(heading)];
            const int paddedStep = FastRunGraph::FlatOffset(step);
            const int placeStep = (step.x * kSide + step.y) * 16;
            int place = point * 16 + heading * 2 + FastRunGraph::AfterStraight;
            for (int k = 0; k < FastRunTimes::kMaxSteps; ++k) {
                if (k > 0) {
                    padded += paddedStep;
                    place += placeStep;
                    if (open[padded] == 0) return;
                    if (diagonal) horizontal = !horizontal;
                }
                const int ahead = horizontal ? (d.y > 0 ? 1 : 2) : (d.x > 0 ? 1 : 2);
                const FastRunGraph::Tag tag{uint8_t(FastRunMoveKind::Straight), 0, false,
                                            uint8_t(k)};
                if (k > 0 || fromStart) {
                    for (int to = 0; to < levels; ++to) {
                        const double run = fromStart ? times_.startRun[size_t(to)][size_t(k)]
                                                     : runs[size_t(to)][size_t(k)];
                        if (run < FastRunTimes::kNever) {
                            visit(to * kPlaceCount + place, run, tag, padded, ahead - 1, heading);
                        }
                    }
                }
                if ((goalBeside[padded] & ahead) != 0) {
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
                straights(first.x * kSide + first.y, FastRunGraph::Flat(first), true, 0, 0, true);
            }
            continue;
        }
        const int level = state / kPlaceCount;
        const int place = state - level * kPlaceCount;
        const int point = place / 16;
        const int heading = (place / 2) % 8;
        const int padded = paddedOfPoint[size_t(point)];
        const int edgeKind = (point / kSide) % 2;  // 1: a horizontal edge, x odd
        if (place % 2 == FastRunGraph::Free) {
            straights(point, padded, edgeKind != 0, heading, level, false);
        }
        const LevelTurns& turns = turns_[TurnIndex(graph.diagonals_, heading, edgeKind, level)];
        const int base = level * kPlaceCount + point * 16;
        for (int i = 0; i < turns.count; ++i) {
            const LevelTurn& turn = turns.moves[size_t(i)];
            bool clear = true;
            for (int c = 0; c < turn.crossedCount && clear; ++c) {
                clear = open[padded + turn.crossed[size_t(c)]] != 0;
            }
            if (!clear) continue;
            visit(base + turn.exitPlace, turn.seconds, turn.tag,
                  padded + turn.crossed[size_t(turn.crossedCount - 1)], turn.exitSide,
                  turn.exitHeading);
        }
    }
    return std::nullopt;
}

}  // namespace varnok
