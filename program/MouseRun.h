#pragma once
// A whole run of a mouse program without a window: varnok-run --mouse, the rows of the strategy
// comparison and the benchmarks.
//
// The run ends at the first of: the program exits; with stopAtGoal, the mouse first enters a
// goal cell; maxMoves cells driven (after the command that reaches them); the time limit. Every
// way out ends the program and everything it started (see ProcessTree). The loop waits in
// epoll, never spinning.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MouseMapErrors.h"
#include "MouseProcess.h"
#include "MouseProgram.h"
#include "MouseProtocol.h"
#include "MouseRunHistory.h"
#include "MouseStats.h"
#include "MouseTracedCommand.h"
#include "run/FastRunFigures.h"
#include "run/HeadlessRunSetup.h"

namespace varnok {

struct MouseLimits {
    double timeoutSeconds = 60.0;  // of wall time
    int64_t maxMoves = 100000;     // cells driven
    bool stopAtGoal = false;
    // Set from another thread to end the run early (within about kCancelPollMs).
    const std::atomic<bool>* cancel = nullptr;
};

// How often a run with a cancel flag looks at it while the program is quiet.
inline constexpr int kCancelPollMs = 50;

enum class MouseRunEnd {
    Exit,           // the program exited with status 0
    Goal,           // stopAtGoal and the mouse entered a goal cell
    MaxMoves,       // maxMoves cells driven
    Timeout,        // the time limit passed
    ProgramFailed,  // it could not start, exited with another status or was killed by a signal
    Stopped,        // the caller's cancel flag was set
};

struct MouseRunReport {
    MouseRunEnd endedBy = MouseRunEnd::ProgramFailed;
    MouseStats stats;
    std::optional<ProcessExit> exit;  // nullopt when it never started
    std::string ending;               // how the run ended, as the last log line says it
    std::vector<std::string> log;     // Varnok's log lines (the last of them)
    uint64_t logTotal = 0;            // log lines ever written, those dropped from log included
    std::vector<std::string> errors;  // the program's standard error (its last lines)
    // The time model's figures (MouseTimeFigures.h), for the maze's or the setup's mouse.
    FastRunFigures fastRun;
    std::optional<double> bestRunDriveSeconds;
    // Where its map was wrong at the end; nullopt when it declared no wall.
    std::optional<MouseMapErrors> mapErrors;

    // "goal_reached" when some run reached a goal cell, else "never_reached_goal".
    const char* ResultName() const {
        return stats.GoalReached() ? "goal_reached" : "never_reached_goal";
    }
};

// "exit", "goal", "max_moves", "timeout", "program_failed", "stopped".
const char* MouseRunEndName(MouseRunEnd end);

// The size and goals of a headless setup.
MouseMaze MouseMazeOf(const HeadlessRunSetup& setup);

// Runs program (its build command is not run here) on the setup's maze. With trace, hands it a
// record of every command the run executes, as many as the report's commands figure, as the run
// goes (the time it takes counts against the time limit); with history, records the run there
// (see MouseSession::RecordHistory).
MouseRunReport RunMouseHeadless(const HeadlessRunSetup& setup, const MouseProgram& program,
                                const MouseLimits& limits, MouseCommandSink trace = {},
                                MouseRunHistory* history = nullptr);

struct MouseBuildReport {
    bool ok = false;      // no build command, or it exited with status 0
    bool ran = false;     // there was a build command and it started
    std::string message;  // why it failed; empty when ok
    std::string output;   // its standard output and error together (the last 1 MiB)
};

// Runs the program's build command (split like the command line, no shell) in its folder,
// with standard input from /dev/null, waiting at most timeoutSeconds.
MouseBuildReport RunMouseBuild(const MouseProgram& program, double timeoutSeconds = 600.0);

}  // namespace varnok
