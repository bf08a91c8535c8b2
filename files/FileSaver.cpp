#include "FileSaver.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <ctime>
#include <random>

#include "ErrnoText.h"
#include "UserFileRead.h"
#include "core/UiText.h"

namespace varnok {

namespace {

// Bytes gathered before a write: a trace adds one short line at a time.
constexpr size_t kBufferBytes = 64 * 1024;

// The descriptor a path names directly ("/dev/stdout", "/dev/fd/3"), or -1. Such a path is the
// process's own stream: opening it anew would start at offset 0 of a redirected file, and
// renaming over it would take the file from under the shell's redirection.
int StreamDescriptor(const std::string& path) {
    if (path == "/dev/stdout") return STDOUT_FILENO;
    if (path == "/dev/stderr") return STDERR_FILENO;
    for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!path.starts_with(prefix) || path.size() == prefix.size()) continue;
        int fd = -1;
        const char* first = path.data() + prefix.size();
        const char* last = path.data() + path.size();
        const auto [end, error] = std::from_chars(first, last, fd);
        if (error == std::errc() && end == last) return fd;
    }
    return -1;
}

// The file a symbolic link finally names, so a save through the link keeps the link; the path
// itself for anything else (also when the link dangles).
std::string ResolveTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::array<char, PATH_MAX> resolved{};
    if (::realpath(path.c_str(), resolved.data()) == nullptr) return path;
    return resolved.data();
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail the save.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A fresh file next to target, or -1 with errno set.
int CreateTemp(const std::string& target, std::string& created) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::array<char, 32> suffix{};
        std::snprintf(suffix.data(), suffix.size(), ".tmp%08x", random());
        const std::string candidate = target + suffix.data();
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            created = candidate;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// Why no file can be made in the target's folder; a folder that exists but takes no new files
// (such as /proc) says ENOENT, which would wrongly read "no such file".
std::string CannotCreateText(const std::string& target, int error) {
    const std::string folder = FolderOf(target);
    struct stat info {};
    if (error == ENOENT && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return FillText(UiText("FileSaver", "フォルダー「%1」には新しいファイルを作れません"),
                        {folder});
    }
    return FillText(UiText("FileSaver", "フォルダー「%1」にファイルを作れません: %2"),
                    {folder, ErrnoText(error)});
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

// Writes to a pipe written in place, whose reader may go away: the write then fails with EPIPE
// instead of SIGPIPE ending the process (and the application's windows with it).
bool WriteWithoutSigpipe(int fd, std::span<const uint8_t> bytes) {
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    const bool written = WriteAll(fd, bytes);
    const int error = errno;
    if (!written && error == EPIPE && sigismember(&previous, SIGPIPE) == 0) {
        // Take back the signal the failed write left pending in this thread.
        const timespec now{};
        while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return written;
}

}  // namespace

FileSaver::~FileSaver() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

std::optional<std::string> FileSaver::Open(const std::string& path) {
    if (const int stream = StreamDescriptor(path); stream >= 0) {
        fd_ = ::fcntl(stream, F_DUPFD_CLOEXEC, 0);
        if (fd_ < 0) return ErrnoText(errno);
        inPlace_ = true;
        return std::nullopt;
    }
    const std::string target = ResolveTarget(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISFIFO(old.st_mode)) {
        // Without a reader the open would wait for one for ever.
        fd_ = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0 && errno == ENXIO) {
            return UiText("FileSaver", "名前付きパイプですが、読み出しているプログラムがありません");
        }
        if (fd_ < 0) return ErrnoText(errno);
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        inPlace_ = true;
        return std::nullopt;
    }
    if (exists && !S_ISREG(old.st_mode)) return NotRegularFileText(old.st_mode);
    // The rename needs no write permission on the old file itself: a file the user made
    // read-only is refused here, as writing it in place would be.
    if (exists && ::access(target.c_str(), W_OK) != 0) return ErrnoText(errno);

    fd_ = CreateTemp(target, temp_);
    if (fd_ < 0) return CannotCreateText(target, errno);
    if (exists && ::fchmod(fd_, old.st_mode & 07777) != 0) {
        const int error = errno;
        return ErrnoText(error);
    }
    target_ = target;
    return std::nullopt;
}

void FileSaver::Write(std::span<const uint8_t> bytes) {
    if (error_ || fd_ < 0) return;
    if (buffer_.size() + bytes.size() > kBufferBytes) {
        Flush();
        if (bytes.size() >= kBufferBytes) {
            if (!error_ && !WriteOut(bytes)) Fail(errno);
            return;
        }
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void FileSaver::Write(std::string_view text) {
    Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void FileSaver::Flush() {
    if (!error_ && fd_ >= 0 && !WriteOut(buffer_)) Fail(errno);
    buffer_.clear();
}

bool FileSaver::WriteOut(std::span<const uint8_t> bytes) {
    return inPlace_ ? WriteWithoutSigpipe(fd_, bytes) : WriteAll(fd_, bytes);
}

void FileSaver::Fail(int error) {
    if (!error_) error_ = ErrnoText(error);
}

std::optional<std::string> FileSaver::Finish() {
    if (fd_ < 0 && !error_) return ErrnoText(EBADF);
    Flush();
    if (!error_ && !inPlace_ && ::fsync(fd_) != 0) Fail(errno);
    // Some file systems report a late write error only here.
    const int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0) Fail(errno);
    if (error_ || inPlace_) return error_;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        Fail(errno);
        return error_;
    }
    temp_.clear();
    SyncFolder(FolderOf(target_));
    return std::nullopt;
}

}  // namespace varnok
