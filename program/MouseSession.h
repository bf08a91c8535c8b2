#pragma once
// One run of a mouse program: its process, the lines it writes and the simulated mouse that
// answers them. No event loop of its own: the headless runner drives it with poll(), a window
// with socket notifiers on the descriptors of Process() and a timer for pacing.
//
// The calls never block. Memory stays bounded whatever the program does: a line is cut at 4 KiB,
// reading stops while kMaxWaitingLines lines wait to be executed or kMaxWaitingAnswerBytes of
// answers wait to be written (the program then blocks on its own output), and the logs keep
// their last lines only.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "BoundedLines.h"
#include "MouseLineSplitter.h"
#include "MouseProcess.h"
#include "MouseProgram.h"
#include "MouseProtocol.h"
#include "MouseRunHistory.h"
#include "MouseTracedCommand.h"

namespace varnok {

class MouseSession {
public:
    static constexpr size_t kMaxWaitingLines = 256;
    static constexpr size_t kMaxWaitingAnswerBytes = 64 * 1024;
    static constexpr size_t kDrainLimit = 4 * 1024 * 1024;
    static constexpr const char* kLogPrefix = "varnok: ";

    explicit MouseSession(const MouseMaze& maze);

    // Splits the program's command line and starts it in its folder. nullopt once it runs,
    // else why not (also logged).
    std::optional<std::string> Start(const MouseProgram& program);

    // Whether to watch Process().OutputFd() for reading: there is room for more lines.
    bool WantsCommands() const;
    // Reads what the program wrote (one read). False once its output has ended; the last line
    // without a line feed is then queued too. After NoteExit() the output also ends when
    // nothing more is there (a descendant may still hold the pipe) or after kDrainLimit bytes.
    bool ReadCommands();
    bool OutputEnded() const { return outputEnded_; }
    bool HasCommand() const { return !waiting_.empty(); }
    size_t WaitingCommands() const { return waiting_.size(); }
    // The next waiting line that is not blank, as the protocol reads it; nullopt when none waits.
    std::optional<std::string> PendingCommand() const;
    // Executes the oldest waiting line on the true maze and writes its answer (what does not fit
    // now waits for WriteAnswers).
    MouseReply ExecuteNext(const WallMap& trueMaze);
    // From now on, ExecuteNext hands a record of every command it executes (blank lines are
    // none) to sink; an empty sink stops it.
    void RecordCommands(MouseCommandSink sink) { traced_ = std::move(sink); }
    // From now on, ExecuteNext records every command it executes in *history (begun here on the
    // protocol as it stands), which must outlive the session; nullptr stops it. Before each
    // command the program's standard error is read, so that what it printed before the command
    // is tied to it (to the first of the lines read together).
    void RecordHistory(MouseRunHistory* history, const WallMap& trueMaze);

    // Whether to watch Process().InputFd() for writing: answers wait.
    bool WantsToWrite() const {
        return answerOffset_ < answers_.size() && Process().InputFd() >= 0;
    }
    // Writes waiting answers as far as the program takes them now.
    void WriteAnswers();

    // Reads the program's standard error (one read) into Errors(). False once it has ended.
    bool ReadErrors();

    // The program has ended: reads what is left of its standard error (bounded, never waiting
    // for a descendant that still holds the pipe). Its output is read on by ReadCommands(),
    // with the commands executed in between, until OutputEnded().
    void NoteExit();

    // Ends the program and everything it started; the exit status as far as known.
    std::optional<ProcessExit> Stop() { return process_.Kill(); }

    // Adds a line of Varnok's own to the log.
    void AddLog(std::string text);

    MouseProtocol& Protocol() { return protocol_; }
    const MouseProtocol& Protocol() const { return protocol_; }
    MouseProcess& Process() { return process_; }
    const MouseProcess& Process() const { return process_; }
    const BoundedLines& Log() const { return log_; }        // Varnok's lines
    const BoundedLines& Errors() const { return errors_; }  // the program's standard error
    // Both in the order they came, Varnok's lines starting with kLogPrefix: the output window.
    const BoundedLines& Output() const { return output_; }

private:
    void QueueLine(MouseLine&& line);
    void AddErrorLine(MouseLine&& line);

    MouseProtocol protocol_;
    MouseProcess process_;
    MouseLineSplitter commandSplitter_;
    MouseLineSplitter errorSplitter_;
    std::deque<MouseLine> waiting_;
    std::string answers_;
    size_t answerOffset_ = 0;
    std::vector<char> readBuffer_;
    bool exited_ = false;
    size_t drainedAfterExit_ = 0;
    bool outputEnded_ = false;
    bool errorsEnded_ = false;
    bool inputClosedLogged_ = false;
    bool errorCutLogged_ = false;
    BoundedLines log_;
    BoundedLines errors_;
    BoundedLines output_;
    MouseCommandSink traced_;
    MouseRunHistory* history_ = nullptr;
    bool errorsDue_ = false;  // lines came since the standard error was last read for a history
};

}  // namespace varnok
