#pragma once
// varnok-run --trace: writes each run's lines to the trace file as the run goes, numbering the
// runs in output order, so that memory stays bounded however long a mouse program runs.

#include <cstdint>
#include <string>

#include "files/FileSaver.h"
#include "program/MouseRun.h"
#include "program/MouseTracedCommand.h"
#include "run/RunHistory.h"

namespace varnok {

class RunTraceWriter {
public:
    // Writes to saver, which must be open and outlive the writer.
    explicit RunTraceWriter(FileSaver& saver) : saver_(saver) {}

    // A built-in run, whole: its history is as small as its maze.
    void BuiltInRun(const RunHistory& history);

    // A mouse program's run: its start, then each command as it is executed, then its end.
    void MouseStart(const std::string& file, const std::string& mouse, int32_t width,
                    int32_t height);
    MouseCommandSink MouseCommands();
    void MouseEnd(const std::string& file, const std::string& mouse, const MouseRunReport& report);

private:
    FileSaver& saver_;
    int run_ = 0;        // the number of the run being written or next
    int64_t step_ = 0;  // commands written of the mouse run under way
};

}  // namespace varnok
