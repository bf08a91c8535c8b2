// varnok-run: the search run of the application, or a mouse program, without a window, over
// maze files and random mazes.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "CheckReport.h"
#include "OrderedJobs.h"
#include "RunTraceWriter.h"
#include "RunnerBatch.h"
#include "RunnerCsvMerge.h"
#include "RunnerOptions.h"
#include "tools/EnglishTexts.h"
#include "core/GoalSelection.h"
#include "core/RandomMaze.h"
#include "core/UiText.h"
#include "files/FileSaver.h"
#include "files/MazeFile.h"
#include "program/MazeRunSetup.h"
#include "run/HeadlessRun.h"

namespace {

using namespace varnok;

// The maze window and settings of the runs on one input, or the message why it cannot be read.
std::variant<HeadlessRunSetup, std::string> LoadInput(const RunnerOptions& options,
                                                      const RunnerInput& input) {
    HeadlessRunSetup setup;
    setup.caption = input.Name();
    setup.width = options.width;
    setup.height = options.height;
    setup.goals = options.goals;
    setup.showStepMap = options.stepMap;
    if (input.random) {
        const RandomMaze maze = GenerateRandomMaze(options.width, options.height, input.seed);
        setup.maze = maze.maze;
        if (!options.goalsGiven) setup.goals = maze.goals.AsFour();
        setup.goalArea =
            GoalCellsToJudge(maze.goalArea, setup.goals, setup.maze, setup.width, setup.height);
        return setup;
    }
    RunSetupDefaults defaults;
    defaults.width = options.width;
    defaults.height = options.height;
    defaults.goals = options.goals;
    defaults.sizeGiven = options.sizeGiven;
    defaults.goalsGiven = options.goalsGiven;
    defaults.showStepMap = options.stepMap;
    return LoadMazeRunSetup(input.path, defaults);
}

// Standard output failed (a full disk, a closed pipe): the results are not all there.
void SayResultsNotWritten() {
    std::cerr << "varnok-run: "
              << UiText("VarnokRun", "結果を書き出せませんでした (標準出力に書けません)") << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = ParseRunnerOptions(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "varnok-run: " << *error << "\n\n" << RunnerUsage();
        return 2;
    }
    RunnerOptions options = std::get<RunnerOptions>(parsed);
    if (options.help) {
        std::cout << RunnerUsage();
        return 0;
    }
    if (options.english) UseEnglishTexts();
    if (options.merge) {
        std::vector<std::string> paths;
        for (const RunnerInput& input : options.inputs) paths.push_back(input.path);
        const int merged = MergeRunnerCsvFiles(paths, std::cout, std::cerr);
        std::cout.flush();
        if (merged == 0 && !std::cout) {
            SayResultsNotWritten();
            return 1;
        }
        return merged;
    }
    if (options.shard) options.inputs = ShardInputs(std::move(options.inputs), *options.shard);
    if (options.check) {
        const int checked = RunContestCheck(
            options, [&options](const RunnerInput& input) { return LoadInput(options, input); },
            std::cout, std::cerr);
        std::cout.flush();
        if (!std::cout) {
            SayResultsNotWritten();
            return 1;
        }
        return checked;
    }

    // The trace is written as the runs go, so the mazes then run one after another in output
    // order; a regular file is only put in place at the end, so a failed invocation never leaves
    // half a trace there. One that cannot be written is reported after the results.
    FileSaver traceFile;
    std::optional<std::string> traceError;
    std::optional<RunTraceWriter> trace;
    if (!options.trace.empty()) {
        traceError = traceFile.Open(options.trace);
        if (!traceError) trace.emplace(traceFile);
    }
    unsigned jobs = options.jobs != 0 ? options.jobs : DefaultJobCount();
    if (trace) jobs = 1;

    if (options.csv) std::cout << RunnerCsvHeader(options) << '\n';
    int status = 0;
    RunOrdered<InputOutput>(
        options.inputs.size(), jobs,
        [&](size_t i) {
            const RunnerInput& input = options.inputs[i];
            const auto loaded = LoadInput(options, input);
            if (const auto* error = std::get_if<std::string>(&loaded)) {
                return InputOutput{{}, "varnok-run: " + *error + "\n", kExitFailed};
            }
            return RunInput(options, input.Name(), std::get<HeadlessRunSetup>(loaded),
                            trace ? &*trace : nullptr);
        },
        [&](size_t, const InputOutput& output) {
            std::cout << output.out;
            if (!output.err.empty()) {
                std::cout.flush();
                std::cerr << output.err;
            }
            status = WorseStatus(status, output.status);
        });
    if (trace) traceError = traceFile.Finish();
    if (traceError) {
        std::cout.flush();
        std::cerr << "varnok-run: " << options.trace << ": " << *traceError << '\n';
        status = WorseStatus(status, kExitFailed);
    }
    std::cout.flush();
    if (!std::cout) {
        SayResultsNotWritten();
        return 1;
    }
    return status;
}
