#include "MouseRunTrace.h"

#include "MouseRunLines.h"
#include "RunReport.h"

namespace varnok {

std::string MouseTraceLines(const MouseRunTrace& trace, int run) {
    const std::string head = R"({"kind":"run","run":)" + std::to_string(run);
    std::string lines = head + R"(,"event":"start","file":)" + JsonString(trace.file) +
                        R"(,"mouse":)" + JsonString(trace.mouse) + R"(,"width":)" +
                        std::to_string(trace.width) + R"(,"height":)" +
                        std::to_string(trace.height) + "}\n";
    const std::string commandHead = R"({"kind":"command","run":)" + std::to_string(run);
    for (size_t i = 0; i < trace.commands.size(); ++i) {
        const MouseTracedCommand& c = trace.commands[i];
        lines += commandHead + R"(,"step":)" + std::to_string(i + 1) + R"(,"command":)" +
                 JsonString(c.command) + R"(,"answer":)" +
                 (c.answer ? JsonString(*c.answer) : std::string("null")) + R"(,"x":)" +
                 std::to_string(c.position.x) + R"(,"y":)" + std::to_string(c.position.y) +
                 R"(,"heading":")" + MouseHeadingName(c.heading) + R"(","cell":[)" +
                 std::to_string(CellX(c.cell)) + ',' + std::to_string(CellY(c.cell)) +
                 R"(],"visited":)" + (c.visitedNew ? "true" : "false") + "}\n";
    }
    // The figures exactly as the run's JSON line gives them.
    const std::string figures = MouseJsonLine(trace.file, trace.mouse, trace.report);
    lines += head + R"(,"event":"end",)" + figures.substr(1) + '\n';
    return lines;
}

}  // namespace varnok
