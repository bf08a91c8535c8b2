// The benchmark of the benchmark window, headless: generated mazes x (the 28 built-in
// combinations + the compiled flood-fill example mouse) on a pool of workers, as the window
// runs them. Args: maze count, maze size, worker threads. items = runs.

#include <benchmark/benchmark.h>

#include <string>

#include "core/GoalSelection.h"
#include "core/RandomMaze.h"
#include "program/BenchmarkBatch.h"

namespace varnok {
namespace {

std::vector<BenchmarkMaze> GeneratedMazes(int count, int size) {
    std::vector<BenchmarkMaze> mazes;
    for (int seed = 0; seed < count; ++seed) {
        const RandomMaze maze = GenerateRandomMaze(size, size, static_cast<uint64_t>(seed));
        HeadlessRunSetup setup;
        setup.maze = maze.maze;
        setup.width = size;
        setup.height = size;
        setup.goals = maze.goals.AsFour();
        setup.goalArea = GoalCellsToJudge(maze.goalArea, setup.goals, setup.maze, size, size);
        setup.caption = "random:" + std::to_string(seed);
        mazes.push_back({setup.caption, setup});
    }
    return mazes;
}

std::vector<BenchmarkContestant> AllBuiltInsAndTheExample() {
    std::vector<BenchmarkContestant> contestants;
    for (const StrategyCombination& combination : kComparisonOrder) {
        contestants.push_back(BenchmarkContestant::BuiltIn(
            std::to_string(combination.algorithm) + "/" + std::to_string(combination.strategy),
            combination));
    }
    MouseProgram example;
    example.name = "flood-fill";
    example.commandLine = EXAMPLE_FLOOD_FILL;
    contestants.push_back(BenchmarkContestant::Program(example));
    return contestants;
}

void MazesTimesContestants(benchmark::State& state) {
    const std::vector<BenchmarkMaze> mazes =
        GeneratedMazes(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::vector<BenchmarkContestant> contestants = AllBuiltInsAndTheExample();
    BenchmarkOptions options;
    options.threads = static_cast<unsigned>(state.range(2));
    size_t runs = 0;
    size_t failed = 0;
    for (auto _ : state) {
        const std::vector<BenchmarkRun> done = RunBenchmark(mazes, contestants, options);
        runs += done.size();
        for (const BenchmarkRun& run : done) failed += run.problem.empty() ? 0 : 1;
    }
    if (failed > 0) state.SkipWithError("some runs failed");
    state.SetItemsProcessed(static_cast<int64_t>(runs));
}
BENCHMARK(MazesTimesContestants)
    ->Name("Benchmark/mazesXcontestants")
    ->ArgNames({"mazes", "size", "threads"})
    ->Args({600, 16, 2})
    ->Args({60, 32, 2})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace varnok
