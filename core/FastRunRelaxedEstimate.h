#pragma once
// A turn-aware lower bound of the time still to go, for the planner's A* on open ground: the
// exact shortest time to a goal over a relaxed move graph whose states are only a lattice point and
// a heading (no phase, no speed level), where a straight is a chain of single steps at the top
// speed, each turn takes its time at its own top speed, and the final stop its last half step
// braking to rest. Every move of the real graph is a path of the relaxed one that takes no longer,
// so the bound is consistent. The times are counted in whole ticks rounded down (a bucket queue,
// one bucket per tick), which keeps them below the real ones.
//
// Working it out costs a search over points and headings with many turns into each: worth it
// where the plain edge-count estimate leaves the planner many near-equal routes (open ground),
// not in a contest maze, whose corridors prune the planner's search anyway.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "FastRunGraph.h"
#include "MouseProfile.h"

namespace varnok {

class FastRunRelaxedEstimate {
public:
    FastRunRelaxedEstimate(const MouseProfile& profile, const FastRunTimes& times);

    // Works the bound out from the goals back towards the run's first state (the start cell's
    // far edge, heading North), as an A* of its own guided by the fewest edges from the start
    // cell, and stops when that state is reached: R, its bound. A state left unsettled then has
    // a bound of at least R less its least time from the start; the estimate takes that, which
    // keeps it consistent (checked in the planner's tests against plain Dijkstra).
    void Compute(const FastRunGraph& graph);

    // The bound for a state crossing padded lattice point `padded` with `heading`, in seconds.
    double At(int padded, int heading) const {
        const size_t node = size_t(padded) * 8 + size_t(heading);
        if (labels_[node].stamp == 2 * generation_ + 1) return labels_[node].ticks * kTick;
        const uint32_t fromStart = FromStart(padded, heading);
        return radius_ > fromStart ? (radius_ - fromStart) * kTick : 0.0;
    }

private:
    static constexpr int kPadSide = FastRunGraph::kPadSide;
    static constexpr double kTick = 2e-4;  // seconds
    static constexpr uint32_t kUnreached = 0xFFFFFFFF;

    // A turn seen from its exit: where it was entered from, relative to the exit point.
    struct TurnIn {
        int entry = 0;  // padded offset of the entry point
        int entryHeading = 0;
        std::array<int, 2> crossed{};  // padded offsets of the other edges it crosses
        int crossedCount = 0;
        uint32_t ticks = 0;
    };
    struct TurnsIn {
        int count = 0;
        // Each kind and side leaves with a given heading from one heading and one edge kind.
        std::array<TurnIn, 2 * kTurnKinds> moves{};
    };
    // By diagonals allowed, exit heading and exit edge kind (1 horizontal).
    std::array<std::array<std::array<TurnsIn, 2>, 8>, 2> turnsIn_{};
    std::array<uint32_t, 2> stepTicks_{};  // orthogonal, diagonal
    std::array<uint32_t, 2> stopTicks_{};  // the last half step into a goal cell, to rest

    // Least ticks from the start to a state: the fewest edges from the start cell to the cell
    // behind it, times the fewest ticks a move takes per edge it crosses.
    uint32_t FromStart(int padded, int heading) const {
        const HalfPoint d = FastRunGraph::kDir[size_t(heading)];
        const bool horizontal = (padded / kPadSide - FastRunGraph::kPad) % 2 != 0;
        const size_t behind = (horizontal ? d.y > 0 : d.x > 0) ? 1 : 0;
        const uint16_t steps = startSteps_[size_t(padded) * 2 + behind];
        return steps == 0xFFFF ? kUnreached : steps * crossingTicks_;
    }
    void StartSteps(const FastRunGraph& graph);

    uint32_t crossingTicks_ = 0;
    // Per padded point and heading: ticks to a goal, reached in this computation when its stamp is
    // 2 * generation_ and exact when it is one more (so a new computation needs no clearing).
    struct Label {
        uint32_t ticks = 0;
        uint32_t stamp = 0;
    };
    std::vector<Label> labels_;
    uint32_t generation_ = 0;
    std::vector<uint16_t> startSteps_;  // per padded point and side (0 the larger x or y)
    std::vector<int> cellQueue_;
    struct Source {
        uint32_t key;
        int node;
        uint32_t ticks;
    };
    std::vector<Source> sources_;
    uint32_t radius_ = 0;
    std::vector<std::vector<int>> buckets_;
};

}  // namespace varnok
