#include "FastRunRelaxedEstimate.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace varnok {

namespace {

// Least time over the last `length` metres of a straight that ends at rest: braking at the full
// rate for as long as that is below the top speed.
double StopEnd(double length, double vmax, double accel) {
    const double brakingRoom = vmax * vmax / (2 * accel);
    if (length <= brakingRoom) return std::sqrt(2 * length / accel);
    return std::sqrt(2 * brakingRoom / accel) + (length - brakingRoom) / vmax;
}

}  // namespace

FastRunRelaxedEstimate::FastRunRelaxedEstimate(const MouseProfile& profile,
                                               const FastRunTimes& times)
    : labels_(size_t(kPadSide * kPadSide * 8)),
      startSteps_(size_t(kPadSide * kPadSide * 2), 0xFFFF),
      cellQueue_(size_t(kCellCount)) {
    // Rounded down to whole ticks, with a margin for the rounding of the real graph's sums.
    const auto ticks = [](double seconds) { return uint32_t(seconds * (1 - 1e-6) / kTick); };
    const double half = profile.pitch * std::numbers::sqrt2 / 2;
    stepTicks_ = {ticks(profile.pitch / profile.maxSpeed), ticks(half / profile.diagMaxSpeed)};
    stopTicks_ = {ticks(StopEnd(profile.pitch / 2, profile.maxSpeed, profile.accel)),
                  ticks(StopEnd(half / 2, profile.diagMaxSpeed, profile.accel))};
    uint32_t longest = std::max({stepTicks_[0], stepTicks_[1], stopTicks_[0], stopTicks_[1]});
    crossingTicks_ = std::min(stepTicks_[0], stepTicks_[1]);

    const auto& byHeading = FastRunGraph::TurnMovesByHeading();
    const auto& placed = FastRunGraph::Turns();
    for (int diagonals = 0; diagonals < 2; ++diagonals) {
        for (int heading = 0; heading < 8; ++heading) {
            for (int edgeKind = 0; edgeKind < 2; ++edgeKind) {
                const auto& moves = byHeading[size_t(diagonals)][size_t(heading)][size_t(edgeKind)];
                for (int i = 0; i < moves.count; ++i) {
                    const auto& move = moves.moves[size_t(i)];
                    // The fastest a turn can be driven: at its own top speed, the highest level
                    // it is offered at.
                    double fastest = FastRunTimes::kNever;
                    for (int l = 0; l < times.levelCount; ++l) {
                        fastest = std::min(fastest, times.turn[move.kind][size_t(l)]);
                    }
                    if (fastest >= FastRunTimes::kNever) continue;
                    const HalfPoint exit =
                        placed[size_t(heading)][move.kind][move.right ? 0 : 1].exit;
                    const int exitKind = (edgeKind + exit.x) % 2 != 0 ? 1 : 0;
                    TurnsIn& in =
                        turnsIn_[size_t(diagonals)][size_t(move.exitHeading)][size_t(exitKind)];
                    TurnIn& turn = in.moves[size_t(in.count++)];
                    const int exitOffset = move.crossed[size_t(move.crossedCount - 1)];
                    turn.entry = -exitOffset;
                    turn.entryHeading = heading;
                    turn.crossedCount = move.crossedCount - 1;
                    for (int c = 0; c + 1 < move.crossedCount; ++c) {
                        turn.crossed[size_t(c)] = move.crossed[size_t(c)] - exitOffset;
                    }
                    turn.ticks = ticks(fastest);
                    longest = std::max(longest, turn.ticks);
                    crossingTicks_ =
                        std::min(crossingTicks_, turn.ticks / uint32_t(move.crossedCount));
                }
            }
        }
    }
    // A key (ticks so far plus ticks from the start) grows by at most a move and the change of
    // the start distance across it, which a move's crossings bound.
    buckets_.resize(std::bit_ceil(4 * size_t(longest) + 64));
}

void FastRunRelaxedEstimate::StartSteps(const FastRunGraph& graph) {
    std::fill(startSteps_.begin(), startSteps_.end(), uint16_t(0xFFFF));
    const uint8_t* open = graph.open_.data();
    constexpr int kUp = 1;
    constexpr int kRight = kPadSide;
    // A cell's steps are kept on its four edges, on the side the cell is.
    const auto settle = [&](int centre, uint16_t steps) {
        startSteps_[size_t(centre - kUp) * 2] = steps;
        startSteps_[size_t(centre + kUp) * 2 + 1] = steps;
        startSteps_[size_t(centre - kRight) * 2] = steps;
        startSteps_[size_t(centre + kRight) * 2 + 1] = steps;
    };
    int head = 0;
    int tail = 0;
    const int startCentre = FastRunGraph::Flat({1, 1});
    settle(startCentre, 0);
    cellQueue_[size_t(tail++)] = startCentre;
    while (head < tail) {
        const int centre = cellQueue_[size_t(head++)];
        const uint16_t next = uint16_t(startSteps_[size_t(centre - kUp) * 2] + 1);
        for (const int side : {kUp, -kUp, kRight, -kRight}) {
            if (open[centre + side] == 0) continue;
            const int beyond = centre + 2 * side;
            if (startSteps_[size_t(beyond - kUp) * 2] != 0xFFFF) continue;
            settle(beyond, next);
            cellQueue_[size_t(tail++)] = beyond;
        }
    }
}

void FastRunRelaxedEstimate::Compute(const FastRunGraph& graph) {
    StartSteps(graph);
    if (++generation_ >= kUnreached / 2) {  // the stamps would wrap: clear them once
        for (Label& label : labels_) label.stamp = 0;
        generation_ = 1;
    }
    const uint32_t reached = 2 * generation_;
    const uint32_t settled = reached + 1;
    const uint8_t* open = graph.open_.data();
    const size_t mask = buckets_.size() - 1;
    size_t pending = 0;
    // Keys are ticks to the goal plus ticks from the start; states the start cannot reach are
    // left out.
    const auto reach = [&](int node, uint32_t t) __attribute__((always_inline)) {
        Label& label = labels_[size_t(node)];
        if (label.stamp >= reached && t >= label.ticks) return;
        const uint32_t fromStart = FromStart(node / 8, node % 8);
        if (fromStart == kUnreached) return;
        label = {t, reached};
        buckets_[(t + fromStart) & mask].push_back(node);
        ++pending;
    };
    // The stops: a point on a goal cell's edge, heading into it. They join the queue when its key
    // reaches theirs, since goals far apart could hold keys further apart than the buckets span.
    constexpr int kUp = 1;
    constexpr int kRight = kPadSide;
    sources_.clear();
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (graph.goal_[size_t(cell)] == 0) continue;
        const int centre = FastRunGraph::Flat({2 * CellX(cell) + 1, 2 * CellY(cell) + 1});
        const std::array<std::pair<int, std::array<int, 3>>, 4> edges = {{
            {centre - kUp, {0, 1, 7}},     // bottom edge: heading N, NE, NW
            {centre + kUp, {4, 3, 5}},     // top edge: S, SE, SW
            {centre - kRight, {2, 1, 3}},  // left edge: E, NE, SE
            {centre + kRight, {6, 7, 5}},  // right edge: W, NW, SW
        }};
        for (const auto& [edge, headings] : edges) {
            if (open[edge] == 0) continue;
            for (const int heading : headings) {
                const uint32_t fromStart = FromStart(edge, heading);
                if (fromStart == kUnreached) continue;
                const uint32_t ticks = stopTicks_[size_t(heading % 2)];
                sources_.push_back({ticks + fromStart, edge * 8 + heading, ticks});
            }
        }
    }
    // Latest first, so that the next one due is at the back.
    std::sort(sources_.begin(), sources_.end(),
              [](const Source& a, const Source& b) { return a.key > b.key; });
    const auto& turnsIn = turnsIn_[graph.diagonals_ ? 1 : 0];
    const size_t first = size_t(FastRunGraph::Flat({1, 2})) * 8;  // heading North
    // With no route from the first state every other state is past any bound that matters.
    radius_ = kUnreached / 2;
    for (uint32_t key = 0; pending > 0 || !sources_.empty(); ++key) {
        if (pending == 0) key = sources_.back().key;
        while (!sources_.empty() && sources_.back().key == key) {
            reach(sources_.back().node, sources_.back().ticks);
            sources_.pop_back();
        }
        std::vector<int>& bucket = buckets_[key & mask];
        // A state may join the bucket while it is worked (a move whose ticks the start distance
        // makes up exactly), so it is walked by index.
        for (size_t i = 0; i < bucket.size(); ++i) {
            const int node = bucket[i];
            --pending;
            const int point = node / 8;
            const int heading = node % 8;
            Label& label = labels_[size_t(node)];
            const uint32_t t = label.ticks;
            if (label.stamp == settled || t + FromStart(point, heading) != key) continue;
            label.stamp = settled;
            if (size_t(node) == first) {
                radius_ = t;
                // Empty the buckets still in use, the rest of this one and those after it.
                pending -= bucket.size() - i - 1;
                bucket.clear();
                for (uint32_t later = key + 1; pending > 0; ++later) {
                    std::vector<int>& rest = buckets_[later & mask];
                    pending -= rest.size();
                    rest.clear();
                }
                return;
            }
            // A straight step into this point.
            const int before = point - FastRunGraph::FlatOffset(FastRunGraph::Step(heading));
            if (open[before] != 0) reach(before * 8 + heading, t + stepTicks_[heading % 2]);
            // The turns that leave at this point with this heading.
            const int edgeKind = (point / kPadSide - FastRunGraph::kPad) % 2 != 0 ? 1 : 0;
            const TurnsIn& in = turnsIn[size_t(heading)][size_t(edgeKind)];
            for (int m = 0; m < in.count; ++m) {
                const TurnIn& turn = in.moves[size_t(m)];
                const int entry = point + turn.entry;
                if (open[entry] == 0) continue;
                bool clear = true;
                for (int c = 0; c < turn.crossedCount && clear; ++c) {
                    clear = open[point + turn.crossed[size_t(c)]] != 0;
                }
                if (clear) reach(entry * 8 + turn.entryHeading, t + turn.ticks);
            }
        }
        bucket.clear();
    }
}

}  // namespace varnok
