/*
 * Runs a mouse program's build command and reports whether it succeeded, with the tail of its
 * output. The command line is split first, and an empty one means there is nothing to build and
 * counts as success. Otherwise a MouseProcess starts in Build mode in the program folder, and a
 * loop polls its output and exit descriptors until the process exits or the deadline passes,
 * reading output a few chunks at a time. What is left in the pipe is then drained, the process is
 * killed, and its exit or the timeout becomes the report's message.
 */
#include <poll.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <variant>
#include <vector>

#include "MouseCommandLine.h"
#include "MouseRun.h"
#include "core/UiText.h"

namespace varnok {

namespace {

// Output is capped at this size, but the buffer may grow to twice the cap before it is trimmed, so
// trimming does not happen on every chunk.
constexpr size_t kMaxBuildOutput = size_t{1} << 20;

}  // namespace

MouseBuildReport RunMouseBuild(const MouseProgram& program, double timeoutSeconds) {
    MouseBuildReport report;
    auto split = SplitCommandLine(program.buildCommandLine);
    if (const auto* error = std::get_if<std::string>(&split)) {
        report.message =
            FillText(UiText("MouseBuild", "ビルドのコマンドラインを分けられません: %1"), {*error});
        return report;
    }
    const auto& argv = std::get<std::vector<std::string>>(split);
    if (argv.empty()) {
        report.ok = true;
        return report;
    }
    MouseProcess process;
    if (auto failure = process.Start(argv, program.folder, MouseProcess::Mode::Build)) {
        report.message = *failure;
        return report;
    }
    report.ran = true;

    using Clock = std::chrono::steady_clock;
    // The timeout is capped at 1e7 seconds, so an infinite or huge value still converts to a
    // finite clock duration.
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(std::min(timeoutSeconds, 1.0e7)));
    std::vector<char> buffer(64 * 1024);
    const auto keep = [&](size_t bytes) {
        report.output.append(buffer.data(), bytes);
        // The trim keeps the last kMaxBuildOutput bytes, the end of the build's output.
        if (report.output.size() > 2 * kMaxBuildOutput) {
            report.output.erase(0, report.output.size() - kMaxBuildOutput);
        }
    };
    bool timedOut = false;
    for (;;) {
        if (process.CheckExit()) break;
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) {
            timedOut = true;
            break;
        }
        pollfd fds[2]{};
        nfds_t count = 0;
        if (process.OutputFd() >= 0) fds[count++] = pollfd{process.OutputFd(), POLLIN, 0};
        if (process.ExitFd() >= 0) fds[count++] = pollfd{process.ExitFd(), POLLIN, 0};
        // The remaining time is rounded up to whole milliseconds, so 0.4 ms left waits 1 ms rather
        // than 0, and it is capped at 2^30 to fit poll's int.
        int timeout = static_cast<int>(
            std::min<int64_t>(std::chrono::ceil<std::chrono::milliseconds>(left).count(), 1 << 30));
        // Without an exit descriptor, nothing wakes poll when the process ends, so it waits at
        // most 20 ms before CheckExit runs again.
        if (process.ExitFd() < 0) timeout = std::min(timeout, 20);
        // An interrupted poll simply loops again; any other poll error leaves the loop, and the
        // report then rests on what Kill returns.
        if (::poll(fds, count, timeout) < 0 && errno != EINTR) break;
        size_t bytes = 0;
        // A few chunks at a time, so that an endless output cannot hold off the time limit.
        for (int chunk = 0; chunk < 16 && process.ReadOutput(buffer, bytes) == PipeRead::Data;
             ++chunk) {
            keep(bytes);
        }
    }
    // What is left in the pipe, without waiting for a descendant that may hold it open.
    size_t bytes = 0;
    // The drain stops after about kMaxBuildOutput bytes or when no data is ready, so a pipe that
    // never closes does not block here.
    for (size_t drained = 0;
         drained < kMaxBuildOutput && process.ReadOutput(buffer, bytes) == PipeRead::Data;
         drained += bytes) {
        keep(bytes);
    }
    // The final trim leaves exactly the last kMaxBuildOutput bytes.
    if (report.output.size() > kMaxBuildOutput) {
        report.output.erase(0, report.output.size() - kMaxBuildOutput);
    }
    const std::optional<ProcessExit> exit = process.Kill();
    if (timedOut) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", timeoutSeconds);
        report.message =
            FillText(UiText("MouseBuild", "ビルドが %1 秒を超えたので止めました"), {seconds});
    } else if (!exit || !exit->Success()) {
        // An exit that was seen is described in the message; without one, only a general failure
        // is reported.
        report.message = exit ? FillText(UiText("MouseBuild", "ビルドは%1"), {exit->Describe()})
                              : UiText("MouseBuild", "ビルドに失敗しました");
    } else {
        report.ok = true;
    }
    return report;
}

}  // namespace varnok
