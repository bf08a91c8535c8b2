// Whole search runs as varnok-run makes them: RunExecute at speed 10 on the headless host, over
// seeded random perfect 32 x 32 mazes, goals on the four centre cells (15,15), (15,16), (16,15)
// and (16,16). Each iteration runs every maze with all 28 combinations of algorithm 0..3 and
// strategy -1..5 (224 runs). Items per second = runs per second. The history case records every
// run's history as the application does, and gives its size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/TAdachForm.h"
#include "run/HeadlessRun.h"
#include "run/RunHistory.h"
#include "run/StrategyComparison.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

constexpr int kMazes = 8;

struct Combination {
    HeadlessRunSetup setup;
    int32_t algorithm;
    int32_t strategy;
};

RunOutcome RunOnce(TAdachForm& search, const Combination& c, RepeatCheck check,
                   std::shared_ptr<RunHistory> history = nullptr) {
    return RunHeadless(c.setup, c.algorithm, c.strategy, search, check, std::move(history));
}

void Runs(benchmark::State& state, StepMapForm form, RepeatCheck check,
          bool recordHistory = false) {
    std::vector<Combination> combinations;
    for (int seed = 1; seed <= kMazes; ++seed) {
        HeadlessRunSetup setup;
        setup.maze = scenarios::RandomPerfect(32, 32, static_cast<uint64_t>(seed)).walls;
        setup.goals = {CellIndex(15, 15), CellIndex(15, 16), CellIndex(16, 15), CellIndex(16, 16)};
        for (const auto& [algorithm, strategy] : kComparisonOrder) {
            combinations.push_back({setup, algorithm, strategy});
        }
    }
    const auto search = std::make_unique<TAdachForm>();
    search->stepMapForm = form;
    // Runs without the repeat check must end by themselves: make sure none of these repeats.
    if (check == RepeatCheck::Off) {
        for (const auto& c : combinations) {
            if (RunOnce(*search, c, RepeatCheck::On).kind == RunOutcomeKind::Cycle) {
                state.SkipWithError("a run over these mazes repeats itself");
                return;
            }
        }
    }
    // Every iteration runs the whole set, so each form is timed on the same mix of runs.
    int64_t steps = 0;
    const auto history = recordHistory ? std::make_shared<RunHistory>() : nullptr;
    double historyBytes = 0;
    double largestHistory = 0;
    for (auto _ : state) {
        for (const Combination& c : combinations) {
            const RunOutcome outcome = RunOnce(*search, c, check, history);
            benchmark::DoNotOptimize(outcome.searchSteps);
            steps += outcome.searchSteps;
            if (history) {
                const auto bytes = static_cast<double>(history->Bytes());
                historyBytes += bytes;
                largestHistory = std::max(largestHistory, bytes);
            }
        }
    }
    const auto runs = state.iterations() * static_cast<int64_t>(combinations.size());
    state.SetItemsProcessed(runs);
    state.counters["cells/run"] =
        benchmark::Counter(static_cast<double>(steps) / static_cast<double>(runs));
    if (history) {
        state.counters["history-bytes/run"] =
            benchmark::Counter(historyBytes / static_cast<double>(runs));
        state.counters["largest-history-bytes"] = benchmark::Counter(largestHistory);
    }
}

BENCHMARK_CAPTURE(Runs, random32 / fast, StepMapForm::Fast, RepeatCheck::On)
    ->Name("Run/random32/fast")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Runs, random32 / literal, StepMapForm::Literal, RepeatCheck::On)
    ->Name("Run/random32/literal")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Runs, random32 / fast / history, StepMapForm::Fast, RepeatCheck::On, true)
    ->Name("Run/random32/fast/history")
    ->Unit(benchmark::kMillisecond);
// What the repeat check costs: the fast case without it.
BENCHMARK_CAPTURE(Runs, random32 / fast / no - repeat - check, StepMapForm::Fast, RepeatCheck::Off)
    ->Name("Run/random32/fast/no-repeat-check")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnok
