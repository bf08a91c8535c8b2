#pragma once
// A program started for a run (or its build) without a shell, in a process group of its own.
// Ending it ends everything it started, also what left its process group or session (see
// ProcessTree). Linux only.
//
// The program reads its standard input from a pipe and writes to two more. A program that
// closes its input cannot kill the caller with SIGPIPE: Write() keeps the signal from the
// process (see SigpipeBlock). Every descriptor the caller keeps is non-blocking and close-on-exec;
// a GUI can watch them with socket notifiers, a headless loop with poll().

#include <sys/types.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ProcessTree.h"

namespace varnok {

struct ProcessExit {
    bool signaled = false;  // ended by a signal
    int code = 0;           // the exit status, or the signal number

    bool Success() const { return !signaled && code == 0; }
    // "exited with status 3", "was ended by signal 6 (SIGABRT)".
    std::string Describe() const;
};

enum class PipeRead {
    Data,        // bytes were appended
    WouldBlock,  // nothing there now
    End,         // the program closed its end (or the read failed): the descriptor is closed
};

class MouseProcess {
public:
    enum class Mode {
        Mouse,  // standard input from the caller, output and errors apart
        Build,  // standard input from /dev/null, errors into the output
    };

    MouseProcess() = default;
    ~MouseProcess() { Kill(); }
    MouseProcess(const MouseProcess&) = delete;
    MouseProcess& operator=(const MouseProcess&) = delete;

    // Starts argv[0] (looked up in PATH when it has no slash, else taken relative to folder) with
    // the caller's environment plus the tag of its process tree and the "NAME=value" entries of
    // extraEnvironment (which replace the caller's of the same names), in folder (empty: the
    // current one). nullopt once it runs, else why it could not start. A process object starts
    // one program.
    std::optional<std::string> Start(const std::vector<std::string>& argv,
                                     const std::string& folder, Mode mode = Mode::Mouse,
                                     const std::vector<std::string>& extraEnvironment = {});

    // Called with each descriptor of ours just before it is closed (also when a read finds the
    // end), so that whatever watches it lets go first and never watches a closed or reused
    // descriptor number.
    void OnClosing(std::function<void(int fd)> hook) { closing_ = std::move(hook); }

    pid_t Pid() const { return pid_; }
    bool Started() const { return pid_ > 0; }

    // -1 when closed (or, for ErrorFd, in build mode; for ExitFd, when the kernel has no pidfd:
    // then CheckExit must be polled).
    int InputFd() const { return input_; }
    int OutputFd() const { return output_; }
    int ErrorFd() const { return errors_; }
    // Readable once the program has ended.
    int ExitFd() const { return exitFd_; }

    // Reads what the program wrote and is there now into buffer; bytes says how much.
    PipeRead ReadOutput(std::span<char> buffer, size_t& bytes) {
        return Read(output_, buffer, bytes);
    }
    PipeRead ReadErrors(std::span<char> buffer, size_t& bytes) {
        return Read(errors_, buffer, bytes);
    }

    // Writes what fits without blocking and returns how many bytes that was. Once the program
    // has closed its input the descriptor is closed and InputClosed() says so.
    size_t Write(std::string_view bytes);
    bool InputClosed() const { return inputClosed_; }
    void CloseInput();

    // The exit status once the program has ended. It is not reaped yet, so its process group
    // cannot be reused before Kill().
    std::optional<ProcessExit> CheckExit();

    // Notes the program's descendants now (cheap to call often: it looks at most every
    // ProcessTree::kRecordInterval), so that they are ended with it even when their parents
    // have gone and they cleared their environment.
    void RecordDescendants() { tree_.Record(); }

    // Kills the program, its process group and every process of its tree, reaps the program
    // and closes every descriptor. Safe to call again; returns the exit status (a normal exit
    // seen before stays what it was).
    std::optional<ProcessExit> Kill();

private:
    PipeRead Read(int& fd, std::span<char> buffer, size_t& bytes);
    void Close(int& fd);

    pid_t pid_ = -1;
    bool reaped_ = false;
    int input_ = -1;
    int output_ = -1;
    int errors_ = -1;
    int exitFd_ = -1;
    bool inputClosed_ = false;
    std::optional<ProcessExit> exit_;
    ProcessTree tree_;
    std::function<void(int)> closing_;
};

}  // namespace varnok
