/*
 * Reads a file the user named in steps. It stats the path and refuses anything but a regular file,
 * opens it without blocking, checks the opened descriptor again with fstat, then reads at most
 * limit bytes. Each failure returns a user-facing text built from errno or a UiText message
 * instead of bytes.
 */
#include "UserFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ErrnoText.h"
#include "core/UiText.h"

namespace varnok {

namespace {

// Closes the descriptor on every way out of the reader.
class ReadDescriptor {
public:
    explicit ReadDescriptor(int fd) : fd_(fd) {}
    ~ReadDescriptor() {
        // A failed open yields a negative descriptor, which is not closed.
        if (fd_ >= 0) ::close(fd_);
    }
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string NotRegularFileText(uint32_t mode) {
    // A directory uses the system's errno text; each other kind has its own message, with a
    // general one for anything left over.
    if (S_ISDIR(mode)) return ErrnoText(EISDIR);
    if (S_ISFIFO(mode)) return UiText("UserFileRead", "名前付きパイプで、ファイルではありません");
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return UiText("UserFileRead", "デバイスで、ファイルではありません");
    }
    if (S_ISSOCK(mode)) return UiText("UserFileRead", "ソケットで、ファイルではありません");
    return UiText("UserFileRead", "通常のファイルではありません");
}

std::variant<UserFileBytes, std::string> ReadUserFile(const std::string& path, size_t limit,
                                                      OverLimit overLimit) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return ErrnoText(errno);
    if (!S_ISREG(info.st_mode)) return NotRegularFileText(info.st_mode);
    // Not blocking, and checked again once open: the path may have been replaced meanwhile.
    const ReadDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) return ErrnoText(errno);
    if (::fstat(file.get(), &info) != 0) return ErrnoText(errno);
    if (!S_ISREG(info.st_mode)) return NotRegularFileText(info.st_mode);

    UserFileBytes read;
    // The size comes from fstat on the opened descriptor, not from the first stat of the path.
    read.size = static_cast<uint64_t>(info.st_size);
    // With ReadStart, a file over the limit is read up to the limit and size keeps its whole size.
    // For example, 5000 bytes with limit 4096 reads 4096 and Truncated() is true.
    if (read.size > limit && overLimit == OverLimit::Refuse) {
        return FillText(UiText("UserFileRead", "%1 バイトあり、読み込める上限の %2 バイトを超えています"),
                        {std::to_string(read.size), std::to_string(limit)});
    }
    // The file may grow while it is read: never past the limit.
    const size_t wanted = read.size < limit ? static_cast<size_t>(read.size) : limit;
    read.bytes.resize(wanted);
    size_t filled = 0;
    while (filled < wanted) {
        const ssize_t got = ::read(file.get(), read.bytes.data() + filled, wanted - filled);
        if (got < 0) {
            // An interrupted read is retried without moving filled.
            if (errno == EINTR) continue;
            return ErrnoText(errno);
        }
        if (got == 0) break;  // it shrank meanwhile
        filled += static_cast<size_t>(got);
    }
    read.bytes.resize(filled);
    // If the file shrank, size drops to what was read so Truncated() stays false. For example,
    // st_size 100 with only 60 read gives size 60, while a cut at the limit keeps the larger size.
    if (filled < wanted) read.size = filled;
    return read;
}

}  // namespace varnok
