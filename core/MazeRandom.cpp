#include "MazeRandom.h"

namespace varnok {

namespace {

constexpr uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

MazeRandom::MazeRandom(uint64_t seed) {
    // splitmix64 never yields four zero words, the one state xoshiro cannot leave.
    for (uint64_t& word : state_) word = SplitMix64(seed);
}

uint64_t MazeRandom::Next() {
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

uint64_t MazeRandom::Below(uint64_t bound) {
    // Values below 2^64 mod bound would make the low results likelier: draw again.
    const uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const uint64_t r = Next();
        if (r >= threshold) return r % bound;
    }
}

}  // namespace varnok
