#pragma once
// One of N equal slices of varnok-run's mazes, so that a benchmark can be spread over machines
// and its CSV outputs joined again (RunnerCsvMerge.h).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace varnok {

struct RunnerInput;

struct RunnerShard {
    int32_t index = 1;  // K, from 1
    int32_t count = 1;  // N
};

// "K/N" with 1 <= K <= N; nothing when the text is anything else.
std::optional<RunnerShard> ParseRunnerShard(std::string_view text);

// The K-th of N slices of the inputs taken in the order of their names (RunnerInput::Name(),
// byte by byte), so that every machine cuts the same slices whatever order its shell listed the
// files in. Slices are contiguous and differ in length by at most one; some are empty when there
// are fewer inputs than slices.
std::vector<RunnerInput> ShardInputs(std::vector<RunnerInput> inputs, RunnerShard shard);

}  // namespace varnok
