#pragma once
// One row of the strategy comparison: which combination ran and how it ended. Plain data, for
// the tables and CSV files that mix built-in runs with mouse programs.

#include <array>
#include <cstdint>
#include <optional>

#include "FastRunFigures.h"
#include "RunOutcome.h"

namespace varnok {

inline constexpr int32_t kFirstAlgorithm = 0;
inline constexpr int32_t kLastAlgorithm = 3;
inline constexpr int32_t kFirstStrategy = -1;
inline constexpr int32_t kLastStrategy = 5;
inline constexpr int kComparisonRuns = 28;  // 4 algorithms x 7 strategies

struct StrategyCombination {
    int32_t algorithm = 0;
    int32_t strategy = 0;
};

// The order of every comparison table, in the window and in varnok-run: algorithm by algorithm,
// strategies -1..5 within each.
inline constexpr std::array<StrategyCombination, kComparisonRuns> kComparisonOrder = [] {
    std::array<StrategyCombination, kComparisonRuns> order{};
    size_t next = 0;
    for (int32_t algorithm = kFirstAlgorithm; algorithm <= kLastAlgorithm; ++algorithm) {
        for (int32_t strategy = kFirstStrategy; strategy <= kLastStrategy; ++strategy) {
            order[next++] = {algorithm, strategy};
        }
    }
    return order;
}();

struct ComparisonRow {
    int32_t algorithm = 0;
    int32_t strategy = 0;
    RunOutcome outcome;          // result, search steps, route steps and turns, plans, message
    std::optional<bool> proven;  // final route proven shortest; nullopt without a final route
    FastRunFigures fastRun;      // the estimated fast run and the search's own time
};

}  // namespace varnok
