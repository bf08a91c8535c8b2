// Replaying a recorded run (part of varnok-ui-bench, which makes the application object):
//
// ReplayRedraw: both windows of a whole 32 x 32 run redrawn at one timeline position (the info
// window as after that step and the true maze with the mouse), positions spread over the run.
// The goal is one frame of a 60 Hz display, 16 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/TAdachForm.h"
#include "run/HeadlessRun.h"
#include "testsupport/Scenarios.h"
#include "ui/Canvas.h"
#include "ui/MazeDrawing.h"
#include "ui/ReplayDrawing.h"

namespace varnok {
namespace {

// A whole run of algorithm 2, strategy 1 on the random perfect 32 x 32 maze of seed, centre goals.
std::shared_ptr<RunHistory> RecordedRun(uint64_t seed) {
    HeadlessRunSetup setup;
    setup.maze = scenarios::RandomPerfect(32, 32, seed).walls;
    setup.goals = {CellIndex(15, 15), CellIndex(15, 16), CellIndex(16, 15), CellIndex(16, 16)};
    setup.showStepMap = true;
    auto history = std::make_shared<RunHistory>();
    const auto search = std::make_unique<TAdachForm>();
    RunHeadless(setup, 2, 1, *search, RepeatCheck::On, history);
    return history;
}

void ReplayRedraw(benchmark::State& state) {
    const std::shared_ptr<RunHistory> history = RecordedRun(1);
    const int steps = history->StepCount();
    Canvas info(kSurfaceSize, kSurfaceSize);
    Canvas maze(kSurfaceSize, kSurfaceSize);
    int step = 0;
    for (auto _ : state) {
        DrawInfoAt(info, *history, step);
        DrawTrueAt(maze, *history, step);
        benchmark::DoNotOptimize(info.Image().constBits());
        step = (step + 97) % (steps + 1);  // jumps about, as a dragged slider does
    }
    state.counters["steps"] = steps;
    state.counters["rounds"] = static_cast<double>(history->Rounds().size());
    state.counters["history-bytes"] = static_cast<double>(history->Bytes());
}
BENCHMARK(ReplayRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnok
