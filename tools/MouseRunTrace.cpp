#include "MouseRunTrace.h"

#include "MouseRunLines.h"
#include "RunReport.h"

namespace varnok {

namespace {

std::string RunHead(int run) {
    return R"({"kind":"run","run":)" + std::to_string(run);
}

}  // namespace

std::string MouseTraceStartLine(int run, const std::string& file, const std::string& mouse,
                                int32_t width, int32_t height) {
    return RunHead(run) + R"(,"event":"start","file":)" + JsonString(file) + R"(,"mouse":)" +
           JsonString(mouse) + R"(,"width":)" + std::to_string(width) + R"(,"height":)" +
           std::to_string(height) + "}\n";
}

std::string MouseTraceCommandLine(int run, int64_t step, const MouseTracedCommand& c) {
    return R"({"kind":"command","run":)" + std::to_string(run) + R"(,"step":)" +
           std::to_string(step) + R"(,"command":)" + JsonString(c.command) + R"(,"answer":)" +
           (c.answer ? JsonString(*c.answer) : std::string("null")) + R"(,"x":)" +
           std::to_string(c.position.x) + R"(,"y":)" + std::to_string(c.position.y) +
           R"(,"heading":")" + MouseHeadingName(c.heading) + R"(","cell":[)" +
           std::to_string(CellX(c.cell)) + ',' + std::to_string(CellY(c.cell)) +
           R"(],"visited":)" + (c.visitedNew ? "true" : "false") + "}\n";
}

std::string MouseTraceEndLine(int run, const std::string& file, const std::string& mouse,
                              const MouseRunReport& report) {
    // The figures exactly as the run's JSON line gives them.
    const std::string figures = MouseJsonLine(file, mouse, report);
    return RunHead(run) + R"(,"event":"end",)" + figures.substr(1) + '\n';
}

}  // namespace varnok
