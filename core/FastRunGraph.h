#pragma once
// The move graph of a fast run over what the mouse knows of a maze. A state is a lattice point
// (an edge midpoint the mouse is crossing), a heading and a phase: Free after a turn (a straight,
// a turn or the final stop may follow) or AfterStraight (only a turn may follow: two straights in
// a row would be one straight, whose time is not the sum of the two). Every state is at the turn
// speed; the start (standstill in the start cell) and the goal (stopped in a goal cell) are two
// extra states.
//
// A move may cross only edges whose both cells were visited and that have no wall on either side
// in the mouse's map: a passage the mouse verified open.

#include <array>
#include <cstdint>
#include <vector>

#include "FastRunPlan.h"
#include "MazeModel.h"

namespace varnok {

class TAdachForm;

// What the planner sees of a search: the mouse's map, its visited cells, the maze size and goals.
struct FastRunKnowledge {
    WallMap walls{};
    CellBytes visited{};             // nonzero: visited
    int width = 0;                   // 1..32
    int height = 0;                  // 1..32
    std::array<int32_t, 4> goals{};  // cell indices; any outside the maze are ignored

    static FastRunKnowledge FromSearch(const TAdachForm& search);
};

// The times of every move the graph can offer, for one profile.
struct FastRunTimes {
    static constexpr int kMaxSteps = 2 * kGridSize + 1;
    static constexpr double kNever = 1e300;  // a move the profile cannot make
    std::array<double, kTurnKinds> turn{};
    std::array<double, kMaxSteps> orthoRun{};   // k cells, turn speed to turn speed
    std::array<double, kMaxSteps> diagRun{};    // k half-diagonals, turn speed to turn speed
    std::array<double, kMaxSteps> orthoStop{};  // k cells and half a cell, turn speed to rest
    std::array<double, kMaxSteps> diagStop{};   // k and a half half-diagonals, to rest
    std::array<double, kMaxSteps> startRun{};   // half a cell and k cells, rest to turn speed
    std::array<double, kMaxSteps> startStop{};  // k + 1 cells, rest to rest

    explicit FastRunTimes(const MouseProfile& profile);
};

class FastRunGraph {
public:
    static constexpr int kSide = 2 * kGridSize + 1;  // lattice points per row and column
    static constexpr int kStateCount = kSide * kSide * 8 * 2;
    static constexpr int kStart = kStateCount;
    static constexpr int kGoal = kStateCount + 1;
    enum Phase { Free = 0, AfterStraight = 1 };

    // A move as a compact tag, enough to rebuild it: kind, turn kind, side, steps.
    struct Tag {
        uint8_t kind;  // FastRunMoveKind
        uint8_t turn;  // TurnKind
        bool right;
        uint8_t steps;
    };

    FastRunGraph(const FastRunKnowledge& knowledge, const FastRunTimes& times, bool diagonals);

    static int State(HalfPoint p, int heading, Phase phase) {
        return ((p.x * kSide + p.y) * 8 + heading) * 2 + phase;
    }
    static HalfPoint PointOf(int state) {
        const int point = state / 16;
        return {point / kSide, point % kSide};
    }
    static int HeadingOf(int state) { return (state / 2) % 8; }

    // Whether the start cell itself is a goal: the run is over before it begins.
    bool StartIsGoal() const { return startIsGoal_; }

    // Calls visit(next, seconds, tag) for every move out of state.
    template <class Visit>
    void ForEachMove(int state, Visit&& visit) const;

    // The edges crossed by a move from state, the move's own end included, its start excluded
    // (the start state's first edge is included).
    void AppendCrossed(int state, Tag tag, std::vector<HalfPoint>& out) const;
    // Where the move ends: its end state's point and heading.
    HalfPoint EndPoint(int state, Tag tag, int* heading) const;
    // The corners and exit of a turn from state, in order.
    std::vector<HalfPoint> TurnPoints(int state, Tag tag) const;

    bool Open(HalfPoint p) const {
        return p.x >= 0 && p.y >= 0 && p.x < kSide && p.y < kSide &&
               open_[static_cast<size_t>(p.x * kSide + p.y)] != 0;
    }

private:
    // A turn kind made to one side from one heading, its shape placed relative to the entry
    // point. Whether it can be made at all depends only on the kind of edge the entry point is
    // (horizontal or vertical): fits[1] for a horizontal one.
    struct PlacedTurn {
        std::array<HalfPoint, 3> crossed{};
        int crossedCount = 0;
        HalfPoint exit;
        int exitHeading = 0;
        std::array<bool, 2> fits{};
    };
    // By heading, kind and side (0 right, 1 left).
    using TurnTable = std::array<std::array<std::array<PlacedTurn, 2>, kTurnKinds>, 8>;
    static const TurnTable& Turns();

    static constexpr std::array<HalfPoint, 8> kDir = {
        {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

    static HalfPoint Step(int heading) {
        const HalfPoint d = kDir[static_cast<size_t>(heading)];
        return heading % 2 == 0 ? HalfPoint{2 * d.x, 2 * d.y} : d;
    }
    static HalfPoint Add(HalfPoint a, HalfPoint b) { return {a.x + b.x, a.y + b.y}; }
    // Shape point s of a turn made from p heading h, to the right or mirrored to the left.
    static HalfPoint Place(HalfPoint p, int heading, bool right, HalfPoint s);
    bool GoalAhead(HalfPoint p, int heading) const;
    static bool TurnFitsEdge(HalfPoint p, int heading, TurnKind kind, bool right);
    template <class Visit>
    void Straights(HalfPoint p, int heading, bool fromStart, Visit& visit) const;

    const FastRunTimes& times_;
    bool diagonals_;
    bool startIsGoal_ = false;
    int width_;
    int height_;
    std::array<uint8_t, kSide * kSide> open_{};
    std::array<uint8_t, kCellCount> goal_{};
};

template <class Visit>
void FastRunGraph::Straights(HalfPoint p, int heading, bool fromStart, Visit& visit) const {
    const HalfPoint step = Step(heading);
    const bool diagonal = heading % 2 != 0;
    HalfPoint q = p;
    for (int k = 0; k < FastRunTimes::kMaxSteps; ++k) {
        if (k > 0) {
            q = Add(q, step);
            if (!Open(q)) return;
            const double run = fromStart ? times_.startRun[size_t(k)]
                                         : (diagonal ? times_.diagRun : times_.orthoRun)[size_t(k)];
            if (run < FastRunTimes::kNever) {
                visit(State(q, heading, AfterStraight), run,
                      Tag{uint8_t(FastRunMoveKind::Straight), 0, false, uint8_t(k)});
            }
        } else if (fromStart) {
            // The first edge: the run must leave the start cell before it can turn.
            visit(State(q, heading, AfterStraight), times_.startRun[0],
                  Tag{uint8_t(FastRunMoveKind::Straight), 0, false, 0});
        }
        if (GoalAhead(q, heading)) {
            const double stop = fromStart
                                    ? times_.startStop[size_t(k)]
                                    : (diagonal ? times_.diagStop : times_.orthoStop)[size_t(k)];
            if (stop < FastRunTimes::kNever) {
                visit(kGoal, stop, Tag{uint8_t(FastRunMoveKind::Stop), 0, false, uint8_t(k)});
            }
        }
    }
}

template <class Visit>
void FastRunGraph::ForEachMove(int state, Visit&& visit) const {
    if (state == kGoal) return;
    if (state == kStart) {
        const HalfPoint first{1, 2};
        if (!startIsGoal_ && Open(first)) Straights(first, 0, true, visit);
        return;
    }
    const HalfPoint p = PointOf(state);
    const int heading = HeadingOf(state);
    if (state % 2 == Free) Straights(p, heading, false, visit);
    const bool diagonal = heading % 2 != 0;
    const size_t edgeKind = p.x % 2 != 0 ? 1 : 0;
    const auto& turns = Turns()[size_t(heading)];
    for (int k = 0; k < kTurnKinds; ++k) {
        const auto kind = static_cast<TurnKind>(k);
        if (ShapeOf(kind).diagonalEntry != diagonal) continue;
        const bool needsDiagonals =
            kind != TurnKind::Small90 && kind != TurnKind::Large90 && kind != TurnKind::Turn180;
        if (needsDiagonals && !diagonals_) continue;
        for (size_t side = 0; side < 2; ++side) {
            const PlacedTurn& turn = turns[size_t(k)][side];
            if (!turn.fits[edgeKind]) continue;
            bool open = true;
            for (int i = 0; i < turn.crossedCount && open; ++i) {
                open = Open(Add(p, turn.crossed[size_t(i)]));
            }
            if (!open) continue;
            visit(State(Add(p, turn.exit), turn.exitHeading, Free), times_.turn[size_t(k)],
                  Tag{uint8_t(FastRunMoveKind::Turn), uint8_t(k), side == 0, 0});
        }
    }
}

}  // namespace varnok
