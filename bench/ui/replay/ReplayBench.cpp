// Replaying a recorded run (part of varnok-ui-bench, which makes the application object):
//
// ReplayRedraw: both windows of a whole 32 x 32 run redrawn at one timeline position (the info
// window as after that step and the true maze with the mouse), positions spread over the run.
// The goal is one frame of a 60 Hz display, 16 ms.
// MouseReplayRedraw: the same for a mouse program's run (the example flood-fill mouse, which
// declares walls, colours and a distance text in every cell) on the 32 x 32 maze: both windows
// at one command, drawn whole at positions spread over the run (/0) or by parts one command after
// the other (/1). Goal: 16 ms.
// RunGif/N: a whole run on a random perfect N x N maze (centre goals) written as an animated GIF,
// both windows side by side, one frame per step; gives the file's size. Goal: under 5 s and 5 MB.

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "core/TAdachForm.h"
#include "program/MouseCommandLine.h"
#include "program/MouseRun.h"
#include "run/HeadlessRun.h"
#include "testsupport/Scenarios.h"
#include "ui/maze/Canvas.h"
#include "ui/maze/MazeDrawing.h"
#include "ui/program/MouseReplay.h"
#include "ui/replay/ReplayDrawing.h"
#include "ui/replay/RunGifExport.h"

namespace varnok {
namespace {

// A whole run of algorithm 2, strategy 1 on the random perfect size x size maze of seed, goals
// on its centre cells.
std::shared_ptr<RunHistory> RecordedRun(uint64_t seed, int size = 32) {
    HeadlessRunSetup setup;
    setup.maze = scenarios::RandomPerfect(size, size, seed).walls;
    setup.width = setup.height = size;
    const int low = (size - 1) / 2;
    const int high = size / 2;
    setup.goals = {CellIndex(low, low), CellIndex(low, high), CellIndex(high, low),
                   CellIndex(high, high)};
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

void MouseReplayRedraw(benchmark::State& state) {
    HeadlessRunSetup setup;
    setup.maze = scenarios::RandomPerfect(32, 32, 1).walls;
    setup.goals = {CellIndex(15, 15), CellIndex(15, 16), CellIndex(16, 15), CellIndex(16, 16)};
    MouseProgram program;
    program.commandLine = JoinCommandLine({FLOODFILL_EXAMPLE});
    auto history = std::make_shared<MouseRunHistory>();
    const MouseRunReport report =
        RunMouseHeadless(setup, program, MouseLimits{}, nullptr, history.get());
    if (report.endedBy != MouseRunEnd::Exit) {
        state.SkipWithError(("the mouse did not finish: " + report.ending).c_str());
        return;
    }
    const MouseReplay replay(history);
    const int steps = replay.StepCount();
    Canvas info(kSurfaceSize, kSurfaceSize);
    Canvas maze(kSurfaceSize, kSurfaceSize);
    // 0: whole pictures at steps all over the run, as a dragged slider jumps; 1: by parts, on
    // from the step before, as the timeline plays (and as it draws when the windows still hold
    // its picture).
    const bool byParts = state.range(0) != 0;
    int step = 0;
    for (auto _ : state) {
        replay.DrawInfoAt(info, step, byParts && step != 0);
        replay.DrawTrueAt(maze, step, byParts && step != 0);
        benchmark::DoNotOptimize(info.Image().constBits());
        step = byParts ? (step + 1) % (steps + 1) : (step + 9973) % (steps + 1);
    }
    state.counters["steps"] = steps;
    state.counters["history-bytes"] = static_cast<double>(history->Bytes());
}
BENCHMARK(MouseReplayRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void RunGif(benchmark::State& state) {
    const std::shared_ptr<RunHistory> history = RecordedRun(1, static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.gif"));
    for (auto _ : state) {
        if (const auto error = WriteRunGif(*history, path, {})) {
            state.SkipWithError(error->toStdString().c_str());
            return;
        }
    }
    state.counters["frames"] = history->StepCount() + 1;
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(RunGif)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace varnok
