#pragma once
// The trace of a mouse program's run as JSON lines for users' own analysis: a line when it
// starts, one per command, a line when it ends. Each is made as the run goes, so that a run of
// millions of commands is written out rather than held.

#include <cstdint>
#include <string>

#include "program/MouseRun.h"
#include "program/MouseTracedCommand.h"

namespace varnok {

// {"kind":"run","run":…,"event":"start","file":…,"mouse":…,"width":…,"height":…}
std::string MouseTraceStartLine(int run, const std::string& file, const std::string& mouse,
                                int32_t width, int32_t height);

// {"kind":"command","run":…,"step":…,"command":…,"answer":…,"x":…,"y":…,"heading":…,
//  "cell":[cx,cy],"visited":…}, step from 1, answer null without one
std::string MouseTraceCommandLine(int run, int64_t step, const MouseTracedCommand& command);

// {"kind":"run","run":…,"event":"end", then the keys of MouseJsonLine}
std::string MouseTraceEndLine(int run, const std::string& file, const std::string& mouse,
                              const MouseRunReport& report);

}  // namespace varnok
