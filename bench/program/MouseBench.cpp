// Mouse programs driven headless, as varnok-run --mouse drives them: the protocol's round trip,
// and a whole run of the test flood-fill mouse on a 32 x 32 random maze of the run benchmark.
//
// Mouse/history/N: the example flood-fill mouse (which declares walls, colours and a distance
// text in every cell) run headless on that maze, N=0 as it is, N=1 recording its history; the
// difference is what recording costs (goal: under 10 % of the run). Mouse/historyRecording
// times the recorder alone over the same commands: the protocol executing them with and without
// recording, without the process.

#include <benchmark/benchmark.h>

#include <string>

#include "program/MouseCommandLine.h"
#include "program/MouseRun.h"
#include "program/MouseRunHistory.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

HeadlessRunSetup RandomSetup() {
    HeadlessRunSetup setup;
    setup.maze = scenarios::RandomPerfect(32, 32, 1).walls;
    setup.goals = {CellIndex(15, 15), CellIndex(15, 16), CellIndex(16, 15), CellIndex(16, 16)};
    return setup;
}

// A mouse asking wallFront in a loop and waiting for each answer; items = round trips (the
// start of the process is included, about a millisecond in a second of work).
void WallFrontRoundTrips(benchmark::State& state) {
    const int64_t trips = state.range(0);
    const HeadlessRunSetup setup = RandomSetup();
    MouseProgram program;
    program.commandLine = JoinCommandLine({WALLFRONT_MOUSE, std::to_string(trips)});
    for (auto _ : state) {
        const MouseRunReport report = RunMouseHeadless(setup, program, MouseLimits{});
        if (report.endedBy != MouseRunEnd::Exit || report.stats.commands != trips) {
            state.SkipWithError(("the mouse did not finish: " + report.ending).c_str());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * trips);
}
BENCHMARK(WallFrontRoundTrips)
    ->Name("Mouse/wallFrontRoundTrips")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Search to the centre, back to the start and a fast run: the whole run, process included.
void FloodFillRun(benchmark::State& state) {
    const HeadlessRunSetup setup = RandomSetup();
    MouseProgram program;
    program.commandLine = JoinCommandLine({FLOODFILL_MOUSE});
    int64_t commands = 0;
    for (auto _ : state) {
        const MouseRunReport report = RunMouseHeadless(setup, program, MouseLimits{});
        if (report.endedBy != MouseRunEnd::Exit || !report.stats.GoalReached()) {
            state.SkipWithError(("the mouse did not reach the goal: " + report.ending).c_str());
            return;
        }
        commands = report.stats.commands;
        state.counters["cells"] = static_cast<double>(report.stats.totalHalfSteps / 2);
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(FloodFillRun)
    ->Name("Mouse/floodFill/random32")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void HistoryRun(benchmark::State& state) {
    const HeadlessRunSetup setup = RandomSetup();
    MouseProgram program;
    program.commandLine = JoinCommandLine({FLOODFILL_EXAMPLE});
    const bool record = state.range(0) != 0;
    int64_t commands = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        MouseRunHistory history;
        const MouseRunReport report =
            RunMouseHeadless(setup, program, MouseLimits{}, nullptr, record ? &history : nullptr);
        if (report.endedBy != MouseRunEnd::Exit || !report.stats.GoalReached()) {
            state.SkipWithError(("the mouse did not reach the goal: " + report.ending).c_str());
            return;
        }
        commands = report.stats.commands;
        bytes = history.Bytes();
    }
    state.counters["commands"] = static_cast<double>(commands);
    if (record) state.counters["history-bytes"] = static_cast<double>(bytes);
}
BENCHMARK(HistoryRun)
    ->Name("Mouse/history")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

void HistoryRecording(benchmark::State& state) {
    const HeadlessRunSetup setup = RandomSetup();
    MouseProgram program;
    program.commandLine = JoinCommandLine({FLOODFILL_EXAMPLE});
    std::vector<MouseTracedCommand> trace;
    RunMouseHeadless(setup, program, MouseLimits{},
                     [&trace](const MouseTracedCommand& command) { trace.push_back(command); });
    const bool record = state.range(0) != 0;
    const MouseMaze maze = MouseMazeOf(setup);
    for (auto _ : state) {
        MouseProtocol protocol(maze);
        MouseRunHistory history;
        if (record) history.Begin(setup.maze, protocol);
        for (const MouseTracedCommand& command : trace) {
            const MouseReply reply = protocol.Execute(command.command, setup.maze);
            if (record) history.Add(command.command, reply, protocol, 0);
            benchmark::DoNotOptimize(protocol.TakeLog());
        }
        benchmark::DoNotOptimize(history.StepCount());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(trace.size()));
}
BENCHMARK(HistoryRecording)
    ->Name("Mouse/historyRecording")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnok
