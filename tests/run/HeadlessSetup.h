#pragma once
// Helpers shared by the run tests: a headless run's setup for a scenario maze, and whether a
// process a mouse program started is gone.

#include <signal.h>
#include <sys/types.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "run/HeadlessRun.h"
#include "testsupport/Scenarios.h"

namespace varnok::testing {

// The maze window and maze settings of a run on maze with these goals.
inline HeadlessRunSetup SetupFor(const scenarios::TrueMaze& maze,
                                 const std::array<int32_t, 4>& goals) {
    HeadlessRunSetup setup;
    setup.maze = maze.walls;
    setup.width = maze.width;
    setup.height = maze.height;
    setup.goals = goals;
    return setup;
}

// Dead, or a zombie left for a parent that is not ours to reap.
inline bool ProcessGone(pid_t pid) {
    if (::kill(pid, 0) != 0) return errno == ESRCH;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), {});
    const size_t close = text.rfind(") ");
    return close != std::string::npos && close + 2 < text.size() &&
           (text[close + 2] == 'Z' || text[close + 2] == 'X');
}

// No trace left at all, not even a zombie: what a child subreaper must leave of a descendant
// that was re-parented to it and ended.
inline bool ProcessLeftNoTrace(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace varnok::testing
