#pragma once
// Saves a file as a stream of writes without ever destroying what the path held: a regular file
// (or a new one) is written to a temporary file next to it and renamed over it only when every
// byte is written; a named pipe and the standard output and error streams are written in place,
// as nothing can replace them; a device or a socket is refused, so a save never turns /dev/full
// or /dev/null into a regular file.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

class FileSaver {
public:
    FileSaver() = default;
    ~FileSaver();  // an unfinished save leaves the old file as it was
    FileSaver(const FileSaver&) = delete;
    FileSaver& operator=(const FileSaver&) = delete;

    // Starts a save to path; the reason in the user interface's language when it cannot start.
    // A symbolic link is followed, so the file it names is replaced and the link stays. An
    // existing regular file keeps its permission bits and must be writable; a new one gets the
    // usual ones (0666 less the umask). "/dev/stdout", "/dev/stderr" and "/dev/fd/N" write to
    // this process's own descriptor. A named pipe nobody reads is refused rather than waited on.
    std::optional<std::string> Open(const std::string& path);

    // Adds bytes; a failed write is kept and reported by Finish (later writes do nothing).
    void Write(std::span<const uint8_t> bytes);
    void Write(std::string_view text);

    // Writes what is buffered, flushes it to the disk and puts the file in place; the first
    // failure since Open otherwise. A failed save removes its temporary file.
    std::optional<std::string> Finish();

    // Whether the file is written in place (a pipe or a stream), where a failure cannot be
    // undone.
    bool InPlace() const { return inPlace_; }

private:
    void Flush();
    bool WriteOut(std::span<const uint8_t> bytes);
    void Fail(int error);

    int fd_ = -1;
    bool inPlace_ = false;
    std::string target_;  // the file renamed over; empty in place
    std::string temp_;    // the temporary file while it exists
    std::vector<uint8_t> buffer_;
    std::optional<std::string> error_;
};

}  // namespace varnok
