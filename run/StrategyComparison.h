#pragma once
// Every search algorithm 0..3 with every turn-cost strategy -1..5 on one maze, headless: the
// comparison table of the Tools menu and of varnok-run --all.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ComparisonRow.h"
#include "HeadlessRun.h"
#include "core/TAdachForm.h"

namespace varnok {

// One combination on search (reset first; left as the run ended).
// history, when given, receives the run's history.
ComparisonRow CompareOne(const HeadlessRunSetup& setup, int32_t algorithm, int32_t strategy,
                         TAdachForm& search, std::shared_ptr<RunHistory> history = nullptr);

// All 28 combinations in kComparisonOrder. Uses a search state
// of its own, so the application's one search state is left alone.
std::vector<ComparisonRow> CompareStrategies(const HeadlessRunSetup& setup);

}  // namespace varnok
