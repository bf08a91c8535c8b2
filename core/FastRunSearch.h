#pragma once
// The planner's search over a FastRunGraph: A* with real-valued times, in a workspace kept from
// one plan to the next, so that a plan allocates nothing. It offers the moves in the order
// FastRunGraph::ForEachMove does, from tables: the turns of each heading, edge kind and speed
// level with their times, and the goal distance of the cell ahead of each lattice point and
// direction. On open ground it also works out a turn-aware estimate (FastRunRelaxedEstimate).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "FastRunGraph.h"
#include "FastRunRelaxedEstimate.h"

namespace varnok {

class FastRunSearch {
public:
    FastRunSearch(const MouseProfile& profile, const FastRunTimes& times);

    // The exact minimum time from the graph's start to its goal, or nullopt when no route reaches
    // it. Afterwards ParentOf, TagOf and TimeOf describe the tree of best moves found.
    std::optional<double> Run(const FastRunGraph& graph);

    int ParentOf(int state) const { return nodes_[size_t(state)].parent; }
    FastRunGraph::Tag TagOf(int state) const { return nodes_[size_t(state)].tag; }
    double TimeOf(int state) const { return nodes_[size_t(state)].time; }

private:
    static constexpr int kSide = FastRunGraph::kSide;
    static constexpr int kPadSide = FastRunGraph::kPadSide;
    static constexpr int kPlaceCount = FastRunGraph::kPlaceCount;
    // The share of open cell sides above which the turn-aware estimate is worked out.
    static constexpr double kOpenGround = 0.75;

    // A turn from one heading and edge kind at one speed level, as the hot loop needs it.
    struct LevelTurn {
        double seconds = 0;
        std::array<int, 3> crossed{};  // offsets into the padded lattice, the exit last
        int crossedCount = 0;
        int exitPlace = 0;  // the exit state's place (point * 16 + heading * 2 + Free), relative
        int exitSide = 0;   // which side of the exit edge is ahead: 0 the larger x or y
        int exitHeading = 0;
        FastRunGraph::Tag tag{};
    };
    struct LevelTurns {
        int count = 0;
        std::array<LevelTurn, 2 * kTurnKinds> moves{};
    };
    static size_t TurnIndex(bool diagonals, int heading, int edgeKind, int level) {
        return ((size_t(diagonals) * 8 + size_t(heading)) * 2 + size_t(edgeKind)) *
                   FastRunTimes::kMaxLevels +
               size_t(level);
    }

    // Per state: its best time so far, the move that gave it, and the searches that reached it
    // and took it from the queue (so a new search needs no clearing).
    struct Node {
        double time = 0;
        int parent = 0;
        FastRunGraph::Tag tag{};
        uint32_t reached = 0;
        uint32_t done = 0;
    };
    struct Entry {
        double estimate;  // time so far plus the least time of the rest
        int state;
    };

    // Lattice point number (x * kSide + y) to its place in the padded lattice.
    static const std::array<int, kSide * kSide>& PaddedOfPoint();
    // Fills ahead_: for each lattice point and side, the fewest edges from the cell on that side
    // into a goal, over verified passages (kNoWay where no route leads on). Returns the share of
    // open sides among the sides of the cells that lead to a goal: 1 on open ground.
    double GoalSteps(const FastRunGraph& graph);
    // The search itself, with the edge-count estimate or the turn-aware one.
    template <bool kTurnAware>
    std::optional<double> Search(const FastRunGraph& graph);

    const FastRunTimes& times_;
    FastRunRelaxedEstimate turnAware_;
    std::vector<LevelTurns> turns_;
    std::vector<Node> nodes_;
    std::vector<Entry> heap_;
    std::array<uint16_t, kPadSide * kPadSide * 2> ahead_{};
    std::array<int, kPadSide * kPadSide> cellQueue_{};
    uint32_t search_ = 0;
};

}  // namespace varnok
