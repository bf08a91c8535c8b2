#pragma once
// The two maze file formats: binary (1024 wall bytes, in either of two bit orders) and text
// (132 comma-terminated hexadecimal words: four title words, then one line per row, North first).
// Both always cover the whole 32 x 32 grid.
//
// The reader also imports the community formats, recognised by content: the ASCII drawing of the
// public maze archives (MazeDrawing.h) and the classic 256-byte binary of 16 x 16 mazes
// (ClassicMazeFile.h). They are read only; an imported maze is saved in the binary format.
//
// Which format a file is, in this order:
//   1. empty: an error;
//   2. first byte '0': text;
//   3. a drawing (LooksLikeMazeDrawing): its first non-blank line is a whole row of posts and
//      walls, or it starts like one and the file holds nothing but printable ASCII text;
//   4. exactly 256 bytes: the classic binary;
//   5. anything else: binary, exactly 1024 bytes (any other size is an error).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/MazeModel.h"

namespace varnok {

// What a file was read as.
enum class MazeFormat {
    Binary,        // exactly 1024 bytes, either bit order
    Text,          // the hexadecimal text format
    AsciiDrawing,  // the public archives' drawing (posts 'o' or '+', walls "---" and '|')
    Classic256,    // the classic 256-byte binary of a 16 x 16 maze
};

// Where MazeFileData::goals came from.
enum class GoalOrigin {
    None,      // the file says nothing about goals
    Marked,    // the file marks them (the 'G' cells of a drawing)
    Standard,  // the format implies them: the classic contest's four centre cells
};

struct MazeFileData {
    WallMap maze{};
    int32_t fileKind = 0;  // 1 binary, 2 text; an imported maze is 1, the format it is saved in
    std::string title;     // UTF-8 title (text files), empty otherwise
    MazeFormat format = MazeFormat::Binary;
    // The maze size the file defines, or 0 when it gives none (the two own formats).
    int32_t width = 0;
    int32_t height = 0;
    // The goal cells the file gives, as cell indices in increasing order; may be more than four
    // (a goal area). SelectGoalCells (core/GoalSelection.h) makes at most four of them.
    std::vector<int32_t> goals;
    GoalOrigin goalOrigin = GoalOrigin::None;

    bool isText() const { return fileKind == 2; }
    // Read from a community format: File Save must not write over the file in another format.
    bool isImported() const {
        return format == MazeFormat::AsciiDrawing || format == MazeFormat::Classic256;
    }
};

enum class MazeFileErrorKind {
    CannotOpen,
    Empty,
    ShortBinary,
    LongBinary,  // a file taken for binary that is longer than 1024 bytes
    MalformedText,
    CannotWrite,
    MalformedDrawing,
};

struct MazeFileError {
    MazeFileErrorKind kind;
    std::string path;
    int line = 0;         // MalformedText, MalformedDrawing: 1-based line of the fault
    int number = 0;       // MalformedText: which of the 132 numbers (1-based)
    std::string message;  // full UTF-8 text naming the file and the problem
    int column = 0;       // MalformedDrawing: 1-based column (byte) of the fault in its line
};

inline constexpr size_t kBinaryMazeBytes = 1024;
inline constexpr size_t kTextMazeBytes = 1520;    // as written: 2 x 24 + 32 x 46
inline constexpr int kTextMazeNumbers = 132;      // 4 title words + 32 rows x 4
inline constexpr size_t kClassicMazeBytes = 256;  // 16 x 16 cells, one byte each

// Reads any format above (both binary bit orders) from a regular file, looking at its first
// 1 MiB at most. No maze is produced on error.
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
