// The strategy comparison as the Tools window and varnok-run --all make it: all 28 combinations
// of algorithm 0..3 and strategy -1..5, headless, with the proven-shortest check, on random
// 32 x 32 contest mazes (default loop share, centre goals (15..16, 15..16)). One iteration is
// one whole comparison; the mazes cycle through eight seeds.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/RandomMaze.h"
#include "run/StrategyComparison.h"

namespace varnok {
namespace {

constexpr int kMazes = 8;

void Compare(benchmark::State& state) {
    std::vector<HeadlessRunSetup> setups;
    for (uint64_t seed = 1; seed <= kMazes; ++seed) {
        const RandomMaze maze = GenerateRandomMaze(32, 32, seed);
        HeadlessRunSetup setup;
        setup.maze = maze.maze;
        setup.goals = maze.goals.AsFour();
        setups.push_back(setup);
    }
    size_t next = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const std::vector<ComparisonRow> rows = CompareStrategies(setups[next]);
        benchmark::DoNotOptimize(rows.data());
        runs += static_cast<int64_t>(rows.size());
        next = (next + 1) % setups.size();
    }
    state.SetItemsProcessed(runs);
}

BENCHMARK(Compare)->Name("Compare/random32")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnok
