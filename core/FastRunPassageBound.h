#pragma once
// A lower bound of the time still to go, for the planner's A* in a maze: the least sum of
// passage times over the cells a route must still pass through, from each edge crossed in each
// direction to a goal cell.
//
// A route passes through a cell either straight (in by one side, out by the opposite one) or
// round a corner (out by a side next to the one it came in by). A straight passage lies on an
// orthogonal line of open edges: any straight crossing it stays within that run of open edges,
// so it crosses fewer edges than the run holds and takes at least the time per edge of the
// fastest straight (or final stop) that fits the run. A corner passage lies on a diagonal line of
// open edges, and the same holds for the diagonal straights along it. Every turn takes at least
// the sum of caps on its passages (a corner's cap and a straight's, chosen so that each turn's
// own time covers its passages). So every move takes at least the sum over the passages it makes,
// and the least sum to a goal is a consistent estimate. In a contest maze, whose runs are short,
// it is about half as large again as the count of edges times the fastest time per edge.
//
// Times are counted in whole ticks, each passage's rounded down, so that the search that works
// the bound out is a bucket queue over integers and the bound stays below the real times.

#include <array>
#include <cstdint>

#include "FastRunGraph.h"

namespace varnok {

// The least seconds per edge of a passage by the length of its run, for one plan kind.
struct PassageSeconds {
    PassageSeconds(const FastRunTimes& times, bool diagonals);
    std::array<double, FastRunGraph::kSide + 1> straight{};
    std::array<double, FastRunGraph::kSide + 1> corner{};
};

class FastRunPassageBound {
public:
    static constexpr uint32_t kNoWay = 0xFFFFFFFF;

    explicit FastRunPassageBound(const FastRunTimes& times);

    // Works the bound out for every way into every cell. `sides` gives each padded cell's
    // open sides (FastRunGraph::PaddedCell; bit 0 North, 1 South, 2 East, 3 West) with the parts
    // of the maze that lead nowhere cut off, as FastRunSearch keeps them.
    void Compute(const FastRunGraph& graph, const uint8_t* __restrict sides);

    // Ticks at least from entering a cell by one side to a goal cell, by entry (the padded cell
    // times 4 plus the side: 0 North, 1 South, 2 East, 3 West): 0 into a goal cell, kNoWay where
    // no route leads on.
    const uint32_t* Ticks() const { return ticks_.data(); }
    double Tick() const { return tick_; }
    // The entry of the cell a state's mouse is entering, by slot.
    static const std::array<int16_t, FastRunGraph::kSlotCount>& EntriesAhead();

private:
    static constexpr int kPadSide = FastRunGraph::kPadSide;
    static constexpr int kLattice = kPadSide * kPadSide;
    static constexpr int kCellPadSide = FastRunGraph::kCellPadSide;
    static_assert(4 * kCellPadSide * kCellPadSide < 32768, "entries fit the slot table");
    // Runs are counted in lattice points, at most a row's or a diagonal's.
    static constexpr int kMaxRun = FastRunGraph::kSide;

    // For each point, the length of the run of open points along a line (step `step` in the
    // padded lattice) that it lies in; 0 where it is closed.
    static constexpr int kBlock = 64;
    template <int kStep>
    void Runs(const uint8_t* __restrict open, uint8_t* __restrict runs);
    void RunsAlongY(const uint8_t* open);

    double tick_ = 0;
    // By plan kind (1 with diagonals) and run length.
    std::array<std::array<uint32_t, kMaxRun + 1>, 2> straightTicks_{};
    std::array<std::array<uint32_t, kMaxRun + 1>, 2> cornerTicks_{};
    // By padded point: its run along x (vertical edges) or y (horizontal edges), and along the
    // two diagonals.
    std::array<uint8_t, kLattice> along_{};
    std::array<uint8_t, kLattice> diagonalUp_{};    // step (1, 1)
    std::array<uint8_t, kLattice> diagonalDown_{};  // step (1, -1)
    std::array<uint8_t, kLattice> counted_{};       // a run's length so far, while counting
    // By entry (cell * 4 + side): ticks to a goal.
    static constexpr int kEntries = 4 * kCellPadSide * kCellPadSide;
    std::array<uint32_t, kEntries> ticks_{};
    // The search's buckets round a ring, each as wide as the cheapest passage at most (so that
    // no entry of a bucket can lower another of it): singly linked lists of entries in one pool.
    // Members all, so that the hot loop reaches every table from one register.
    static constexpr int kRing = 1 << 12;
    int bucketShift_ = 0;
    uint32_t ringMask_ = 0;
    std::array<int32_t, kRing> heads_{};
    struct Entry {
        uint32_t ticks;
        int16_t entry;
        int16_t next;  // in the pool, -1 at a list's end
    };
    static_assert(kEntries * 3 + 1 < 32768, "pool places fit the links");
    // An entry improves at most once for each of the three it is offered by, and one more is
    // written where the next would go.
    std::array<Entry, kEntries * 3 + 1> pool_{};
    std::array<int16_t, kCellPadSide * kCellPadSide> centres_{};
};

}  // namespace varnok
