/*
 * Runs a mouse program as a child process and talks to it through non-blocking pipes. Start checks
 * the folder, builds pipes, environment and arguments, and spawns the program in its own process
 * group under ProcessTree. Read, Write and CheckExit then serve the caller's loop, and Kill ends
 * the group and its descendants, reaps the program and closes every descriptor. In Mouse mode
 * stdin, stdout and stderr are separate pipes; otherwise stdin is /dev/null and stderr shares the
 * output pipe. The exit is cached in exit_, so CheckExit and Kill report the same one.
 */
#include "MouseProcess.h"

#include <algorithm>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "SigpipeBlock.h"
#include "core/UiText.h"

extern char** environ;

namespace varnok {

namespace {

void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    // Reset to -1 so a later close of the same member does nothing.
    fd = -1;
}

bool SetNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    // Keeps the existing status flags and adds O_NONBLOCK.
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Descriptors closed at the end of scope unless released.
struct FdPair {
    // Pipe ends not swapped out are closed on every return from Start, early error returns
    // included.
    int fd[2] = {-1, -1};
    ~FdPair() {
        CloseFd(fd[0]);
        CloseFd(fd[1]);
    }
};

// posix_spawn's attribute objects with their destroy calls.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

std::string ProcessExit::Describe() const {
    if (!signaled) {
        return FillText(UiText("MouseProcess", "終了コード %1 で終了しました"),
                        {std::to_string(code)});
    }
    // Here code is a signal number. sigabbrev_np gives the name without SIG, or null for an
    // unknown number, so 9 becomes "9 (SIGKILL)".
    std::string signal = std::to_string(code);
    if (const char* name = sigabbrev_np(code)) signal += std::string(" (SIG") + name + ")";
    return FillText(UiText("MouseProcess", "シグナル %1 で終了させられました"), {signal});
}

std::optional<std::string> MouseProcess::Start(const std::vector<std::string>& argv,
                                               const std::string& folder, Mode mode,
                                               const std::vector<std::string>& extraEnvironment) {
    // A second Start on the same object is refused while pid_ holds a started program.
    if (pid_ > 0) return UiText("MouseProcess", "プログラムはもう起動しています");
    if (argv.empty() || argv.front().empty()) {
        return UiText("MouseProcess", "プログラムが指定されていません");
    }
    if (!folder.empty()) {
        // Checked here so a bad folder gets its own message; the change of directory itself
        // happens in the child through addchdir_np.
        struct stat info {};
        if (::stat(folder.c_str(), &info) != 0) {
            return FillText(UiText("MouseProcess", "作業フォルダー %1 を使えません: %2"),
                            {folder, ErrnoText(errno)});
        }
        if (!S_ISDIR(info.st_mode)) {
            return FillText(UiText("MouseProcess", "作業フォルダー %1 はフォルダーではありません"),
                            {folder});
        }
    }

    FdPair input;
    FdPair output;
    FdPair errors;
    if (mode == Mode::Mouse) {
        // O_CLOEXEC keeps every pipe end out of the program except those dup2 puts on its standard
        // descriptors, since dup2 clears the flag on the copy.
        if (::pipe2(input.fd, O_CLOEXEC) != 0) {
            return FillText(UiText("MouseProcess", "プログラムの入力パイプを作れません: %1"),
                            {ErrnoText(errno)});
        }
        if (::pipe2(errors.fd, O_CLOEXEC) != 0) {
            return FillText(UiText("MouseProcess", "プログラムのエラーパイプを作れません: %1"),
                            {ErrnoText(errno)});
        }
    }
    if (::pipe2(output.fd, O_CLOEXEC) != 0) {
        return FillText(UiText("MouseProcess", "プログラムの出力パイプを作れません: %1"),
                        {ErrnoText(errno)});
    }

    SpawnSetup spawn;
    if (mode == Mode::Mouse) {
        posix_spawn_file_actions_adddup2(&spawn.actions, input.fd[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&spawn.actions, errors.fd[1], STDERR_FILENO);
    } else {
        // Without an input pipe the program reads end of file at once, and its stderr joins stdout
        // in the output pipe.
        posix_spawn_file_actions_addopen(&spawn.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&spawn.actions, output.fd[1], STDERR_FILENO);
    }
    posix_spawn_file_actions_adddup2(&spawn.actions, output.fd[1], STDOUT_FILENO);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&spawn.actions, folder.c_str());

    // Its own process group; no signal mask or ignored signal inherited from the caller (an
    // ignored SIGPIPE would survive exec).
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    // The action of SIGKILL and SIGSTOP cannot be set, so they are left out of the set reset to
    // default.
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    // Process group 0 makes the group id the child's pid, which Kill targets with kill(-pid_).
    posix_spawnattr_setpgroup(&spawn.attributes, 0);
    posix_spawnattr_setsigmask(&spawn.attributes, &none);
    posix_spawnattr_setsigdefault(&spawn.attributes, &all);
    posix_spawnattr_setflags(
        &spawn.attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // Whatever the program starts inherits the tag, so that it can be found when it has left
    // the process group.
    ProcessTree::AdoptOrphans();
    const std::string tagPrefix = std::string(ProcessTree::kTagName) + "=";
    // An inherited entry is dropped when it carries the tag's name or the name of an extra entry.
    // Names compare with their '=', so an extra VARNOK_GOALS=... replaces an inherited
    // VARNOK_GOALS but not VARNOK_GOALS_X.
    const auto replaced = [&](std::string_view entry) {
        if (entry.starts_with(tagPrefix)) return true;
        return std::any_of(
            extraEnvironment.begin(), extraEnvironment.end(), [&](const std::string& extra) {
                const size_t name = extra.find('=') + 1;
                return entry.substr(0, name) == std::string_view(extra).substr(0, name);
            });
    };
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!replaced(*entry)) environment.push_back(*entry);
    }
    for (const std::string& extra : extraEnvironment) {
        environment.push_back(const_cast<char*>(extra.c_str()));
    }
    // The tag entry goes last and is the only one with its name, since inherited copies were
    // dropped.
    environment.push_back(const_cast<char*>(tree_.TagEntry().c_str()));
    environment.push_back(nullptr);

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // posix_spawnp searches PATH for args[0] when it has no slash.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    int error = 0;
    const pid_t pid = ProcessTree::SpawnOwned([&] {
        pid_t spawned = -1;
        // error is set inside the callback and checked after SpawnOwned returns.
        error = ::posix_spawnp(&spawned, args[0], &spawn.actions, &spawn.attributes, args.data(),
                               environment.data());
        return error == 0 ? spawned : -1;
    });
    if (error != 0) {
        return FillText(UiText("MouseProcess", "%1 を起動できません: %2"),
                        {argv.front(), ErrnoText(error)});
    }

    pid_ = pid;
    reaped_ = false;
    tree_.SetRoot(pid);
    // Our ends stay; the program's ends close here.
    if (mode == Mode::Mouse) {
        // Swapping moves our ends into the members and leaves the members' -1 or old values in the
        // pairs, whose destructors close the program's ends. Our copy of the program's write end
        // of the output pipe must close here, or Read would never see end of file after the
        // program exits.
        std::swap(input_, input.fd[1]);
        std::swap(errors_, errors.fd[0]);
        SetNonBlocking(input_);
        SetNonBlocking(errors_);
    }
    std::swap(output_, output.fd[0]);
    SetNonBlocking(output_);
    // A pidfd is close-on-exec from the start; without one CheckExit is polled.
    exitFd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    // A failed pidfd_open is stored as -1, the same closed value the other descriptors use.
    if (exitFd_ < 0) exitFd_ = -1;
    return std::nullopt;
}

void MouseProcess::Close(int& fd) {
    // closing_ is told of each open descriptor just before it is closed.
    if (fd >= 0 && closing_) closing_(fd);
    CloseFd(fd);
}

PipeRead MouseProcess::Read(int& fd, std::span<char> buffer, size_t& bytes) {
    bytes = 0;
    if (fd < 0) return PipeRead::End;
    ssize_t got = -1;
    do {
        // Retried on EINTR; a return of 0 is end of file.
        got = ::read(fd, buffer.data(), buffer.size());
    } while (got < 0 && errno == EINTR);
    if (got > 0) {
        bytes = static_cast<size_t>(got);
        return PipeRead::Data;
    }
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return PipeRead::WouldBlock;
    // End of file, or any error other than EAGAIN, closes the descriptor, so later calls return
    // End at once.
    Close(fd);
    return PipeRead::End;
}

size_t MouseProcess::Write(std::string_view bytes) {
    if (input_ < 0 || bytes.empty()) return 0;
    // A write to a pipe nobody reads raises SIGPIPE in this thread.
    std::optional<SigpipeBlock> block;
    // A block already active in this thread is used as it is; a new one is made only when none is.
    if (!SigpipeBlock::Active()) block.emplace();
    size_t written = 0;
    // Stops early on EAGAIN with the count written so far; the unwritten rest stays with the
    // caller.
    while (input_ >= 0 && written < bytes.size()) {
        const ssize_t sent = ::write(input_, bytes.data() + written, bytes.size() - written);
        if (sent > 0) {
            written += static_cast<size_t>(sent);
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            // EPIPE: nobody reads the other end any more.
            if (sent < 0 && errno == EPIPE) SigpipeBlock::NoteBrokenPipe();
            // Any other failure, or a write of 0, closes the input for good and marks
            // inputClosed_.
            inputClosed_ = true;
            Close(input_);
        }
    }
    return written;
}

void MouseProcess::CloseInput() {
    Close(input_);
}

std::optional<ProcessExit> MouseProcess::CheckExit() {
    if (exit_ || pid_ <= 0 || reaped_) return exit_;
    siginfo_t info{};
    // WNOWAIT leaves the program unreaped, so its pid and group id stay reserved for Kill; under
    // WNOHANG si_pid stays 0 while it still runs.
    if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        info.si_pid != pid_) {
        return std::nullopt;
    }
    // Any si_code other than CLD_EXITED (killed or dumped) counts as signaled, and si_status then
    // holds the signal number.
    exit_ = ProcessExit{info.si_code != CLD_EXITED, info.si_status};
    return exit_;
}

std::optional<ProcessExit> MouseProcess::Kill() {
    if (pid_ > 0 && !reaped_) {
        // The group id is the program's pid, which stays ours until it is reaped below.
        tree_.EndAll();
        ::kill(-pid_, SIGKILL);
        int status = 0;
        pid_t done = -1;
        do {
            // A blocking wait, retried on EINTR, which reaps the program even when CheckExit
            // already saw its exit.
            done = ::waitpid(pid_, &status, 0);
        } while (done < 0 && errno == EINTR);
        reaped_ = true;
        ProcessTree::Disown(pid_);
        // Ended orphans of the program (a double fork's middle process among them) came here
        // when it went.
        if (ProcessTree::AdoptOrphans()) ProcessTree::ReapInherited();
        // An exit that CheckExit already recorded is kept.
        if (!exit_ && done == pid_) {
            if (WIFEXITED(status))
                exit_ = ProcessExit{false, WEXITSTATUS(status)};
            else if (WIFSIGNALED(status))
                exit_ = ProcessExit{true, WTERMSIG(status)};
        }
    }
    // Descriptors close even when nothing was started or the program was already reaped, so a
    // repeated Kill only returns the cached exit.
    Close(input_);
    Close(output_);
    Close(errors_);
    Close(exitFd_);
    return exit_;
}

}  // namespace varnok
