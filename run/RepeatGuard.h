#pragma once
// Notices a run that has begun repeating itself. Before each plan the driver hands it the state
// that decides the rest of the run; the same state seen twice means every later leg repeats too
// (the engine is deterministic), so the run would never end.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/TAdachForm.h"

namespace varnok {

class RepeatGuard {
public:
    // Takes Pos, Head, Algorithm, TurnCost, the maze size, the goals, TargetMap, KnownMap,
    // VisitedMap and the true maze (null: no maze window, counted as its own state). True when
    // the same state was taken before by this guard.
    bool Repeats(const TAdachForm& search, const WallMap* trueMaze);

private:
    struct Snapshot {
        int32_t pos = 0;
        int32_t algorithm = 0;
        int32_t turnCost = 0;
        int32_t width = 0;
        int32_t height = 0;
        int32_t goals[4] = {};
        uint8_t head = 0;
        bool hasMaze = false;
        CellBytes targets{};
        WallMap known{};
        CellBytes visited{};
        WallMap maze{};
        bool operator==(const Snapshot&) const = default;
    };

    static uint64_t Hash(const Snapshot& snapshot);

    // Whole states, compared only when their hashes match.
    std::vector<Snapshot> snapshots_;
    std::unordered_multimap<uint64_t, std::size_t> byHash_;
};

}  // namespace varnok
