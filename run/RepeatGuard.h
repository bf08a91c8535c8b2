#pragma once
// Notices a run that has begun repeating itself. Before each plan the driver hands it the state
// that decides the rest of the run; the same state seen twice means every later leg repeats too
// (the engine is deterministic), so the run would never end.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/TAdachForm.h"

namespace varnok {

class RepeatGuard {
public:
    RepeatGuard() { kept_.reserve(16); }

    // Takes Pos, Head, Algorithm, TurnCost, the maze size, the goals, TargetMap, KnownMap,
    // VisitedMap and the true maze (null: no maze window, a state of its own). True when the
    // same state was taken before by this guard.
    bool Repeats(const TAdachForm& search, const WallMap* trueMaze);

private:
    struct Snapshot {
        uint64_t hash = 0;         // of the scalars and hasMaze
        int32_t scalars[10] = {};  // Pos, Head, Algorithm, TurnCost, sizes, goals
        bool hasMaze = false;
        CellBytes targets{};
        WallMap known{};
        WallMap maze{};
    };

    // VisitedMap only gains cells during a run: RecordWalls is its only writer between two
    // plans, and ResetState clears it only when a new run starts, which stops this one. So once
    // it has changed, no state taken before can come back; the guard keeps only the states
    // taken since, and they all share this VisitedMap.
    CellBytes visited_{};
    std::vector<Snapshot> kept_;
    std::size_t count_ = 0;  // kept_[0, count_) are live; the rest is reused storage
};

}  // namespace varnok
