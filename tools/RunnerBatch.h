#pragma once
// What varnok-run prints for one maze: the built-in runs the options ask for and the mouse
// program's run, as text ready to print, so that mazes can run on several threads and still
// print in order.

#include <memory>
#include <string>
#include <vector>

#include "RunnerOptions.h"
#include "run/HeadlessRun.h"

namespace varnok {

struct InputOutput {
    std::string out;  // lines for standard output
    std::string err;  // lines for standard error, printed after out
    int status = 0;   // 1 when something went wrong with this maze
    // With --trace, one entry per run printed, in order: its history, or null for a mouse
    // program's run (which records none).
    std::vector<std::shared_ptr<const RunHistory>> histories;
};

// The header row when the options ask for CSV, else nothing; without a line end.
std::string RunnerCsvHeader(const RunnerOptions& options);

// Every run of the options on one maze, named name in the output.
InputOutput RunInput(const RunnerOptions& options, const std::string& name,
                     const HeadlessRunSetup& setup);

}  // namespace varnok
