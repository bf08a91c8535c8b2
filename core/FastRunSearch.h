#pragma once
// The planner's search over a FastRunGraph: A* with real-valued times, in a workspace kept from
// one plan to the next, so that a plan allocates nothing. It offers the moves in the order
// FastRunGraph::ForEachMove does, from tables: the turns of each heading and edge kind, which
// turns have all their edges open found for all at once, and the cell ahead of every lattice
// point and heading. In a maze it first works out the passage bound (FastRunPassageBound), on
// open ground the fewest edges to a goal and, with speed levels, a turn-aware estimate
// (FastRunRelaxedEstimate).

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "FastRunGraph.h"
#include "FastRunHeap.h"
#include "FastRunPassageBound.h"
#include "FastRunQueue.h"
#include "FastRunRelaxedEstimate.h"

namespace varnok {

class FastRunSearch {
public:
    FastRunSearch(const MouseProfile& profile, const FastRunTimes& times);

    // The exact minimum time from the graph's start to its goal, or nullopt when no route reaches
    // it. Afterwards ParentOf, TagOf and TimeOf describe the tree of best moves found.
    std::optional<double> Run(const FastRunGraph& graph);

    int ParentOf(int state) const { return moves_[size_t(state)].parent; }
    FastRunGraph::Tag TagOf(int state) const { return moves_[size_t(state)].tag; }
    double TimeOf(int state) const { return best_[size_t(state)]; }

private:
    static constexpr int kSide = FastRunGraph::kSide;
    static constexpr int kPadSide = FastRunGraph::kPadSide;
    static constexpr int kPointCount = FastRunGraph::kPointCount;
    static constexpr int kSlotCount = FastRunGraph::kSlotCount;
    static constexpr double kUnreached = std::numeric_limits<double>::infinity();
    // The share of open cell sides above which the turn-aware estimate is worked out.
    static constexpr double kOpenGround = 0.75;

    // The turns from one heading and edge kind, as the hot loop needs them (at most kTurnSlots).
    static constexpr int kTurnSlots = 2 * 5;
    struct Turn {
        int exit = 0;      // the exit's offset in the padded lattice
        int exitSlot = 0;  // the exit's slot, relative to the entry point's first
        int exitHeading = 0;
        FastRunGraph::Tag tag{};
    };
    // The edges all turns from one heading and edge kind cross, together (the turns share most
    // of them): read once into a word, which a table turns into the turns that are clear, with
    // no branch per edge. An unused turn needs a bit no point sets.
    static constexpr int kNeighbourhood = 9;
    struct Turns {
        std::array<Turn, kTurnSlots> moves{};
        std::array<int, kNeighbourhood> points{};     // padded offsets; unused ones never open
        int pointCount = 0;
        std::array<uint16_t, kTurnSlots> needs{};     // by turn: the bits of the points it crosses
        std::array<uint16_t, 1 << kNeighbourhood> clearOf{};  // the turns clear, by open points
        std::array<uint32_t, FastRunTimes::kMaxLevels> allowed{};  // by level: the turns it may take
    };
    static size_t TurnIndex(bool diagonals, int heading, int edgeKind) {
        return (size_t(diagonals) * 8 + size_t(heading)) * 2 + size_t(edgeKind);
    }

    // Per state its best time so far (kUnreached when not reached in this search) and, apart
    // (read only when a plan is rebuilt), the move that gave it: the search reads times far
    // more often than it writes moves, and times alone take half the cache.
    struct Move {
        int parent = 0;
        FastRunGraph::Tag tag{};
    };
    // A lattice point by its halved number: its place in the padded lattice and its edge kind
    // (1 a horizontal edge, x odd).
    struct Point {
        int padded = 0;
        int edgeKind = 0;
    };
    static const std::array<Point, kPointCount>& Points();
    // A straight's step by heading, in the padded lattice and in slots: a table, since the
    // heading's kind is as hard to guess as the maze.
    struct Direction {
        int paddedStep = 0;
        int slotStep = 0;
    };
    static const std::array<Direction, 8>& Directions();
    static constexpr int kCellPadSide = FastRunGraph::kCellPadSide;
    static constexpr int PaddedCell(int x, int y) { return FastRunGraph::PaddedCell(x, y); }
    // The cell a state's mouse is entering, by slot, as a padded cell.
    static const std::array<int16_t, kSlotCount>& CellsAhead();

    // Fills sides_ with each cell's open sides, less those into parts of the maze that lead
    // nowhere (marked kPeeled in steps_, the goals 0, the rest kNoWay). Returns the share of
    // open sides among the cells left with any: 1 on open ground.
    double CutDeadEnds(const FastRunGraph& graph);
    // Fills steps_ on from there: for each cell the fewest edges from it into a goal, over
    // verified passages (kPeeled or kNoWay where no route leads on). Returns the share of open
    // sides among the sides of the cells that lead to a goal.
    double GoalSteps(const FastRunGraph& graph);
    // The estimates the search can take: the fewest edges to a goal times the least time per
    // edge, the same or the turn-aware bound whichever is larger, or the passage bound.
    enum class Estimate { EdgeCount, TurnAware, Passages };
    // The search itself, with one of the estimates and either queue.
    template <Estimate kEstimate, class Queue>
    std::optional<double> Search(Queue& queue, const FastRunGraph& graph);

    const FastRunTimes& times_;
    // A straight's times by kind (1 diagonal) and the level it starts at: picked by index, not by
    // a branch on the heading's kind.
    using Runs = std::array<FastRunTimes::Steps, FastRunTimes::kMaxLevels>;
    std::array<std::array<const Runs*, FastRunTimes::kMaxLevels>, 2> runsByKind_{};
    std::array<std::array<const FastRunTimes::Steps*, FastRunTimes::kMaxLevels>, 2> stopsByKind_{};
    FastRunRelaxedEstimate turnAware_;
    FastRunPassageBound passages_;
    std::vector<Turns> turns_;
    // Seconds of each turn kind by the level it is entered at: level * kTurnKinds + kind.
    std::array<double, FastRunTimes::kMaxLevels * kTurnKinds> turnSeconds_{};
    std::vector<double> best_;
    std::vector<Move> moves_;
    std::vector<uint64_t> done_;  // a bit per state: taken from the queue in this search
    std::vector<int> touched_;    // the states reached, to reset before the next search
    int touchedCount_ = 0;
    // Keyed by the time so far plus the least time of the rest: in a maze the bucket queue, on
    // open ground the heap. Both give entries in the same order.
    FastRunQueue queue_;
    FastRunHeap heap_;
    // By padded cell: the goal distance and the open sides towards cells not peeled.
    std::array<uint16_t, kCellPadSide * kCellPadSide> steps_{};
    std::array<uint8_t, kCellPadSide * kCellPadSide> sides_{};
    std::array<int16_t, kCellCount + 1> cellQueue_{};  // one more: a cell that queues nothing writes
    static constexpr uint16_t kPeeled = FastRunGraph::kNoWay - 1;
};

}  // namespace varnok
