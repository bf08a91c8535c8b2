/*
 * Runs a mouse program with no window and turns the run into a report. RunMouseHeadless builds a
 * HeadlessMouseRun and hooks up the trace and history. Run starts the session, then loops: it
 * executes commands already read, writes answers, checks cancel and the deadline, watches the
 * process's output, errors, input and exit descriptors in one epoll set, and sends each ready slot
 * to the session. Once the exit is seen, it keeps reading output until the output ends. Every
 * ending after a successful start goes through Finish, which stops the program and gathers stats,
 * logs, time figures and map errors.
 */
#include "MouseRun.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <variant>

#include "MouseCommandLine.h"
#include "MouseSession.h"
#include "MouseTimeFigures.h"
#include "SigpipeBlock.h"
#include "core/UiText.h"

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

// A negative limit becomes a deadline of now, so the first pass of the loop ends the run as a
// timeout.
Clock::time_point DeadlineAfter(double seconds) {
    // Far enough for any run, near enough not to overflow the clock.
    const double capped = std::min(std::max(seconds, 0.0), 1.0e7);
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(capped));
}

// Rounds up so the wait reaches the deadline instead of waking just before it and going round
// again. It gives 0 once the deadline has passed and caps at 2^30 so the result fits an int.
int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return static_cast<int>(std::min<int64_t>(ms, 1 << 30));
}

// Each slot indexes EventSet's watched descriptors and is the tag carried in event.data.u32, so a
// ready event maps back to its role; kSlots counts them and sizes both arrays.
enum Slot : uint32_t { kOutput, kErrors, kInput, kExit, kSlots };

// The descriptors a run waits on, in one epoll set: a wait costs the same however many there
// are, which matters at one wait per command.
class EventSet {
public:
    // epoll_create1 may fail and leave -1; Run checks Fd() before it waits.
    EventSet() : fd_(::epoll_create1(EPOLL_CLOEXEC)) {}
    ~EventSet() {
        if (fd_ >= 0) ::close(fd_);
    }
    EventSet(const EventSet&) = delete;
    EventSet& operator=(const EventSet&) = delete;

    int Fd() const { return fd_; }

    // Waits on fd for events in that slot from now on; -1 waits on nothing there. A descriptor
    // that was closed has left the set by itself (removing it again fails harmlessly).
    void Watch(Slot slot, int fd, uint32_t events) {
        int& watched = watched_[slot];
        // The loop calls Watch for every slot on every pass, so an unchanged descriptor costs no
        // system call.
        if (watched == fd) return;
        if (watched >= 0) ::epoll_ctl(fd_, EPOLL_CTL_DEL, watched, nullptr);
        watched = fd;
        if (fd < 0) return;
        epoll_event event{};
        event.events = events;
        event.data.u32 = slot;
        ::epoll_ctl(fd_, EPOLL_CTL_ADD, fd, &event);
    }

private:
    int fd_;
    // -1 means nothing is watched in that slot; there is one entry per Slot.
    std::array<int, kSlots> watched_{-1, -1, -1, -1};
};

class HeadlessMouseRun {
public:
    // Keeps references to setup and limits, so both must outlive the run.
    HeadlessMouseRun(const HeadlessRunSetup& setup, const MouseLimits& limits)
        : setup_(setup), limits_(limits), session_(MouseMazeOf(setup)) {}

    MouseRunReport Run(const MouseProgram& program);
    void RecordCommands(MouseCommandSink sink) { session_.RecordCommands(std::move(sink)); }
    void RecordHistory(MouseRunHistory* history) { session_.RecordHistory(history, setup_.maze); }

private:
    std::optional<MouseRunEnd> ExecuteWaiting();
    MouseRunReport Finish(MouseRunEnd end, std::string ending);

    const HeadlessRunSetup& setup_;
    const MouseLimits& limits_;
    MouseSession session_;
    EventSet events_;
};

MouseRunReport HeadlessMouseRun::Run(const MouseProgram& program) {
    // A failed start has no process to stop, so the report is built here instead of by Finish, and
    // exit stays nullopt.
    if (auto failure = session_.Start(program)) {
        MouseRunReport report;
        report.endedBy = MouseRunEnd::ProgramFailed;
        report.ending = *failure;
        report.stats = session_.Protocol().Stats();
        for (const std::string& line : session_.Log().Lines()) report.log.push_back(line);
        report.logTotal = session_.Log().Total();
        return report;
    }
    if (events_.Fd() < 0) {
        return Finish(
            MouseRunEnd::ProgramFailed,
            FillText(UiText("MouseRun", "プログラムを待てません: %1"), {std::strerror(errno)}));
    }
    const Clock::time_point deadline = DeadlineAfter(limits_.timeoutSeconds);
    MouseProcess& process = session_.Process();
    // Held for the whole loop, so every write of answers happens under it.
    const SigpipeBlock quietWrites;
    bool exited = false;
    for (;;) {
        // Commands already read run before anything else, so a goal or maxMoves ending wins over a
        // timeout, cancel or exit seen on the same pass.
        if (const auto end = ExecuteWaiting()) return Finish(*end, {});
        if (exited) {
            // Read on what the program left behind, executing it in between.
            if (!session_.OutputEnded()) {
                session_.ReadCommands();
                continue;
            }
            // CheckExit already returned a status when exited was set, so the dereference has a
            // value.
            const ProcessExit status = *process.CheckExit();
            return Finish(status.Success() ? MouseRunEnd::Exit : MouseRunEnd::ProgramFailed,
                          FillText(UiText("MouseRun", "プログラムは%1"), {status.Describe()}));
        }
        // Answers to the commands just executed go out before the wait, even when the input slot
        // is not watched yet.
        session_.WriteAnswers();
        if (limits_.cancel != nullptr && limits_.cancel->load()) {
            return Finish(MouseRunEnd::Stopped,
                          UiText("MouseRun", "走行が取り消されました: プログラムを止めました"));
        }
        if (Clock::now() >= deadline) {
            return Finish(
                MouseRunEnd::Timeout,
                FillText(UiText("MouseRun", "制限時間 %1 秒に達しました: プログラムを止めました"),
                         {SecondsText(limits_.timeoutSeconds)}));
        }

        // Output is read only while the session takes commands, and input is watched only while it
        // has answers to write; errors and exit are always watched when they have descriptors.
        events_.Watch(kOutput, session_.WantsCommands() ? process.OutputFd() : -1, EPOLLIN);
        events_.Watch(kErrors, process.ErrorFd(), EPOLLIN);
        events_.Watch(kInput, session_.WantsToWrite() ? process.InputFd() : -1, EPOLLOUT);
        events_.Watch(kExit, process.ExitFd(), EPOLLIN);
        process.RecordDescendants();
        // The shortest of the deadline, the record interval, the exit poll (when there is no exit
        // descriptor) and the cancel poll. For example, with 30 s left and no exit descriptor it
        // waits at most 20 ms.
        int timeout = MillisecondsUntil(deadline);
        // Awake now and then to note what the program has started, even while it is quiet.
        timeout = std::min(timeout, static_cast<int>(ProcessTree::kRecordInterval.count()));
        const bool exitWatched = process.ExitFd() >= 0;
        if (!exitWatched) timeout = std::min(timeout, kExitPollMs);
        if (limits_.cancel != nullptr) timeout = std::min(timeout, kCancelPollMs);
        std::array<epoll_event, kSlots> ready{};
        const int count = ::epoll_wait(events_.Fd(), ready.data(), kSlots, timeout);
        // On EINTR, count is -1, so no slot is handled and the loop goes round again.
        if (count < 0 && errno != EINTR) {
            return Finish(MouseRunEnd::ProgramFailed,
                          FillText(UiText("MouseRun", "プログラムを待つのに失敗しました: %1"),
                                   {std::strerror(errno)}));
        }
        // Without an exit descriptor, the exit is polled after every wake-up.
        bool exitReady = !exitWatched;
        for (int i = 0; i < count; ++i) {
            switch (ready[static_cast<size_t>(i)].data.u32) {
                case kOutput:
                    session_.ReadCommands();
                    break;
                case kErrors:
                    session_.ReadErrors();
                    break;
                case kInput:
                    session_.WriteAnswers();
                    break;
                // kExit: the exit descriptor became readable.
                default:
                    exitReady = true;
                    break;
            }
        }
        // After this, later passes only drain the output left behind, then report the status.
        if (exitReady && process.CheckExit()) {
            session_.NoteExit();
            exited = true;
        }
    }
}

std::optional<MouseRunEnd> HeadlessMouseRun::ExecuteWaiting() {
    while (session_.HasCommand()) {
        const MouseReply reply = session_.ExecuteNext(setup_.maze);
        if (limits_.stopAtGoal && reply.firstGoal) return MouseRunEnd::Goal;
        // Checked after each command, so the command that crosses the limit is completed. With
        // maxMoves 100, 199 half-steps count as 99 cells and the run goes on; 200 half-steps stop
        // it.
        if (session_.Protocol().Stats().totalHalfSteps / 2 >= limits_.maxMoves) {
            return MouseRunEnd::MaxMoves;
        }
    }
    return std::nullopt;
}

// Goal and MaxMoves endings get their text here, replacing whatever was passed.
MouseRunReport HeadlessMouseRun::Finish(MouseRunEnd end, std::string ending) {
    if (end == MouseRunEnd::Goal) {
        ending = UiText("MouseRun", "マウスがゴール区画に入りました: プログラムを止めました");
    } else if (end == MouseRunEnd::MaxMoves) {
        ending =
            FillText(UiText("MouseRun", "%1 区画走行しました (上限 %2): プログラムを止めました"),
                     {HalvesText(session_.Protocol().Stats().totalHalfSteps),
                      std::to_string(limits_.maxMoves)});
    }
    MouseRunReport report;
    report.endedBy = end;
    // What the program wrote to its standard error before it is stopped.
    session_.NoteExit();
    // The ending is logged only after the stop, so it is the last log line.
    report.exit = session_.Stop();
    session_.AddLog(ending);
    report.ending = std::move(ending);
    report.stats = session_.Protocol().Stats();
    for (const std::string& line : session_.Log().Lines()) report.log.push_back(line);
    report.logTotal = session_.Log().Total();
    for (const std::string& line : session_.Errors().Lines()) report.errors.push_back(line);
    // Uses the setup's mouse profile when given, else one for the maze's size.
    const MouseTimeFigures times = EstimateMouseTimes(
        session_.Protocol(), setup_.maze,
        setup_.mouseProfile.value_or(MouseProfile::ForMaze(setup_.width, setup_.height)));
    report.fastRun = times.fastRun;
    report.bestRunDriveSeconds = times.bestRunDrive;
    report.mapErrors = JudgeMapErrors(session_.Protocol(), setup_.maze);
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
        case MouseRunEnd::Stopped:
            return "stopped";
    }
    // Reached only for a value outside the enum's listed ones.
    return "program_failed";
}

// Only size and goals are copied; no walls.
MouseMaze MouseMazeOf(const HeadlessRunSetup& setup) {
    MouseMaze maze;
    maze.width = setup.width;
    maze.height = setup.height;
    maze.goals = setup.goals;
    return maze;
}

MouseRunReport RunMouseHeadless(const HeadlessRunSetup& setup, const MouseProgram& program,
                                const MouseLimits& limits, MouseCommandSink trace,
                                MouseRunHistory* history) {
    HeadlessMouseRun run(setup, limits);
    run.RecordCommands(std::move(trace));
    if (history != nullptr) run.RecordHistory(history);
    MouseRunReport report = run.Run(program);
    // End is called however the run ended, so the history is marked over and gives back its spare
    // room.
    if (history != nullptr) history->End();
    return report;
}

}  // namespace varnok
