#pragma once
// The random numbers of the maze generator: xoshiro256** seeded through splitmix64. Plain 64-bit
// integer arithmetic only, so a seed makes the same maze on every platform and compiler (the
// standard library's distributions and shuffle differ between implementations).

#include <cstdint>

namespace varnok {

class MazeRandom {
public:
    explicit MazeRandom(uint64_t seed);

    uint64_t Next();
    // Uniform in 0 .. bound - 1 (rejection sampling, no modulo bias). Precondition: bound > 0.
    uint64_t Below(uint64_t bound);

private:
    uint64_t state_[4];
};

}  // namespace varnok
