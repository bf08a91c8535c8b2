#pragma once
// The two maze file formats: binary (1024 wall bytes, in either of two bit orders) and text
// (132 comma-terminated hexadecimal words: four title words, then one line per row, North first).
// Both always cover the whole 32 x 32 grid.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/MazeModel.h"

namespace varnok {

struct MazeFileData {
    WallMap maze{};
    int32_t fileKind = 0;  // 1 binary, 2 text
    std::string title;     // UTF-8 title (text files), empty otherwise
    bool isText() const { return fileKind == 2; }
};

enum class MazeFileErrorKind { CannotOpen, Empty, ShortBinary, MalformedText, CannotWrite };

struct MazeFileError {
    MazeFileErrorKind kind;
    std::string path;
    int line = 0;         // MalformedText: 1-based line of the fault
    int number = 0;       // MalformedText: which of the 132 numbers (1-based)
    std::string message;  // full UTF-8 text naming the file and the problem
};

inline constexpr size_t kBinaryMazeBytes = 1024;
inline constexpr size_t kTextMazeBytes = 1520;  // as written: 2 x 24 + 32 x 46
inline constexpr int kTextMazeNumbers = 132;    // 4 title words + 32 rows x 4

// Reads either format (both binary bit orders). No maze is produced on error.
std::variant<MazeFileData, MazeFileError> ReadMazeFile(const std::string& path);

// The reader on a file's content in memory; path only names the file in messages.
std::variant<MazeFileData, MazeFileError> ParseMazeBytes(std::span<const uint8_t> bytes,
                                                         const std::string& path);

// fileKind 1 writes binary, anything else text. Atomic: temp file + rename; the old file survives
// a failure.
std::optional<MazeFileError> WriteMazeFile(const std::string& path, const WallMap& maze,
                                           int32_t fileKind);

// The exact bytes WriteMazeFile writes: the 1024 wall bytes as held for fileKind 1, otherwise
// the 1520-byte text with an empty title, lower-case digits and CR LF line ends.
std::vector<uint8_t> FormatMazeFile(const WallMap& maze, int32_t fileKind);

// A file wall nibble (North 0x1, East 0x2, South 0x4, West 0x8) as a wall byte with both nibbles
// alike, and the low nibble of a wall byte back as a file wall nibble.
constexpr uint8_t WallByteFromFileNibble(uint8_t nibble) {
    return Rotate(nibble, 1);
}
constexpr uint8_t FileNibbleFromWallByte(uint8_t wallByte) {
    return Rotate(wallByte, 3) & 0x0F;
}

}  // namespace varnok
