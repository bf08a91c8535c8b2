#pragma once
// Reads a file the user named (a maze, a mouse profile, a CSV to merge) without ever waiting on
// it or reading without end: what is not a regular file is refused before it is opened, since a
// named pipe blocks the open until someone writes and a device such as /dev/zero reports a size
// of 0 and never ends.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace varnok {

// What to do with a regular file larger than the limit.
enum class OverLimit {
    Refuse,     // an error naming the size and the limit
    ReadStart,  // its first limit bytes; UserFileBytes::size tells the whole size
};

struct UserFileBytes {
    std::vector<uint8_t> bytes;
    uint64_t size = 0;  // the file's size when opened; more than bytes.size() when cut at the limit

    bool Truncated() const { return size > bytes.size(); }
};

// The bytes of the regular file at path (a symbolic link is followed), at most limit of them, or
// a short reason in the user interface's language, to follow "cannot open FILE: ".
std::variant<UserFileBytes, std::string> ReadUserFile(const std::string& path, size_t limit,
                                                      OverLimit overLimit = OverLimit::Refuse);

// Why the file type in mode (a stat st_mode that is not a regular file) cannot be read or written
// as a file: "フォルダーです", "名前付きパイプです", ...
std::string NotRegularFileText(uint32_t mode);

}  // namespace varnok
