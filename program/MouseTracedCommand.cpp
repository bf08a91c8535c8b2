/*
 * Builds the trace record of an executed command from the protocol's state after it, and names
 * headings for printing.
 */
#include "MouseTracedCommand.h"

#include <array>
#include <limits>

namespace varnok {

MouseTracedCommand TraceCommand(std::string_view line, const MouseReply& reply,
                                const MouseProtocol& protocol, int64_t cellsVisitedBefore) {
    MouseTracedCommand traced;
    // No length cap, unlike the 40-character excerpt in the session log.
    traced.command = Printable(TrimmedLine(line), std::numeric_limits<size_t>::max());
    traced.answer = reply.answer;
    traced.position = protocol.Position();
    traced.heading = protocol.Heading();
    traced.cell = protocol.Cell();
    // Compares the protocol's cellsVisited figure with its value before the command, so only a
    // cell not visited before sets the flag.
    traced.visitedNew = protocol.Stats().cellsVisited > cellsVisitedBefore;
    return traced;
}

const char* MouseHeadingName(MouseHeading heading) {
    static constexpr std::array<const char*, 8> kNames{"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    // Indexed by the enum's value, so the names follow its order starting at N.
    return kNames[static_cast<size_t>(heading)];
}

}  // namespace varnok
