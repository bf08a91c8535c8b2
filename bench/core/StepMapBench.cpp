// BuildStepMap on three 32 x 32 mazes, in three forms: the fast form the engine uses, the literal
// level-by-level scan it is checked against, and a plain breadth-first search over the same walls
// as the practical floor. All searches start at cell 0 heading North under the fewest-cells
// strategy (TurnCost 0), with the four centre cells as targets (the far end for the serpentine).

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "core/TAdachForm.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

struct Setup {
    scenarios::TrueMaze maze;
    std::vector<int> targets;
};

Setup MakeSetup(int which) {
    const std::vector<int> centre = {CellIndex(15, 15), CellIndex(15, 16), CellIndex(16, 15),
                                     CellIndex(16, 16)};
    switch (which) {
        case 0: return {scenarios::OpenMaze(32, 32), centre};
        case 1: return {scenarios::Serpentine(), {CellIndex(31, 0)}};
        default: return {scenarios::RandomPerfect(32, 32, 42), centre};
    }
}

TAdachForm StateFor(const Setup& setup, StepMapForm form) {
    TAdachForm s;
    s.MazeWidth = setup.maze.width;
    s.MazeHeight = setup.maze.height;
    s.KnownMap = setup.maze.walls;
    s.TurnCost = 0;
    s.stepMapForm = form;
    for (const int target : setup.targets) s.TargetMap[target] = 255;
    return s;
}

void StepMap(benchmark::State& state, int maze, StepMapForm form) {
    const Setup setup = MakeSetup(maze);
    TAdachForm s = StateFor(setup, form);
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.BuildStepMap(0, North, 0));
        benchmark::ClobberMemory();
    }
}

// Unit-cost breadth-first search with the same two-sided wall test and target test, writing a
// distance per cell: what any step map must at least do.
void BreadthFirst(benchmark::State& state, int maze) {
    const Setup setup = MakeSetup(maze);
    TAdachForm s = StateFor(setup, StepMapForm::Fast);
    std::array<int32_t, kCellCount> distance{};
    std::array<int16_t, kCellCount> queue{};
    for (auto _ : state) {
        ApplyBoundaryWalls(s.KnownMap, s.MazeWidth, s.MazeHeight);
        distance.fill(4095);
        int head = 0;
        int tail = 0;
        distance[0] = 0;
        queue[tail++] = 0;
        int found = -1;
        while (head < tail) {
            const int m = queue[head++];
            if (s.TargetMap[m] != 0) {
                found = m;
                break;
            }
            for (const uint8_t h : {West, North, East, South}) {
                if ((s.KnownMap[m] & h) != 0) continue;
                const int n = m + StepDelta(h);
                if ((s.KnownMap[n] & Reversed(h)) != 0 || distance[n] != 4095) continue;
                distance[n] = distance[m] + 1;
                queue[tail++] = static_cast<int16_t>(n);
            }
        }
        benchmark::DoNotOptimize(found);
        benchmark::ClobberMemory();
    }
}

constexpr const char* kMazes[] = {"open", "serpentine", "random"};

const bool kRegistered = [] {
    for (int maze = 0; maze < 3; ++maze) {
        const std::string prefix = std::string("BuildStepMap/") + kMazes[maze];
        benchmark::RegisterBenchmark((prefix + "/fast").c_str(), StepMap, maze, StepMapForm::Fast);
        benchmark::RegisterBenchmark((prefix + "/literal").c_str(), StepMap, maze,
                                     StepMapForm::Literal);
        benchmark::RegisterBenchmark((prefix + "/bfs").c_str(), BreadthFirst, maze);
    }
    return true;
}();

}  // namespace
}  // namespace varnok
