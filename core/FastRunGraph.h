#pragma once
// The move graph of a fast run over what the mouse knows of a maze. A state is a lattice point
// (an edge midpoint the mouse is crossing), a heading, a phase and a speed level: Free after a
// turn (a straight, a turn or the final stop may follow) or AfterStraight (only a turn may
// follow: two straights in a row would be one straight, whose time is not the sum of the two).
// The level is the speed the mouse crosses the point at: one of the turn speeds of the profile
// (FastRunTimes::levels). A turn keeps its speed from entry to exit, so it is driven at the level
// it is entered at, which must not exceed its own speed: two turns back to back share one speed,
// and a straight between them accelerates and brakes from one to the other. The start
// (standstill in the start cell) and the goal (stopped in a goal cell) are two extra states.
//
// A move may cross only edges whose both cells were visited and that have no wall on either side
// in the mouse's map: a passage the mouse verified open.

#include <array>
#include <bit>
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

// The times of every move the graph can offer, for one profile, by speed level.
struct FastRunTimes {
    static constexpr int kMaxSteps = 2 * kGridSize + 1;
    static constexpr int kMaxLevels = kTurnKinds + 1;
    static constexpr double kNever = 1e300;  // a move the profile cannot make
    using Steps = std::array<double, kMaxSteps>;

    // The speeds a turn can be driven at, ascending: every turn kind's own speed and the
    // search's turn speed (so every route of the one-speed model stays open), each once. With
    // every turn at the turn speed there is one level and the graph is the one-speed graph.
    int levelCount = 0;
    std::array<double, kMaxLevels> levels{};
    std::array<std::array<double, kMaxLevels>, kTurnKinds> turn{};  // kNever above its speed
    std::array<std::array<Steps, kMaxLevels>, kMaxLevels> orthoRun{};  // [from][to] k cells
    std::array<std::array<Steps, kMaxLevels>, kMaxLevels> diagRun{};   // k half-diagonals
    std::array<Steps, kMaxLevels> orthoStop{};  // [from] k cells and half a cell, to rest
    std::array<Steps, kMaxLevels> diagStop{};   // k and a half half-diagonals, to rest
    std::array<Steps, kMaxLevels> startRun{};   // [to] from rest, half a cell and k cells
    Steps startStop{};                          // k + 1 cells, rest to rest
    // No move takes less than this per edge it crosses: a lower bound of the time still to go
    // from a cell some edges from the goal.
    double perCrossing = 0;

    explicit FastRunTimes(const MouseProfile& profile);
    static double SecondsPerCrossing(const MouseProfile& profile);

    // The level whose speed is nearest to v.
    int LevelOf(double v) const;
};

class FastRunGraph {
public:
    static constexpr int kSide = 2 * kGridSize + 1;  // lattice points per row and column
    // A state's lattice point is always an edge midpoint, whose number x * kSide + y is odd (x + y
    // is), so the point is kept as that number halved. A slot is a point and a heading: halved
    // point * 8 + heading.
    static constexpr int kPointCount = kSide * kSide / 2;
    static constexpr int kSlotCount = kPointCount * 8;
    enum Phase { Free = 0, AfterStraight = 1 };

    // A move as a compact tag, enough to rebuild it: kind, turn kind, side, steps.
    struct Tag {
        uint8_t kind;  // FastRunMoveKind
        uint8_t turn;  // TurnKind
        bool right;
        uint8_t steps;
    };

    FastRunGraph(const FastRunKnowledge& knowledge, const FastRunTimes& times, bool diagonals);

    // States are numbered 0 .. StateCount() - 1, the start and the goal last.
    int StateCount() const { return Start() + 2; }
    int Start() const { return kSlotCount << slotShift_; }
    int Goal() const { return Start() + 1; }

    // A state is its slot, then its level, then its phase, each in bits of its own: the states
    // of one point and heading lie side by side (a search touches them together), and taking a
    // state apart is shifts and masks.
    int State(HalfPoint p, int heading, Phase phase, int level) const {
        return StateOfSlot(SlotOf(p, heading), phase, level);
    }
    static int SlotOf(HalfPoint p, int heading) { return (p.x * kSide + p.y) / 2 * 8 + heading; }
    int StateOfSlot(int slot, Phase phase, int level) const {
        return slot << slotShift_ | level << 1 | phase;
    }
    int SlotShift() const { return slotShift_; }
    // Bits below a state's slot for this many levels: the phase's one and the levels'.
    static int SlotShiftFor(int levels) {
        return 1 + std::countr_zero(std::bit_ceil(unsigned(levels)));
    }
    HalfPoint PointOf(int state) const {
        const int point = (state >> slotShift_) / 8 * 2 + 1;
        return {point / kSide, point % kSide};
    }
    int HeadingOf(int state) const { return (state >> slotShift_) % 8; }
    static Phase PhaseOf(int state) { return Phase(state % 2); }
    int LevelOf(int state) const { return (state & ((1 << slotShift_) - 1)) >> 1; }
    // The speed at a state: its level's, 0 at the start and the goal.
    double SpeedOf(int state) const {
        return state >= Start() ? 0.0 : times_.levels[size_t(LevelOf(state))];
    }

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

    // No route leads on to a goal (the planner's goal distance of a cell).
    static constexpr uint16_t kNoWay = 0xFFFF;

    // Cells as the planner's workspaces keep them: with a margin of one cell all round, so that
    // the cell beyond any side of a cell is one of them. A cell's sides are numbered 0 North,
    // 1 South, 2 East, 3 West, and kCellBeyond gives the padded cell beyond each.
    static constexpr int kCellPadSide = kGridSize + 2;
    static constexpr int PaddedCell(int x, int y) { return (x + 1) * kCellPadSide + y + 1; }
    static constexpr std::array<int, 4> kCellBeyond = {1, -1, kCellPadSide, -kCellPadSide};

    bool Open(HalfPoint p) const {
        return p.x >= 0 && p.y >= 0 && p.x < kSide && p.y < kSide && open_[size_t(Flat(p))] != 0;
    }

private:
    // The planner's search reads the lattice and the turn tables directly.
    friend class FastRunSearch;
    friend class FastRunRelaxedEstimate;
    friend class FastRunPassageBound;

    // The lattice is stored with a closed border of kPad points, so that any point a move can
    // reach from an inside point (at most three half cells away) is inside the array.
    static constexpr int kPad = 3;
    static constexpr int kPadSide = kSide + 2 * kPad;
    static int Flat(HalfPoint p) { return (p.x + kPad) * kPadSide + p.y + kPad; }
    static int FlatOffset(HalfPoint d) { return d.x * kPadSide + d.y; }

    // A turn as the hot loop needs it: offsets into the padded lattice and into the states.
    struct TurnMove {
        uint8_t kind = 0;
        bool right = false;
        int crossedCount = 0;
        std::array<int, 3> crossed{};  // Flat offsets, the exit last
        int exitPoint = 0;             // offset of the exit's point number (x * kSide + y)
        int exitHeading = 0;
    };
    struct TurnMoves {
        int count = 0;
        std::array<TurnMove, 2 * kTurnKinds> moves{};
    };
    // The turns that fit, by diagonals allowed, heading and edge kind (0 vertical, 1 horizontal).
    using TurnMoveTable = std::array<std::array<std::array<TurnMoves, 2>, 8>, 2>;
    static const TurnMoveTable& TurnMovesByHeading();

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
    static bool TurnFitsEdge(HalfPoint p, int heading, TurnKind kind, bool right);
    template <class Visit>
    void Straights(HalfPoint p, int heading, int level, bool fromStart, Visit& visit) const;

    const FastRunTimes& times_;
    int levels_;
    int slotShift_;  // bits of a state below its slot: the phase's one and the levels'
    bool diagonals_;
    bool startIsGoal_ = false;
    int width_;
    int height_;
    std::array<uint8_t, kPadSide * kPadSide> open_{};
    // Per lattice point (Flat): bit 0 a goal cell on the side of larger x or y, bit 1 on the other.
    std::array<uint8_t, kPadSide * kPadSide> goalBeside_{};
    std::array<uint8_t, kCellCount> goal_{};
    std::array<int, 4> goalCells_{};  // the goal cells, each once
    int goalCount_ = 0;
};

template <class Visit>
void FastRunGraph::Straights(HalfPoint p, int heading, int level, bool fromStart,
                             Visit& visit) const {
    const HalfPoint step = Step(heading);
    const bool diagonal = heading % 2 != 0;
    const size_t from = size_t(level);
    const auto& runs = diagonal ? times_.diagRun[from] : times_.orthoRun[from];
    const auto& stops = diagonal ? times_.diagStop[from] : times_.orthoStop[from];
    // Which bit of goalBeside_ means the cell ahead: along y for horizontal edges, x for vertical
    // ones (a straight stays on one kind of edge when orthogonal, and its heading's sign holds).
    const HalfPoint d = kDir[size_t(heading)];
    const int flatStep = FlatOffset(step);
    const int pointStep = step.x * kSide + step.y;
    int flat = Flat(p);
    int point = p.x * kSide + p.y;
    bool horizontal = p.x % 2 != 0;
    for (int k = 0; k < FastRunTimes::kMaxSteps; ++k) {
        if (k > 0) {
            flat += flatStep;
            point += pointStep;
            if (open_[size_t(flat)] == 0) return;
            if (diagonal) horizontal = !horizontal;
        }
        const int slot = point / 2 * 8 + heading;
        const Tag tag{uint8_t(FastRunMoveKind::Straight), 0, false, uint8_t(k)};
        if (k > 0 || fromStart) {
            // From the start even the first edge is a straight: the run must leave the start
            // cell before it can turn.
            for (int to = 0; to < levels_; ++to) {
                const double run =
                    fromStart ? times_.startRun[size_t(to)][size_t(k)] : runs[size_t(to)][size_t(k)];
                if (run < FastRunTimes::kNever) visit(StateOfSlot(slot, AfterStraight, to), run, tag);
            }
        }
        const int ahead = horizontal ? (d.y > 0 ? 1 : 2) : (d.x > 0 ? 1 : 2);
        if ((goalBeside_[size_t(flat)] & ahead) != 0) {
            const double stop = fromStart ? times_.startStop[size_t(k)] : stops[size_t(k)];
            if (stop < FastRunTimes::kNever) {
                visit(Goal(), stop, Tag{uint8_t(FastRunMoveKind::Stop), 0, false, uint8_t(k)});
            }
        }
    }
}

template <class Visit>
void FastRunGraph::ForEachMove(int state, Visit&& visit) const {
    if (state == Goal()) return;
    if (state == Start()) {
        const HalfPoint first{1, 2};
        if (!startIsGoal_ && Open(first)) Straights(first, 0, 0, true, visit);
        return;
    }
    const HalfPoint p = PointOf(state);
    const int heading = HeadingOf(state);
    const int level = LevelOf(state);
    if (PhaseOf(state) == Free) Straights(p, heading, level, false, visit);
    const int flat = Flat(p);
    const int point = p.x * kSide + p.y;
    const size_t edgeKind = p.x % 2 != 0 ? 1 : 0;
    const TurnMoves& turns = TurnMovesByHeading()[diagonals_ ? 1 : 0][size_t(heading)][edgeKind];
    for (int i = 0; i < turns.count; ++i) {
        const TurnMove& turn = turns.moves[size_t(i)];
        const double seconds = times_.turn[turn.kind][size_t(level)];
        if (seconds >= FastRunTimes::kNever) continue;
        bool open = true;
        for (int c = 0; c < turn.crossedCount && open; ++c) {
            open = open_[size_t(flat + turn.crossed[size_t(c)])] != 0;
        }
        if (!open) continue;
        visit(StateOfSlot((point + turn.exitPoint) / 2 * 8 + turn.exitHeading, Free, level),
              seconds, Tag{uint8_t(FastRunMoveKind::Turn), turn.kind, turn.right, 0});
    }
}

}  // namespace varnok
