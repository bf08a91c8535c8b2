// The fast-run planner with everything known, half-size mouse: random 32 x 32 contest mazes
// (default loop share, centre goals; eight seeds in turn) and the open 32 x 32 maze (no inner
// wall, centre goals), where the planner first works out its turn-aware estimate. One plan of
// each kind per iteration, both together as the comparison makes them for every run, and the
// diagonal plan with its moves.
// "oneSpeed" runs the same mouse with every turn at the search speed. The counter maze_median_us
// is the median over the mazes of each maze's mean plan time (each plan timed on the clock).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/FastRunModel.h"
#include "core/RandomMaze.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

constexpr int kMazes = 8;

std::vector<FastRunKnowledge> ContestMazes() {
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

std::vector<FastRunKnowledge> OpenMaze() {
    const scenarios::TrueMaze open = scenarios::OpenMaze(32, 32);
    FastRunKnowledge k;
    k.walls = open.walls;
    k.width = k.height = 32;
    k.visited.fill(255);
    k.goals = {CellIndex(15, 15), CellIndex(16, 15), CellIndex(15, 16), CellIndex(16, 16)};
    return {k};
}

enum class Mazes { Contest, Open };
enum class Kind { Orthogonal, Diagonal, Both, DiagonalWithMoves };

void Plan(benchmark::State& state, Mazes which, Kind kind, bool oneSpeed) {
    const std::vector<FastRunKnowledge> mazes = which == Mazes::Open ? OpenMaze() : ContestMazes();
    const MouseProfile profile = MouseProfile::HalfSize();
    FastRunModel model(oneSpeed ? profile.OneSpeed() : profile);
    size_t next = 0;
    std::vector<double> seconds(mazes.size(), 0.0);
    std::vector<int> plans(mazes.size(), 0);
    for (auto _ : state) {
        const FastRunKnowledge& k = mazes[next];
        const auto start = std::chrono::steady_clock::now();
        if (kind == Kind::Orthogonal || kind == Kind::Both) {
            benchmark::DoNotOptimize(model.Seconds(k, false));
        }
        if (kind == Kind::Diagonal || kind == Kind::Both) {
            benchmark::DoNotOptimize(model.Seconds(k, true));
        }
        if (kind == Kind::DiagonalWithMoves) benchmark::DoNotOptimize(model.Plan(k, true));
        seconds[next] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++plans[next];
        next = (next + 1) % mazes.size();
    }
    std::vector<double> means;
    for (size_t i = 0; i < mazes.size(); ++i) {
        if (plans[i] > 0) means.push_back(seconds[i] / plans[i] * 1e6);
    }
    if (!means.empty()) {
        std::sort(means.begin(), means.end());
        const size_t middle = means.size() / 2;
        state.counters["maze_median_us"] =
            means.size() % 2 != 0 ? means[middle] : (means[middle - 1] + means[middle]) / 2;
    }
}

#define FAST_RUN_BENCH(name, which, kind, oneSpeed)          \
    BENCHMARK_CAPTURE(Plan, name, which, kind, oneSpeed) \
        ->Name("FastRun/" #name)                         \
        ->Unit(benchmark::kMicrosecond)

FAST_RUN_BENCH(orthogonal/random32, Mazes::Contest, Kind::Orthogonal, false);
FAST_RUN_BENCH(diagonal/random32, Mazes::Contest, Kind::Diagonal, false);
FAST_RUN_BENCH(both/random32, Mazes::Contest, Kind::Both, false);
FAST_RUN_BENCH(diagonalWithMoves/random32, Mazes::Contest, Kind::DiagonalWithMoves, false);
FAST_RUN_BENCH(diagonal/open32, Mazes::Open, Kind::Diagonal, false);
FAST_RUN_BENCH(diagonal/random32/oneSpeed, Mazes::Contest, Kind::Diagonal, true);
FAST_RUN_BENCH(diagonal/open32/oneSpeed, Mazes::Open, Kind::Diagonal, true);

}  // namespace
}  // namespace varnok
