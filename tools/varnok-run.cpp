// varnok-run: the search run of the application, without a window, over maze files and random
// mazes.

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "CheckReport.h"
#include "RunReport.h"
#include "RunnerOptions.h"
#include "core/GoalSelection.h"
#include "core/RandomMaze.h"
#include "core/TAdachForm.h"
#include "files/MazeFile.h"
#include "run/ComparisonCsv.h"
#include "run/HeadlessRun.h"
#include "run/StrategyComparison.h"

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
        return setup;
    }
    auto read = ReadMazeFile(input.path);
    if (auto* error = std::get_if<MazeFileError>(&read)) return std::move(error->message);
    const MazeFileData& file = std::get<MazeFileData>(read);
    setup.maze = file.maze;
    setup.fileKind = file.fileKind;
    // An archive drawing or a classic binary knows its size and goals: they stand in for the
    // defaults, never for what the command line gives.
    if (file.isImported()) {
        if (!options.sizeGiven && file.width > 0) {
            setup.width = file.width;
            setup.height = file.height;
        }
        if (!options.goalsGiven && !file.goals.empty()) {
            setup.goals = SelectGoalCells(file.goals, file.maze, setup.width, setup.height).AsFour();
        }
        for (const int32_t goal : setup.goals) {
            if (CellX(goal) >= setup.width || CellY(goal) >= setup.height) {
                return input.path + ": goal " + std::to_string(CellX(goal)) + "," +
                       std::to_string(CellY(goal)) + " lies outside its " +
                       std::to_string(setup.width) + "x" + std::to_string(setup.height) +
                       " maze; give --goal";
            }
        }
    }
    return setup;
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
    if (options.check) {
        const int checked = RunContestCheck(
            options, [&options](const RunnerInput& input) { return LoadInput(options, input); },
            std::cout, std::cerr);
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "varnok-run: could not write the results\n";
            return 1;
        }
        return checked;
    }

    std::vector<StrategyCombination> combinations{{options.algorithm, options.strategy}};
    if (options.all) combinations.assign(kComparisonOrder.begin(), kComparisonOrder.end());

    if (options.csv) std::cout << ComparisonCsvHeader() << '\n';
    const auto search = std::make_unique<TAdachForm>();
    int status = 0;
    for (const RunnerInput& input : options.inputs) {
        const std::string name = input.Name();
        const auto loaded = LoadInput(options, input);
        if (const auto* error = std::get_if<std::string>(&loaded)) {
            std::cout.flush();
            std::cerr << "varnok-run: " << *error << '\n';
            status = 1;
            continue;
        }
        const HeadlessRunSetup& setup = std::get<HeadlessRunSetup>(loaded);
        for (const auto& [algorithm, strategy] : combinations) {
            const ComparisonRow row = CompareOne(setup, algorithm, strategy, *search);
            const RunOutcome& outcome = row.outcome;
            if (outcome.kind == RunOutcomeKind::NotStarted ||
                outcome.kind == RunOutcomeKind::Stopped) {
                // Nothing stops a headless run; this would be a fault of the driver.
                std::cerr << "varnok-run: " << name << ": the run did not complete\n";
                status = 1;
                continue;
            }
            if (options.csv) {
                std::cout << ComparisonCsvRow(name, row) << '\n';
            } else if (options.json) {
                std::cout << RunJsonLine(name, algorithm, strategy, outcome, row.proven,
                                         options.stepMap ? &search->StepMap : nullptr)
                          << '\n';
            } else {
                std::cout << RunTextLine(name, algorithm, strategy, outcome) << '\n';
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
