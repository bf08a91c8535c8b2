#pragma once
// Replaces a file's content all at once, so that a failed save never destroys the old file.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace varnok {

// Writes bytes to a temporary file in the target's folder, flushes it to the disk and renames it
// over path only when every byte is written; a named pipe or a standard stream is written in
// place and a device is refused (see FileSaver). A symbolic link is followed, so the file it
// names is replaced and the link stays. An existing target keeps its permission bits and must be
// writable; a new one gets the usual ones (0666 less the umask). On failure the temporary file is
// removed, the old file is left as it was, and the result is the reason, in the user interface's
// language.
std::optional<std::string> WriteAtomically(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace varnok
