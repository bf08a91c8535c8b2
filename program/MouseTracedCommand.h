#pragma once
// What one command of a program did, for a trace of its run. Recorded only when a trace is
// asked for (see MouseSession::RecordCommands); a run without one pays nothing for it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "MouseLattice.h"
#include "MouseProtocol.h"

namespace varnok {

struct MouseTracedCommand {
    std::string command;                // the line without its end blanks, as the log shows it
    std::optional<std::string> answer;  // none for commands without one (unknown ones included)
    LatticePoint position;              // after the command
    MouseHeading heading = MouseHeading::N;
    int32_t cell = 0;         // MouseProtocol::Cell() after the command
    bool visitedNew = false;  // the command visited a cell not visited before
};

// Takes each command's record as the run executes it, so that a long run's trace can be written
// as it goes instead of being held whole.
using MouseCommandSink = std::function<void(const MouseTracedCommand&)>;

// The record of line, just executed by protocol with reply; cellsVisitedBefore is the protocol's
// cellsVisited figure before it.
MouseTracedCommand TraceCommand(std::string_view line, const MouseReply& reply,
                                const MouseProtocol& protocol, int64_t cellsVisitedBefore);

// "N", "NE", "E", "SE", "S", "SW", "W", "NW".
const char* MouseHeadingName(MouseHeading heading);

}  // namespace varnok
