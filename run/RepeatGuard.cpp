#include "RepeatGuard.h"

#include <algorithm>

namespace varnok {

namespace {

constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

uint64_t Mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 33;
    return h;
}

bool SameState(const auto& a, const auto& b) {
    return a.hash == b.hash && std::equal(std::begin(a.scalars), std::end(a.scalars), b.scalars) &&
           a.hasMaze == b.hasMaze && a.targets == b.targets && a.known == b.known &&
           a.maze == b.maze;
}

}  // namespace

bool RepeatGuard::Repeats(const TAdachForm& search, const WallMap* trueMaze) {
    if (count_ == 0 || search.VisitedMap != visited_) {
        visited_ = search.VisitedMap;
        count_ = 0;
    }
    if (count_ == kept_.size()) kept_.emplace_back();
    Snapshot& s = kept_[count_];
    const int32_t scalars[10] = {
        search.Pos,        search.Head,  search.Algorithm, search.TurnCost, search.MazeWidth,
        search.MazeHeight, search.Goal1, search.Goal2,     search.Goal3,    search.Goal4};
    std::copy(std::begin(scalars), std::end(scalars), s.scalars);
    s.hasMaze = trueMaze != nullptr;
    s.targets = search.TargetMap;
    s.known = search.KnownMap;
    if (trueMaze != nullptr)
        s.maze = *trueMaze;
    else
        s.maze.fill(0);

    // Only the small fields are hashed. The states kept share one VisitedMap and seldom differ
    // in their arrays alone, so comparing the arrays on a match costs less than hashing them.
    uint64_t h = Mix(static_cast<uint64_t>(s.hasMaze) + kMultiplier);
    for (const int32_t value : scalars) h = Mix(h ^ static_cast<uint32_t>(value));
    s.hash = h;

    for (size_t i = 0; i < count_; ++i) {
        if (SameState(kept_[i], s)) return true;
    }
    ++count_;
    return false;
}

}  // namespace varnok
