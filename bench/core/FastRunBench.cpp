// The fast-run planner on random 32 x 32 contest mazes (default loop share, centre goals) with
// everything known, half-size mouse: one plan of each kind per iteration, and both together as
// the comparison makes them for every run. The mazes cycle through eight seeds.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/FastRunModel.h"
#include "core/RandomMaze.h"

namespace varnok {
namespace {

constexpr int kMazes = 8;

std::vector<FastRunKnowledge> KnownMazes() {
    std::vector<FastRunKnowledge> mazes;
    for (uint64_t seed = 1; seed <= kMazes; ++seed) {
        const RandomMaze maze = GenerateRandomMaze(32, 32, seed);
        FastRunKnowledge k;
        k.walls = maze.maze;
        k.width = k.height = 32;
        k.visited.fill(255);
        k.goals = maze.goals.AsFour();
        mazes.push_back(k);
    }
    return mazes;
}

void Plan(benchmark::State& state, bool orthogonal, bool diagonal) {
    const std::vector<FastRunKnowledge> mazes = KnownMazes();
    FastRunModel model(MouseProfile::HalfSize());
    size_t next = 0;
    for (auto _ : state) {
        if (orthogonal) benchmark::DoNotOptimize(model.Seconds(mazes[next], false));
        if (diagonal) benchmark::DoNotOptimize(model.Seconds(mazes[next], true));
        next = (next + 1) % mazes.size();
    }
}

void PlanWithMoves(benchmark::State& state) {
    const std::vector<FastRunKnowledge> mazes = KnownMazes();
    FastRunModel model(MouseProfile::HalfSize());
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.Plan(mazes[next], true));
        next = (next + 1) % mazes.size();
    }
}

BENCHMARK_CAPTURE(Plan, orthogonal, true, false)
    ->Name("FastRun/orthogonal/random32")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Plan, diagonal, false, true)
    ->Name("FastRun/diagonal/random32")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Plan, both, true, true)
    ->Name("FastRun/both/random32")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PlanWithMoves)->Name("FastRun/diagonalWithMoves/random32")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varnok
