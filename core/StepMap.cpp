// The weighted step map.
//
// Levels are processed in increasing order and, within a level, cells in increasing index; the
// target test is made when a cell is processed. That order is part of the result: ties go to
// the first writer, FoundCell is the lowest-indexed cheapest target, and the diagonal rule sees
// only the first heading that reached a cell. The fast form keeps the cells of each pending
// level in a bitset instead of rescanning all 1024 cells per level, which visits cells in the
// same order.

#include <bit>
#include <cassert>

#include "TAdachForm.h"

namespace varnok {

namespace {

constexpr int32_t kUnreached = 4095;
constexpr int32_t kLevelLimit = 1024;  // levels 0..1023 are processed; 1024 means none taken

// Largest cost a single move can add under turnCost (a U-turn).
constexpr int MaxMoveCost(int32_t turnCost) {
    if (turnCost < 0) return 3;
    if (turnCost == 0) return 2;
    return turnCost + 2;
}

// A move leaves a cell in a new heading at a cost (the value it offers the cell it enters).
struct Move {
    uint8_t heading;
    int32_t cost;
};

// Turning a heading by k quarter turns clockwise. The table serves every byte (it reads the low
// nibble); a byte whose nibbles are equal, as every heading code, turns by a plain rotation.
struct TableTurn {
    static uint8_t By(uint8_t h, int k) { return Rotate(h, k); }
};
struct RotationTurn {
    static uint8_t By(uint8_t h, int k) { return std::rotl(h, k); }
};

// The four moves from a cell entered with heading c, in the order straight, right, back, left,
// each with its cost from a cell of value l whose predecessor was entered with heading p.
template <class Turning>
inline std::array<Move, 4> MovesFrom(int32_t l, uint8_t c, uint8_t p, int32_t turnCost) {
    const uint8_t right = Turning::By(c, 1);
    const uint8_t back = Turning::By(c, 2);
    const uint8_t left = Turning::By(c, 3);
    if (turnCost < 0) {
        // The second turn of a zig-zag leaves in the predecessor's heading and costs like a
        // straight step.
        return {{{c, l + 1},
                 {right, right == p ? l + 1 : l + 2},
                 {back, l + 3},
                 {left, left == p ? l + 1 : l + 2}}};
    }
    if (turnCost == 0) return {{{c, l + 1}, {right, l + 1}, {back, l + 2}, {left, l + 1}}};
    return {{{c, l + 1},
             {right, l + turnCost + 1},
             {back, l + turnCost + 2},
             {left, l + turnCost + 1}}};
}

// StepDelta as a table, for the inner loop.
constexpr std::array<int32_t, 256> kDeltaTable = [] {
    std::array<int32_t, 256> table{};
    for (int h = 0; h < 256; ++h) table[h] = StepDelta(static_cast<uint8_t>(h));
    return table;
}();

inline int32_t Delta(uint8_t h) { return kDeltaTable[h]; }

// The move rule both forms share: the wall on m's side, the wall on n's side of the same edge,
// a strictly lower value, and the known-only rule, tested in that order. Calls written(n, cost)
// for a move made. A neighbour outside the 1024-cell arrays counts as walled off: it can only
// come up when the maze was shrunk under a mouse standing outside the new frame.
template <bool kKnownOnly, class Turning, class Written>
inline void TryMove(TAdachForm& s, int32_t m, const Move& move, Written&& written) {
    const uint8_t h = move.heading;
    if ((s.KnownMap[m] & h) != 0) return;
    const int32_t n = m + Delta(h);
    if (static_cast<uint32_t>(n) >= static_cast<uint32_t>(kCellCount)) return;
    if ((s.KnownMap[n] & Turning::By(h, 2)) != 0) return;
    if (!(move.cost < s.StepMap[n])) return;
    if (kKnownOnly && s.VisitedMap[m] == 0 && s.VisitedMap[n] == 0 && s.TargetMap[n] == 0) {
        return;
    }
    s.StepMap[n] = move.cost;
    s.DirMap[n] = h;
    written(n, move.cost);
}

}  // namespace

void TAdachForm::ImposeFrameAndClearMaps(int32_t start, uint8_t heading) {
    ApplyBoundaryWalls(KnownMap, MazeWidth, MazeHeight);
    FillWords(StepMap.data(), kUnreached);
    StepMap[start] = 0;
    FillBytes(DirMap.data(), 0);
    DirMap[start] = heading;
    FoundCell = start;
}

int32_t TAdachForm::BuildStepMap(int32_t start, uint8_t heading, int32_t knownOnly) {
    // The ring of pending levels must be wider than the dearest move, and the fast form turns
    // headings by rotation, which needs a start heading with both nibbles alike.
    const bool headingRotates = (heading >> 4) == (heading & 0x0F);
    if (stepMapForm == StepMapForm::Literal || MaxMoveCost(TurnCost) >= kRingSlots ||
        !headingRotates) {
        return BuildStepMapLiteral(start, heading, knownOnly);
    }
    return BuildStepMapFast(start, heading, knownOnly);
}

int32_t TAdachForm::BuildStepMapLiteral(int32_t start, uint8_t heading, int32_t knownOnly) {
    ImposeFrameAndClearMaps(start, heading);
    uint8_t p = heading;
    for (int32_t l = 0; l < kLevelLimit; ++l) {
        for (int32_t m = 0; m < kCellCount; ++m) {
            if (StepMap[m] != l) continue;
            if (TargetMap[m] != 0) {
                FoundCell = m;
                return l;
            }
            const uint8_t c = DirMap[m];
            if (l > 0) p = DirMap[m + StepDelta(Reversed(c))];
            for (const Move& move : MovesFrom<TableTurn>(l, c, p, TurnCost)) {
                if (knownOnly != 0) {
                    TryMove<true, TableTurn>(*this, m, move, [](int32_t, int32_t) {});
                } else {
                    TryMove<false, TableTurn>(*this, m, move, [](int32_t, int32_t) {});
                }
            }
        }
    }
    return kLevelLimit;
}

int32_t TAdachForm::BuildStepMapFast(int32_t start, uint8_t heading, int32_t knownOnly) {
    ImposeFrameAndClearMaps(start, heading);
    assert(MaxMoveCost(TurnCost) < kRingSlots);
    return knownOnly != 0 ? SpreadFast<true>(start, heading) : SpreadFast<false>(start, heading);
}

template <bool kKnownOnly>
int32_t TAdachForm::SpreadFast(int32_t start, uint8_t heading) {
    // Locals, not members: the byte arrays written below would otherwise force reloads.
    const int32_t turnCost = TurnCost;
    int32_t highestPending = 0;
    const auto enqueue = [&](int32_t cell, int32_t level) {
        if (level >= kLevelLimit) return;  // never processed
        const int slot = level & (kRingSlots - 1);
        const int word = cell >> 6;
        levelCells_[slot][word] |= uint64_t{1} << (cell & 63);
        levelWordsInUse_[slot] |= static_cast<uint16_t>(1u << word);
        if (level > highestPending) highestPending = level;
    };
    const auto clearSlot = [&](int32_t level) {
        const int slot = level & (kRingSlots - 1);
        for (uint16_t words = levelWordsInUse_[slot]; words != 0; words &= words - 1) {
            levelCells_[slot][std::countr_zero(words)] = 0;
        }
        levelWordsInUse_[slot] = 0;
    };

    enqueue(start, 0);
    for (int32_t l = 0; l <= highestPending; ++l) {
        const int slot = l & (kRingSlots - 1);
        // Moves made at level l write levels above l, into other slots: this slot stays put.
        const uint16_t wordsInUse = levelWordsInUse_[slot];
        levelWordsInUse_[slot] = 0;  // the slot is emptied as it is read
        for (uint16_t words = wordsInUse; words != 0; words &= words - 1) {
            const int word = std::countr_zero(words);
            const uint64_t cells = levelCells_[slot][word];
            levelCells_[slot][word] = 0;
            for (uint64_t bits = cells; bits != 0; bits &= bits - 1) {
                const int32_t m = word * 64 + std::countr_zero(bits);
                if (StepMap[m] != l) continue;  // lowered since it was queued here
                if (TargetMap[m] != 0) {
                    FoundCell = m;
                    // Leave the ring empty for the next search.
                    for (uint64_t& rest : levelCells_[slot]) rest = 0;
                    for (int32_t rest = l + 1; rest <= highestPending; ++rest) clearSlot(rest);
                    return l;
                }
                const uint8_t c = DirMap[m];
                // Only the diagonal rule looks at the predecessor's heading.
                const uint8_t p =
                    turnCost < 0 && l > 0 ? DirMap[m + Delta(std::rotl(c, 2))] : heading;
                const std::array<Move, 4> moves = MovesFrom<RotationTurn>(l, c, p, turnCost);
                TryMove<kKnownOnly, RotationTurn>(*this, m, moves[0], enqueue);
                TryMove<kKnownOnly, RotationTurn>(*this, m, moves[1], enqueue);
                // Past the start, going back leads into the predecessor, whose value is lower:
                // that move can never be made, and testing it changes nothing.
                if (l == 0) TryMove<kKnownOnly, RotationTurn>(*this, m, moves[2], enqueue);
                TryMove<kKnownOnly, RotationTurn>(*this, m, moves[3], enqueue);
            }
        }
    }
    return kLevelLimit;
}

}  // namespace varnok
