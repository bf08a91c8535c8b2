#pragma once
// The trace of a mouse program's run as JSON lines for users' own analysis: a line when it
// starts, one per command, a line when it ends.

#include <cstdint>
#include <string>
#include <vector>

#include "program/MouseRun.h"
#include "program/MouseTracedCommand.h"

namespace varnok {

struct MouseRunTrace {
    std::string file;
    std::string mouse;
    int32_t width = 0;
    int32_t height = 0;
    MouseRunReport report;
    std::vector<MouseTracedCommand> commands;
};

// Every line of the run numbered run, each ending in a line feed:
//   {"kind":"run","run":…,"event":"start","file":…,"mouse":…,"width":…,"height":…}
//   {"kind":"command","run":…,"step":…,"command":…,"answer":…,"x":…,"y":…,"heading":…,
//    "cell":[cx,cy],"visited":…}  per command, step from 1, answer null without one
//   {"kind":"run","run":…,"event":"end", then the keys of MouseJsonLine}
std::string MouseTraceLines(const MouseRunTrace& trace, int run);

}  // namespace varnok
