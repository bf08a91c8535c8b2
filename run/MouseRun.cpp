#include "MouseRun.h"

#include <poll.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <variant>

#include "MouseCommandLine.h"
#include "MouseSession.h"

namespace varnok {

namespace {

using Clock = std::chrono::steady_clock;

// Without a pidfd the exit is polled at this interval.
constexpr int kExitPollMs = 20;

std::string SecondsText(double seconds) {
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

Clock::time_point DeadlineAfter(double seconds) {
    // Far enough for any run, near enough not to overflow the clock.
    const double capped = std::min(std::max(seconds, 0.0), 1.0e7);
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(capped));
}

int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return static_cast<int>(std::min<int64_t>(ms, 1 << 30));
}

class HeadlessMouseRun {
public:
    HeadlessMouseRun(const HeadlessRunSetup& setup, const MouseLimits& limits)
        : setup_(setup), limits_(limits), session_(MouseMazeOf(setup)) {}

    MouseRunReport Run(const MouseProgram& program);

private:
    std::optional<MouseRunEnd> ExecuteWaiting();
    MouseRunReport Finish(MouseRunEnd end, std::string ending);

    const HeadlessRunSetup& setup_;
    const MouseLimits& limits_;
    MouseSession session_;
};

MouseRunReport HeadlessMouseRun::Run(const MouseProgram& program) {
    if (auto failure = session_.Start(program)) {
        MouseRunReport report;
        report.endedBy = MouseRunEnd::ProgramFailed;
        report.ending = *failure;
        report.stats = session_.Protocol().Stats();
        for (const std::string& line : session_.Log().Lines()) report.log.push_back(line);
        return report;
    }
    const Clock::time_point deadline = DeadlineAfter(limits_.timeoutSeconds);
    MouseProcess& process = session_.Process();
    bool exited = false;
    for (;;) {
        if (const auto end = ExecuteWaiting()) return Finish(*end, {});
        if (exited) {
            // Read on what the program left behind, executing it in between.
            if (!session_.OutputEnded()) {
                session_.ReadCommands();
                continue;
            }
            const ProcessExit status = *process.CheckExit();
            return Finish(status.Success() ? MouseRunEnd::Exit : MouseRunEnd::ProgramFailed,
                          "the program " + status.Describe());
        }
        session_.WriteAnswers();
        if (Clock::now() >= deadline) {
            return Finish(MouseRunEnd::Timeout, "the time limit of " +
                                                    SecondsText(limits_.timeoutSeconds) +
                                                    " s was reached: the program was stopped");
        }

        std::array<pollfd, 4> fds{};
        nfds_t count = 0;
        const auto watch = [&](int fd, short events) -> pollfd* {
            if (fd < 0) return nullptr;
            fds[count] = pollfd{fd, events, 0};
            return &fds[count++];
        };
        const pollfd* output =
            session_.WantsCommands() ? watch(process.OutputFd(), POLLIN) : nullptr;
        const pollfd* errors = watch(process.ErrorFd(), POLLIN);
        const pollfd* input = session_.WantsToWrite() ? watch(process.InputFd(), POLLOUT) : nullptr;
        const pollfd* exit = watch(process.ExitFd(), POLLIN);
        int timeout = MillisecondsUntil(deadline);
        if (exit == nullptr) timeout = std::min(timeout, kExitPollMs);
        const int ready = ::poll(fds.data(), count, timeout);
        if (ready < 0 && errno != EINTR) {
            return Finish(MouseRunEnd::ProgramFailed,
                          std::string("waiting for the program failed: ") + std::strerror(errno));
        }
        if (ready <= 0 && exit != nullptr) continue;
        if (output != nullptr && output->revents != 0) session_.ReadCommands();
        if (errors != nullptr && errors->revents != 0) session_.ReadErrors();
        if (input != nullptr && input->revents != 0) session_.WriteAnswers();
        if ((exit == nullptr || exit->revents != 0) && process.CheckExit()) {
            session_.NoteExit();
            exited = true;
        }
    }
}

std::optional<MouseRunEnd> HeadlessMouseRun::ExecuteWaiting() {
    while (session_.HasCommand()) {
        const MouseReply reply = session_.ExecuteNext(setup_.maze);
        if (limits_.stopAtGoal && reply.firstGoal) return MouseRunEnd::Goal;
        if (session_.Protocol().Stats().totalDistance >= limits_.maxMoves) {
            return MouseRunEnd::MaxMoves;
        }
    }
    return std::nullopt;
}

MouseRunReport HeadlessMouseRun::Finish(MouseRunEnd end, std::string ending) {
    if (end == MouseRunEnd::Goal) {
        ending = "the mouse entered a goal cell: the program was stopped";
    } else if (end == MouseRunEnd::MaxMoves) {
        ending = std::to_string(session_.Protocol().Stats().totalDistance) +
                 " cells driven (the limit is " + std::to_string(limits_.maxMoves) +
                 "): the program was stopped";
    }
    MouseRunReport report;
    report.endedBy = end;
    // What the program wrote to its standard error before it is stopped.
    session_.NoteExit();
    report.exit = session_.Stop();
    session_.AddLog(ending);
    report.ending = std::move(ending);
    report.stats = session_.Protocol().Stats();
    for (const std::string& line : session_.Log().Lines()) report.log.push_back(line);
    for (const std::string& line : session_.Errors().Lines()) report.errors.push_back(line);
    return report;
}

}  // namespace

const char* MouseRunEndName(MouseRunEnd end) {
    switch (end) {
        case MouseRunEnd::Exit:
            return "exit";
        case MouseRunEnd::Goal:
            return "goal";
        case MouseRunEnd::MaxMoves:
            return "max_moves";
        case MouseRunEnd::Timeout:
            return "timeout";
        case MouseRunEnd::ProgramFailed:
            return "program_failed";
    }
    return "program_failed";
}

MouseMaze MouseMazeOf(const HeadlessRunSetup& setup) {
    MouseMaze maze;
    maze.width = setup.width;
    maze.height = setup.height;
    maze.goals = setup.goals;
    return maze;
}

MouseRunReport RunMouseHeadless(const HeadlessRunSetup& setup, const MouseProgram& program,
                                const MouseLimits& limits) {
    return HeadlessMouseRun(setup, limits).Run(program);
}

}  // namespace varnok
