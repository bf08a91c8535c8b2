/*
 * Runs one mouse program as a child process and relays between it and the protocol. ReadCommands
 * splits the program's standard output into lines queued in waiting_. ExecuteNext runs the oldest
 * line on the protocol and appends its answer to answers_, which WriteAnswers pushes into the
 * program's input as far as the program takes it. Standard error goes through its own splitter
 * into errors_, and output_ merges it with Varnok's own log lines in arrival order. One
 * readBuffer_ serves both pipes, since each read is fed to a splitter before the next read starts.
 */
#include "MouseSession.h"

#include <variant>

#include "MouseCommandLine.h"
#include "MouseMazeEnvironment.h"
#include "core/UiText.h"

namespace varnok {

namespace {

// readBuffer_ is sized to this once, in the constructor, and every read of either pipe lands in
// it.
constexpr size_t kReadChunk = 64 * 1024;

}  // namespace

// protocol_ is built first because Start hands protocol_.Maze() to the process environment.
MouseSession::MouseSession(const MouseMaze& maze) : protocol_(maze), readBuffer_(kReadChunk) {}

// A split error or an empty argument list never reaches process_.Start; the caller gets the reason
// instead.
std::optional<std::string> MouseSession::Start(const MouseProgram& program) {
    auto split = SplitCommandLine(program.commandLine);
    std::optional<std::string> failure;
    if (const auto* error = std::get_if<std::string>(&split)) {
        // SplitCommandLine yields either an error text or the argument vector; only the error case
        // is checked here, so the std::get below cannot throw.
        failure = FillText(UiText("MouseSession", "コマンドラインを分けられません: %1"), {*error});
    } else {
        const auto& argv = std::get<std::vector<std::string>>(split);
        failure = argv.empty() ? std::optional<std::string>(
                                     UiText("MouseSession", "プログラムが指定されていません"))
                               : process_.Start(argv, program.folder, MouseProcess::Mode::Mouse,
                                                MouseMazeEnvironment(protocol_.Maze()));
    }
    // On any failure both streams count as ended, so ReadCommands, ReadErrors and WantsCommands
    // report nothing to do from the start.
    if (failure) {
        outputEnded_ = true;
        errorsEnded_ = true;
        AddLog(*failure);
    }
    return failure;
}

// The prefixed copy lets the output window tell Varnok's lines from the program's standard error;
// log_ keeps the bare text.
void MouseSession::AddLog(std::string text) {
    output_.Add(kLogPrefix + text);
    log_.Add(std::move(text));
}

// answers_.size() - answerOffset_ is the part not yet written; for example 70000 bytes with 10000
// written leaves 60000, under 65536, so reading goes on.
bool MouseSession::WantsCommands() const {
    return !outputEnded_ && waiting_.size() < kMaxWaitingLines &&
           answers_.size() - answerOffset_ < kMaxWaitingAnswerBytes;
}

// The flag makes the next ExecuteNext read standard error first when a history is recorded.
void MouseSession::QueueLine(MouseLine&& line) {
    waiting_.push_back(std::move(line));
    errorsDue_ = true;
}

bool MouseSession::ReadCommands() {
    if (outputEnded_) return false;
    size_t bytes = 0;
    // One read per call; on WouldBlock bytes may be zero and the splitter is fed an empty view.
    const PipeRead read = process_.ReadOutput(readBuffer_, bytes);
    commandSplitter_.Feed(std::string_view(readBuffer_.data(), bytes),
                          [this](MouseLine&& line) { QueueLine(std::move(line)); });
    // Counting bytes after exit stops a descendant that keeps writing from holding the session
    // open forever.
    if (exited_) drainedAfterExit_ += bytes;
    // Finish flushes a last line that had no line feed, so it is still queued and executed.
    if (read == PipeRead::End ||
        (exited_ && (read == PipeRead::WouldBlock || drainedAfterExit_ >= kDrainLimit))) {
        outputEnded_ = true;
        commandSplitter_.Finish([this](MouseLine&& line) { QueueLine(std::move(line)); });
        return false;
    }
    return true;
}

// Blank lines are skipped but stay queued; the result is the printable form of the trimmed text,
// not the raw line.
std::optional<std::string> MouseSession::PendingCommand() const {
    for (const MouseLine& line : waiting_) {
        const std::string_view command = TrimmedLine(line.text);
        if (!command.empty()) return Printable(command);
    }
    return std::nullopt;
}

MouseReply MouseSession::ExecuteNext(const WallMap& trueMaze) {
    if (waiting_.empty()) return {};
    // The line is moved out before popping, so it stays valid after the deque drops its slot.
    const MouseLine line = std::move(waiting_.front());
    waiting_.pop_front();
    // cutBytes nonzero means the splitter shortened the line; the log shows the cap, the kept
    // length and a 40-character excerpt.
    if (line.cutBytes != 0) {
        AddLog(FillText(
            UiText("MouseSession", "%1 バイトより長い行を先頭の %2 バイトに切りました: 「%3」"),
            {std::to_string(MouseLineSplitter::kDefaultCap), std::to_string(line.text.size()),
             Printable(line.text, 40)}));
    }
    // What the program printed before it wrote this batch of lines comes first (once a batch:
    // lines it wrote without waiting for an answer cannot be told apart any closer).
    if (history_ != nullptr && errorsDue_ && !errorsEnded_) ReadErrors();
    // Cleared even without a history, so only lines queued after this call make the next read due.
    errorsDue_ = false;
    // A change in the commands figure is how a command is told from a blank line; both the trace
    // and the history depend on it, and visitedBefore lets the trace mark a newly visited cell.
    const int64_t commandsBefore = protocol_.Stats().commands;
    const int64_t visitedBefore = protocol_.Stats().cellsVisited;
    MouseReply reply = protocol_.Execute(line.text, trueMaze);
    if (traced_ && protocol_.Stats().commands != commandsBefore) {
        traced_(TraceCommand(line.text, reply, protocol_, visitedBefore));
    }
    // The protocol's own messages are moved into the log after the trace record and before the
    // history entry.
    for (std::string& text : protocol_.TakeLog()) AddLog(std::move(text));
    if (history_ != nullptr && protocol_.Stats().commands != commandsBefore) {
        // output_.Total() ties the history entry to how far the output window had got at this
        // command.
        history_->Add(line.text, reply, protocol_, output_.Total());
    }
    // Once the program's input is closed, answers are not queued at all, because WriteAnswers
    // would discard them anyway.
    if (reply.answer && !process_.InputClosed()) {
        answers_ += *reply.answer;
        answers_ += '\n';
        // At once: the program is most likely waiting for just this answer.
        WriteAnswers();
    }
    return reply;
}

void MouseSession::RecordHistory(MouseRunHistory* history, const WallMap& trueMaze) {
    history_ = history;
    // Begin takes the protocol as it stands now, so commands executed before this call are not in
    // the history.
    if (history_ != nullptr) history_->Begin(trueMaze, protocol_);
}

// Write returns the bytes accepted, so a partial write resumes at answerOffset_; for example with
// "L\nR\n" and 3 bytes taken, the offset is 3, and the next call writes one byte and then empties
// the buffer.
void MouseSession::WriteAnswers() {
    if (answerOffset_ < answers_.size()) {
        answerOffset_ += process_.Write(std::string_view(answers_).substr(answerOffset_));
    }
    // A closed input drops whatever waits and logs it only once, so WantsToWrite turns false.
    if (process_.InputClosed()) {
        if (!inputClosedLogged_) {
            inputClosedLogged_ = true;
            AddLog(UiText("MouseSession",
                          "プログラムが標準入力を読まなくなりました: 応答は捨てられます"));
        }
        answers_.clear();
        answerOffset_ = 0;
    } else if (answerOffset_ == answers_.size()) {
        answers_.clear();
        answerOffset_ = 0;
    }
}

void MouseSession::AddErrorLine(MouseLine&& line) {
    // Only the first cut line of standard error is logged, so a program that keeps printing long
    // lines does not flood the log.
    if (line.cutBytes != 0 && !errorCutLogged_) {
        errorCutLogged_ = true;
        AddLog(FillText(
            UiText("MouseSession", "プログラムのエラー出力の %1 バイトより長い行を切りました"),
            {std::to_string(MouseLineSplitter::kDefaultCap)}));
    }
    // Unlike AddLog, the line goes to output_ without kLogPrefix.
    output_.Add(line.text);
    errors_.Add(std::move(line.text));
}

// Unlike ReadCommands, there is no exit handling here; NoteExit does the bounded drain of standard
// error.
bool MouseSession::ReadErrors() {
    if (errorsEnded_) return false;
    size_t bytes = 0;
    const PipeRead read = process_.ReadErrors(readBuffer_, bytes);
    errorSplitter_.Feed(std::string_view(readBuffer_.data(), bytes),
                        [this](MouseLine&& line) { AddErrorLine(std::move(line)); });
    if (read == PipeRead::End) {
        errorsEnded_ = true;
        errorSplitter_.Finish([this](MouseLine&& line) { AddErrorLine(std::move(line)); });
        return false;
    }
    return true;
}

void MouseSession::NoteExit() {
    exited_ = true;
    size_t drained = 0;
    // Reads until the pipe has nothing more, ends, or kDrainLimit bytes have been taken, whichever
    // comes first.
    while (!errorsEnded_ && drained < kDrainLimit) {
        size_t bytes = 0;
        const PipeRead read = process_.ReadErrors(readBuffer_, bytes);
        drained += bytes;
        errorSplitter_.Feed(std::string_view(readBuffer_.data(), bytes),
                            [this](MouseLine&& line) { AddErrorLine(std::move(line)); });
        // Both WouldBlock and End stop the loop; a descendant holding the pipe then cannot make
        // this wait.
        if (read != PipeRead::Data) break;
    }
    errorSplitter_.Finish([this](MouseLine&& line) { AddErrorLine(std::move(line)); });
    // Marked ended whatever the last read returned, so ReadErrors reads nothing more after the
    // exit.
    errorsEnded_ = true;
}

}  // namespace varnok
