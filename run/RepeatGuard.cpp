#include "RepeatGuard.h"

#include <cstring>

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

// Four independent lanes keep the multiplications from waiting on one another.
uint64_t HashBytes(const uint8_t* bytes, size_t size, uint64_t seed) {
    uint64_t lanes[4] = {seed, seed ^ 0x1234567ULL, seed + kMultiplier, seed - kMultiplier};
    size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        for (int lane = 0; lane < 4; ++lane) {
            uint64_t word;
            std::memcpy(&word, bytes + i + 8 * static_cast<size_t>(lane), sizeof word);
            lanes[lane] = (lanes[lane] ^ word) * kMultiplier;
            lanes[lane] ^= lanes[lane] >> 29;
        }
    }
    for (; i < size; ++i) lanes[0] = (lanes[0] ^ bytes[i]) * kMultiplier;
    return Mix(lanes[0] ^ Mix(lanes[1]) ^ Mix(lanes[2] + 1) ^ Mix(lanes[3] + 2));
}

}  // namespace

uint64_t RepeatGuard::Hash(const Snapshot& s) {
    const int32_t scalars[] = {s.pos,      s.algorithm, s.turnCost,       s.width,
                               s.height,   s.goals[0],  s.goals[1],       s.goals[2],
                               s.goals[3], s.head,      s.hasMaze ? 1 : 0};
    uint64_t h = HashBytes(reinterpret_cast<const uint8_t*>(scalars), sizeof scalars, 0);
    h = HashBytes(s.targets.data(), s.targets.size(), h);
    h = HashBytes(s.known.data(), s.known.size(), h);
    h = HashBytes(s.visited.data(), s.visited.size(), h);
    return HashBytes(s.maze.data(), s.maze.size(), h);
}

bool RepeatGuard::Repeats(const TAdachForm& search, const WallMap* trueMaze) {
    Snapshot& s = snapshots_.emplace_back();
    s.pos = search.Pos;
    s.algorithm = search.Algorithm;
    s.turnCost = search.TurnCost;
    s.width = search.MazeWidth;
    s.height = search.MazeHeight;
    s.goals[0] = search.Goal1;
    s.goals[1] = search.Goal2;
    s.goals[2] = search.Goal3;
    s.goals[3] = search.Goal4;
    s.head = search.Head;
    s.hasMaze = trueMaze != nullptr;
    s.targets = search.TargetMap;
    s.known = search.KnownMap;
    s.visited = search.VisitedMap;
    if (trueMaze != nullptr) s.maze = *trueMaze;

    const uint64_t hash = Hash(s);
    const std::size_t latest = snapshots_.size() - 1;
    const auto [first, last] = byHash_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (snapshots_[it->second] == s) {
            snapshots_.pop_back();
            return true;
        }
    }
    byHash_.emplace(hash, latest);
    return false;
}

}  // namespace varnok
