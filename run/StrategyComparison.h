#pragma once
// Every search algorithm 0..3 with every turn-cost strategy -1..5 on one maze, headless: the
// comparison table of the Tools menu and of varnok-run --all.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "FastRunFigures.h"
#include "HeadlessRun.h"
#include "RunOutcome.h"
#include "core/TAdachForm.h"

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

// One combination on search (reset first; left as the run ended).
// history, when given, receives the run's history.
ComparisonRow CompareOne(const HeadlessRunSetup& setup, int32_t algorithm, int32_t strategy,
                         TAdachForm& search, std::shared_ptr<RunHistory> history = nullptr);

// All 28 combinations in kComparisonOrder. Uses a search state
// of its own, so the application's one search state is left alone.
std::vector<ComparisonRow> CompareStrategies(const HeadlessRunSetup& setup);

}  // namespace varnok
