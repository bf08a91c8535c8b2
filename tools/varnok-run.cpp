// varnok-run: the search run of the application, without a window, over maze files.

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "RunReport.h"
#include "RunnerOptions.h"
#include "core/TAdachForm.h"
#include "files/MazeFile.h"
#include "run/HeadlessHost.h"
#include "run/RunDriver.h"

namespace {

using namespace varnok;

// One run as the application makes it at speed 10 with no other input: the maze open as the
// only, active window, then Run.
RunOutcome RunOnce(const RunnerOptions& options, const std::string& path, const MazeFileData& file,
                   int32_t algorithm, int32_t strategy, TAdachForm& search) {
    search = TAdachForm();
    search.MazeWidth = options.width;
    search.MazeHeight = options.height;
    search.Goal1 = options.goals[0];
    search.Goal2 = options.goals[1];
    search.Goal3 = options.goals[2];
    search.Goal4 = options.goals[3];

    RunState state;
    state.SearchAlgorithm = algorithm;
    state.RunStrategy = strategy;
    state.RunSpeed = 10;
    state.ShowStepMap = options.stepMap ? 1 : 0;
    HeadlessHost host(state);
    MazeDocument& document = host.AddDocument();
    document.Maze = file.maze;
    document.FileKind = file.fileKind;
    document.SetCaption(path);
    state.ActiveMaze = document.Ref();
    return RunExecute(state, search, host);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = ParseRunnerOptions(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "varnok-run: " << *error << "\n\n" << RunnerUsage();
        return 2;
    }
    const RunnerOptions& options = std::get<RunnerOptions>(parsed);
    if (options.help) {
        std::cout << RunnerUsage();
        return 0;
    }

    std::vector<std::pair<int32_t, int32_t>> combinations;
    if (options.all) {
        for (int32_t algorithm = 0; algorithm <= 3; ++algorithm) {
            for (int32_t strategy = -1; strategy <= 5; ++strategy) {
                combinations.emplace_back(algorithm, strategy);
            }
        }
    } else {
        combinations.emplace_back(options.algorithm, options.strategy);
    }

    const auto search = std::make_unique<TAdachForm>();
    int status = 0;
    for (const std::string& path : options.files) {
        const auto read = ReadMazeFile(path);
        if (const auto* error = std::get_if<MazeFileError>(&read)) {
            std::cout.flush();
            std::cerr << "varnok-run: " << error->message << '\n';
            status = 1;
            continue;
        }
        const MazeFileData& file = std::get<MazeFileData>(read);
        for (const auto& [algorithm, strategy] : combinations) {
            const RunOutcome outcome = RunOnce(options, path, file, algorithm, strategy, *search);
            if (outcome.kind == RunOutcomeKind::NotStarted ||
                outcome.kind == RunOutcomeKind::Stopped) {
                // Nothing stops a headless run; this would be a fault of the driver.
                std::cerr << "varnok-run: " << path << ": the run did not complete\n";
                status = 1;
                continue;
            }
            if (options.json) {
                std::cout << RunJsonLine(path, algorithm, strategy, outcome,
                                         options.stepMap ? &search->StepMap : nullptr)
                          << '\n';
            } else {
                std::cout << RunTextLine(path, algorithm, strategy, outcome) << '\n';
            }
        }
    }
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "varnok-run: could not write the results\n";
        return 1;
    }
    return status;
}
