#pragma once
// What varnok-run prints for one maze: the built-in runs the options ask for and the mouse
// program's run, as text ready to print, so that mazes can run on several threads and still
// print in order.

#include <string>

#include "RunTraceWriter.h"
#include "RunnerOptions.h"
#include "run/HeadlessRun.h"

namespace varnok {

// Exit statuses of varnok-run beside 0 (2, a usage error, and 3, a rule broken under --check,
// come from elsewhere).
inline constexpr int kExitFailed = 1;  // a file could not be read or a program failed
inline constexpr int kExitLimitReached =
    4;  // a program's run was ended by --timeout or --max-moves

// The status that tells more of two: a failure before a limit reached before success.
int WorseStatus(int a, int b);

struct InputOutput {
    std::string out;  // lines for standard output
    std::string err;  // lines for standard error, printed after out
    int status = 0;   // kExitFailed, kExitLimitReached or 0 for this maze
};

// The header row when the options ask for CSV, else nothing; without a line end.
std::string RunnerCsvHeader(const RunnerOptions& options);

// Every run of the options on one maze, named name in the output; with trace, each run's trace
// is written there as it runs (the mazes must then run one after another, in output order).
InputOutput RunInput(const RunnerOptions& options, const std::string& name,
                     const HeadlessRunSetup& setup, RunTraceWriter* trace);

}  // namespace varnok
