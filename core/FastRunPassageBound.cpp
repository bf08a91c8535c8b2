#include "FastRunPassageBound.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "TurnShape.h"

namespace varnok {

namespace {

// The passages of each turn kind's shape: straight through a cell, and round a corner.
struct Passages {
    int straight = 0;
    int corner = 0;
};

Passages PassagesOf(const TurnShape& shape) {
    // Each crossed edge ends one passage, begun at the edge before it (the entry first): straight
    // when the two edges face each other (two half cells apart in line), a corner otherwise.
    Passages p;
    HalfPoint from = shape.points[0];
    for (int c = 0; c < shape.crossedCount; ++c) {
        const HalfPoint to = shape.crossed[size_t(c)];
        const int dx = std::abs(to.x - from.x);
        const int dy = std::abs(to.y - from.y);
        if ((dx == 2 && dy == 0) || (dx == 0 && dy == 2)) {
            ++p.straight;
        } else {
            ++p.corner;
        }
        from = to;
    }
    return p;
}

}  // namespace

// The least time per edge of a passage, by the length (in points) of the run of open edges it
// lies in: straight through, and round a corner. Every turn the plan may make takes at least the
// caps on its passages (a corner's the least time per edge of any turn, a straight's what the
// turns with straight passages leave for them once their corners have that); a straight or final
// stop crosses fewer edges than its run holds.
PassageSeconds::PassageSeconds(const FastRunTimes& times, bool diagonals) {
    std::array<double, kTurnKinds> fastest{};
    double cornerCap = FastRunTimes::kNever;
    for (int k = 0; k < kTurnKinds; ++k) {
        fastest[size_t(k)] = FastRunTimes::kNever;
        if (!diagonals && TouchesDiagonal(static_cast<TurnKind>(k))) continue;
        for (int l = 0; l < times.levelCount; ++l) {
            fastest[size_t(k)] = std::min(fastest[size_t(k)], times.turn[size_t(k)][size_t(l)]);
        }
        const Passages p = PassagesOf(kTurnShapes[size_t(k)]);
        if (fastest[size_t(k)] < FastRunTimes::kNever) {
            cornerCap = std::min(cornerCap, fastest[size_t(k)] / (p.straight + p.corner));
        }
    }
    double straightCap = FastRunTimes::kNever;
    for (int k = 0; k < kTurnKinds; ++k) {
        const Passages p = PassagesOf(kTurnShapes[size_t(k)]);
        if (p.straight > 0 && fastest[size_t(k)] < FastRunTimes::kNever) {
            straightCap =
                std::min(straightCap, (fastest[size_t(k)] - p.corner * cornerCap) / p.straight);
        }
    }
    for (size_t run = 2; run < straight.size(); ++run) {
        double s = straightCap;
        double c = cornerCap;  // without diagonals only turns go round corners
        for (size_t k = 1; k < run && k < size_t(FastRunTimes::kMaxSteps); ++k) {
            const double n = double(k);
            for (size_t a = 0; a < size_t(times.levelCount); ++a) {
                s = std::min(s, times.orthoStop[a][k] / n);
                if (diagonals) c = std::min(c, times.diagStop[a][k] / n);
                for (size_t b = 0; b < size_t(times.levelCount); ++b) {
                    s = std::min(s, times.orthoRun[a][b][k] / n);
                    if (diagonals) c = std::min(c, times.diagRun[a][b][k] / n);
                }
            }
        }
        straight[run] = s;
        corner[run] = c;
    }
}

FastRunPassageBound::FastRunPassageBound(const FastRunTimes& times) {
    const std::array<PassageSeconds, 2> seconds = {PassageSeconds(times, false),
                                                   PassageSeconds(times, true)};
    double least = FastRunTimes::kNever;
    double dearest = 0;
    for (const PassageSeconds& kind : seconds) {
        for (int run = 2; run <= kMaxRun; ++run) {
            least = std::min({least, kind.straight[size_t(run)], kind.corner[size_t(run)]});
            dearest = std::max({dearest, kind.straight[size_t(run)], kind.corner[size_t(run)]});
        }
    }
    // Ticks fine enough that rounding each passage down loses little (the cheapest passage is
    // 64 of them), and coarse enough that the ring holds the dearest.
    tick_ = std::max(least / 64, dearest / (kRing - 2));
    uint32_t longest = 0;
    uint32_t cheapest = 0xFFFFFFFF;
    for (size_t diagonals = 0; diagonals < 2; ++diagonals) {
        for (size_t run = 2; run <= size_t(kMaxRun); ++run) {
            // Rounded down, with a margin for the rounding of the real graph's sums.
            const uint32_t s = uint32_t(seconds[diagonals].straight[run] * (1 - 1e-9) / tick_);
            const uint32_t c = uint32_t(seconds[diagonals].corner[run] * (1 - 1e-9) / tick_);
            straightTicks_[diagonals][run] = s;
            cornerTicks_[diagonals][run] = c;
            longest = std::max({longest, s, c});
            cheapest = std::min({cheapest, s, c});
        }
    }
    // Buckets no wider than the cheapest passage (a power of two of ticks), round a ring that
    // spans the dearest and one more.
    bucketShift_ = std::bit_width(std::max(cheapest, 1u)) - 1;
    ringMask_ = uint32_t(std::bit_ceil((longest >> bucketShift_) + 2) - 1);
    heads_.fill(-1);
    for (int x = -1; x <= kGridSize; ++x) {
        for (int y = -1; y <= kGridSize; ++y) {
            centres_[size_t(FastRunGraph::PaddedCell(x, y))] =
                int16_t(FastRunGraph::Flat({2 * x + 1, 2 * y + 1}));
        }
    }
}

template <int kStep>
void FastRunPassageBound::Runs(const uint8_t* __restrict open, uint8_t* __restrict runs) {
    // Counted forwards, then the full length carried back over the run, without a branch on the
    // walls, in blocks of 64 points (no point of a block depends on another of it, the step
    // being longer, so each block is worked out many points at once). The lattice's closed
    // border keeps both passes inside the array.
    static_assert(kStep >= kBlock);
    uint8_t* __restrict counted = counted_.data();
    for (int f = 0; f < kStep; ++f) counted[f] = 0;
    const auto count = [&](int f) __attribute__((always_inline)) {
        counted[f] = uint8_t(uint8_t(counted[f - kStep] + 1) & uint8_t(0 - open[f]));
    };
    for (int block = kStep; block < kLattice; block += kBlock) {
        // Whole blocks with a fixed count, which the compiler works out many points at once.
        if (block + kBlock <= kLattice) {
            for (int f = block; f < block + kBlock; ++f) count(f);
        } else {
            for (int f = block; f < kLattice; ++f) count(f);
        }
    }
    for (int f = kLattice - kStep; f < kLattice; ++f) runs[f] = 0;
    for (int block = kLattice - kStep; block > 0; block -= kBlock) {
        const auto carry = [&](int f) __attribute__((always_inline)) {
            const uint8_t onward = uint8_t(0 - open[f + kStep]);
            runs[f] = uint8_t((counted[f] ^ ((counted[f] ^ runs[f + kStep]) & onward)) &
                              uint8_t(0 - open[f]));
        };
        if (block >= kBlock) {
            for (int f = block - kBlock; f < block; ++f) carry(f);
        } else {
            for (int f = 0; f < block; ++f) carry(f);
        }
    }
}

void FastRunPassageBound::RunsAlongY(const uint8_t* open) {
    // Along a column of horizontal edges (x odd, y even), two points apart: one column at a time.
    for (int x = 1; x < FastRunGraph::kSide; x += 2) {
        const int first = FastRunGraph::Flat({x, 0});
        const int last = FastRunGraph::Flat({x, FastRunGraph::kSide - 1});
        uint8_t count = 0;
        for (int f = first; f <= last; f += 2) {
            count = uint8_t(uint8_t(count + 1) & uint8_t(0 - open[f]));
            counted_[size_t(f)] = count;
        }
        uint8_t run = 0;
        for (int f = last; f >= first; f -= 2) {
            const uint8_t onward = uint8_t(0 - open[f + 2]);
            run = uint8_t((counted_[size_t(f)] ^ ((counted_[size_t(f)] ^ run) & onward)) &
                          uint8_t(0 - open[f]));
            along_[size_t(f)] = run;
        }
    }
}

void FastRunPassageBound::Compute(const FastRunGraph& graph, const uint8_t* __restrict sides) {
    const uint8_t* open = graph.open_.data();
    // Vertical edges' runs along x, then horizontal edges' along y over them (each point is one
    // kind, and the pass along x leaves the other kind's points meaningless).
    Runs<2 * kPadSide>(open, along_.data());
    RunsAlongY(open);
    Runs<kPadSide + 1>(open, diagonalUp_.data());
    Runs<kPadSide - 1>(open, diagonalDown_.data());

    // Sides: 0 North, 1 South, 2 East, 3 West. The cell beyond each and the side's lattice point
    // from the centre.
    constexpr auto kBeyond = FastRunGraph::kCellBeyond;
    static constexpr std::array<int, 4> kSideOffset = {1, -1, kPadSide, -kPadSide};
    // The corner from the shared edge (a side of the cell passed through) to the first of the
    // two sides beside it (East beside North and South, North beside East and West) lies on the
    // diagonal down (1, -1) from North and East, up (1, 1) from South and West; to the second on
    // the other one.
    static constexpr std::array<uint8_t, 4> kFirstDown = {1, 0, 1, 0};
    const uint8_t* const diagonals[2] = {diagonalUp_.data(), diagonalDown_.data()};
    const uint32_t* straightTicks = straightTicks_[graph.diagonals_ ? 1 : 0].data();
    const uint32_t* cornerTicks = cornerTicks_[graph.diagonals_ ? 1 : 0].data();
    ticks_.fill(kNoWay);
    const int shift = bucketShift_;
    const uint32_t ring = ringMask_;
    int pooled = 0;  // entries joined
    int taken = 0;   // entries taken from the buckets
    // Joins without a branch: an entry that does not improve is written where the next one
    // will be, and the lists are left as they were.
    const auto offer = [&](int entry, uint32_t t, uint32_t take) __attribute__((always_inline)) {
        const uint32_t old = ticks_[size_t(entry)];
        take &= uint32_t(t < old);
        const uint32_t taking = 0u - take;  // all ones when taken
        ticks_[size_t(entry)] = old ^ ((old ^ t) & taking);
        const uint32_t bucket = (t >> shift) & ring;
        const int32_t head = heads_[bucket];
        pool_[size_t(pooled)] = {t, int16_t(entry), int16_t(head)};
        heads_[bucket] = int32_t(uint32_t(head) ^ ((uint32_t(head) ^ uint32_t(pooled)) & taking));
        pooled += int(take);
    };
    // Into each goal cell by each open side: nothing more to pass.
    for (int i = 0; i < graph.goalCount_; ++i) {
        const int goal = graph.goalCells_[size_t(i)];
        const int cell = FastRunGraph::PaddedCell(CellX(goal), CellY(goal));
        for (int side = 0; side < 4; ++side) offer(cell * 4 + side, 0, sides[cell] >> side & 1u);
    }
    // Backwards: from an entry into a cell by side e, the entries into the cell behind that side
    // by its other open sides, which pass through it to the shared edge. A bucket is no wider
    // than the cheapest passage, so no entry of a bucket can lower another of the same bucket:
    // they are final when their bucket comes, in any order.
    for (uint32_t bucket = 0; taken < pooled; bucket = (bucket + 1) & ring) {
        const int32_t first = heads_[bucket];
        heads_[bucket] = -1;
        for (int32_t at = first; at >= 0; at = pool_[size_t(at)].next) {
            ++taken;
            const Entry next = pool_[size_t(at)];
            if (ticks_[size_t(next.entry)] != next.ticks) continue;  // reached again, sooner
            const uint32_t t = next.ticks;
            const int side = next.entry & 3;
            const int behind = (next.entry >> 2) + kBeyond[size_t(side)];
            const int facing = side ^ 1;  // the shared edge, as a side of the cell behind
            const int shared = centres_[size_t(behind)] + kSideOffset[size_t(facing)];
            // Only through a side of the cell behind that is open from there too.
            const uint32_t open4 = sides[behind];
            const uint32_t from = open4 & ~(1u << facing) & (0u - (open4 >> facing & 1u));
            const int base = behind * 4;
            // The cost from each side: straight through from the side opposite the shared edge,
            // round a corner from either side beside it. Most cells of a maze are corridors, so
            // only the sides open are offered.
            std::array<uint32_t, 4> costs;
            costs[size_t(side)] = straightTicks[along_[size_t(shared)]];
            const int beside = facing < 2 ? 2 : 0;
            const int down = kFirstDown[size_t(facing)];
            costs[size_t(beside)] = cornerTicks[diagonals[down][shared]];
            costs[size_t(beside + 1)] = cornerTicks[diagonals[down ^ 1][shared]];
            for (uint32_t open = from; open != 0; open &= open - 1) {
                const int other = std::countr_zero(open);
                offer(base + other, t + costs[size_t(other)], 1u);
            }
        }
    }
}

const std::array<int16_t, FastRunGraph::kSlotCount>& FastRunPassageBound::EntriesAhead() {
    static const auto table = [] {
        std::array<int16_t, FastRunGraph::kSlotCount> t{};
        for (int half = 0; half < FastRunGraph::kPointCount; ++half) {
            const int point = half * 2 + 1;
            const HalfPoint p{point / FastRunGraph::kSide, point % FastRunGraph::kSide};
            for (int heading = 0; heading < 8; ++heading) {
                const HalfPoint d = FastRunGraph::kDir[size_t(heading)];
                // A horizontal edge (x odd) leads into the cell above or below, by its South or
                // North side; a vertical one into the cell to the right or left, by its West or
                // East side.
                const bool horizontal = p.x % 2 != 0;
                const int x = horizontal ? p.x / 2 : (d.x > 0 ? p.x / 2 : p.x / 2 - 1);
                const int y = horizontal ? (d.y > 0 ? p.y / 2 : p.y / 2 - 1) : p.y / 2;
                const int side = horizontal ? (d.y > 0 ? 1 : 0) : (d.x > 0 ? 3 : 2);
                // Up to one cell outside the grid, which the margin holds (and no route enters).
                const bool near = x >= -1 && y >= -1 && x <= kGridSize && y <= kGridSize;
                t[size_t(half * 8 + heading)] =
                    int16_t(near ? FastRunGraph::PaddedCell(x, y) * 4 + side : 0);
            }
        }
        return t;
    }();
    return table;
}

}  // namespace varnok
