/*
 * Parses the K/N text of --shard and cuts the maze inputs into slices. ShardInputs sorts by Name()
 * before cutting, so that every machine gets the same slice for the same K, whatever order its
 * arguments came in.
 */
#include "RunnerShard.h"

#include <algorithm>
#include <charconv>

#include "RunnerOptions.h"

namespace varnok {

namespace {

// Takes no sign at all, so zero, negative and '+' forms all fail.
std::optional<int32_t> ParsePositive(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1) {
        return {};
    }
    return value;
}

}  // namespace

std::optional<RunnerShard> ParseRunnerShard(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return {};
    const auto index = ParsePositive(text.substr(0, slash));
    const auto count = ParsePositive(text.substr(slash + 1));
    if (!index || !count || *index > *count) return {};
    return RunnerShard{*index, *count};
}

std::vector<RunnerInput> ShardInputs(std::vector<RunnerInput> inputs, RunnerShard shard) {
    // A stable sort keeps inputs with equal names in command-line order.
    std::stable_sort(inputs.begin(), inputs.end(), [](const RunnerInput& a, const RunnerInput& b) {
        return a.Name() < b.Name();
    });
    // Multiplies in 64 bits before dividing. With 10 inputs in 3 slices the bounds are 0, 3, 6 and
    // 10, so slice 2 is [3, 6).
    const auto bound = [&](int64_t k) {
        return static_cast<std::ptrdiff_t>(static_cast<int64_t>(inputs.size()) * k / shard.count);
    };
    return {inputs.begin() + bound(shard.index - 1), inputs.begin() + bound(shard.index)};
}

}  // namespace varnok
