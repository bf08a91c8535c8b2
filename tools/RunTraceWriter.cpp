#include "RunTraceWriter.h"

#include "MouseRunTrace.h"
#include "RunTrace.h"

namespace varnok {

void RunTraceWriter::BuiltInRun(const RunHistory& history) {
    saver_.Write(TraceLines(history, run_++));
}

void RunTraceWriter::MouseStart(const std::string& file, const std::string& mouse, int32_t width,
                                int32_t height) {
    step_ = 0;
    saver_.Write(MouseTraceStartLine(run_, file, mouse, width, height));
}

MouseCommandSink RunTraceWriter::MouseCommands() {
    return [this](const MouseTracedCommand& command) {
        saver_.Write(MouseTraceCommandLine(run_, ++step_, command));
    };
}

void RunTraceWriter::MouseEnd(const std::string& file, const std::string& mouse,
                              const MouseRunReport& report) {
    saver_.Write(MouseTraceEndLine(run_++, file, mouse, report));
}

}  // namespace varnok
