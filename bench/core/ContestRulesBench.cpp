// The contest-rules check: its time on one 32 x 32 random maze, and how the random mazes of
// ツール → ランダム迷路 fare under it. The second benchmark checks 1000 seeds per size and loop
// share and reports, as counters, how many mazes pass every rule, how many pass the goal-entrance
// rule and how many the wall-follower rule (the generator builds by the other five).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/ContestRules.h"
#include "core/RandomMaze.h"

namespace varnok {
namespace {

void CheckOneMaze(benchmark::State& state) {
    const RandomMaze maze = GenerateRandomMaze(32, 32, 42, 0);
    const std::array<int32_t, 4> goals = maze.goals.AsFour();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckContestRules(maze.maze, 32, 32, goals));
    }
}
BENCHMARK(CheckOneMaze)->Unit(benchmark::kMicrosecond);

constexpr uint64_t kSeeds = 1000;

// Arguments: size (square), loop share in percent.
void RandomMazesPassing(benchmark::State& state) {
    const auto size = static_cast<int32_t>(state.range(0));
    const auto loopShare = static_cast<int32_t>(state.range(1));
    std::vector<RandomMaze> mazes;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        mazes.push_back(GenerateRandomMaze(size, size, seed, loopShare));
    }
    int all = 0;
    int oneEntrance = 0;
    int noFollower = 0;
    for (auto _ : state) {
        all = oneEntrance = noFollower = 0;
        for (const RandomMaze& maze : mazes) {
            const ContestCheck check =
                CheckContestRules(maze.maze, maze.width, maze.height, maze.goals.AsFour());
            all += check.Passed() ? 1 : 0;
            oneEntrance += check[ContestRule::OneGoalEntrance].passed ? 1 : 0;
            noFollower += check[ContestRule::NoWallFollower].passed ? 1 : 0;
        }
    }
    state.counters["mazes"] = static_cast<double>(kSeeds);
    state.counters["pass_all"] = all;
    state.counters["pass_one_entrance"] = oneEntrance;
    state.counters["pass_no_follower"] = noFollower;
}
BENCHMARK(RandomMazesPassing)
    ->ArgsProduct({{16, 32}, {0, 10}})
    ->ArgNames({"size", "loops"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace varnok
