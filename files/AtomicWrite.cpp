#include "AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "ErrnoText.h"

namespace varnok {

namespace {

// Closes the descriptor and removes the temporary file unless Commit() was reached.
class TempFile {
public:
    TempFile() = default;
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }

    // Creates a fresh file next to target; false with errno set on failure.
    bool Create(const std::string& target) {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::array<char, 32> suffix{};
            std::snprintf(suffix.data(), suffix.size(), ".tmp%08x", random());
            const std::string candidate = target + suffix.data();
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                path_ = candidate;
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Closes the file, reporting a late write error (some file systems report them only here).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

    // The file has been renamed over the target: nothing is left to remove.
    void Commit() { path_.clear(); }

private:
    int fd_ = -1;
    std::string path_;
};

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

// The file a symbolic link finally names, so a save through the link keeps the link; the path
// itself for anything else (also when the link dangles).
std::string ResolveTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::array<char, PATH_MAX> resolved{};
    if (::realpath(path.c_str(), resolved.data()) == nullptr) return path;
    return resolved.data();
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail the save.
void SyncFolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> WriteAtomically(const std::string& path,
                                           std::span<const uint8_t> bytes) {
    const std::string target = ResolveTarget(path);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return ErrnoText(EISDIR);
    // The rename needs no write permission on the old file itself: a file the user made
    // read-only is refused here, as writing it in place would be.
    if (exists && ::access(target.c_str(), W_OK) != 0) return ErrnoText(errno);

    TempFile temp;
    if (!temp.Create(target)) return ErrnoText(errno);
    if (exists && S_ISREG(old.st_mode) && ::fchmod(temp.fd(), old.st_mode & 07777) != 0) {
        return ErrnoText(errno);
    }
    if (!WriteAll(temp.fd(), bytes)) return ErrnoText(errno);
    if (::fsync(temp.fd()) != 0) return ErrnoText(errno);
    if (!temp.Close()) return ErrnoText(errno);
    if (::rename(temp.path().c_str(), target.c_str()) != 0) return ErrnoText(errno);
    temp.Commit();
    SyncFolderOf(target);
    return std::nullopt;
}

}  // namespace varnok
