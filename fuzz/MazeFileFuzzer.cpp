// libFuzzer target for the maze file readers (the own two formats and the imported drawing and
// classic binary): any bytes must give a maze or a typed error, never a crash, and every maze
// read must survive being written and read again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "files/MazeDrawing.h"
#include "files/MazeFile.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        uint32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

void CheckError(const varnok::MazeFileError& error, const std::string& path) {
    Check(error.path == path);
    Check(!error.message.empty());
    Check(IsValidUtf8(error.message));
    if (error.kind == varnok::MazeFileErrorKind::MalformedText) {
        Check(error.number >= 1 && error.number <= varnok::kTextMazeNumbers);
        Check(error.line >= 1);
    } else if (error.kind == varnok::MazeFileErrorKind::MalformedDrawing) {
        Check(error.line >= 1 && error.column >= 1);
    } else {
        Check(error.kind != varnok::MazeFileErrorKind::CannotWrite);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = "fuzz.maz";
    const auto result = varnok::ParseMazeBytes(std::span<const uint8_t>(data, size), path);
    if (const auto* error = std::get_if<varnok::MazeFileError>(&result)) {
        CheckError(*error, path);
        return 0;
    }

    const auto& maze = std::get<varnok::MazeFileData>(result);
    Check(maze.fileKind == 1 || maze.fileKind == 2);
    Check(IsValidUtf8(maze.title));
    if (maze.isText()) {
        for (uint8_t cell : maze.maze) Check((cell >> 4) == (cell & 0x0F));
    } else {
        Check(maze.title.empty());
    }
    if (maze.isImported()) {
        // A drawing or a classic file: its size, walls in both nibbles and nothing outside it,
        // goals inside it in increasing order.
        Check(maze.fileKind == 1);
        Check(maze.width >= 1 && maze.width <= 32 && maze.height >= 1 && maze.height <= 32);
        for (int cell = 0; cell < 1024; ++cell) {
            const uint8_t walls = maze.maze[static_cast<size_t>(cell)];
            Check((walls >> 4) == (walls & 0x0F));
            if (cell / 32 >= maze.width || cell % 32 >= maze.height) Check(walls == 0);
        }
        for (size_t i = 0; i < maze.goals.size(); ++i) {
            Check(maze.goals[i] / 32 < maze.width && maze.goals[i] % 32 < maze.height);
            if (i > 0) Check(maze.goals[i - 1] < maze.goals[i]);
        }
    } else {
        Check(maze.width == 0 && maze.height == 0 && maze.goals.empty());
    }

    // Written again in its own format, the maze must read back the same. Left out by design:
    // a binary maze whose start cell has a North wall (read back in the other bit order), and
    // one whose 1024 bytes are plain text starting like a drawing (read back as a drawing; only
    // a start cell byte with unlike nibbles, never one of a maze made here, can begin so).
    const auto bytes = varnok::FormatMazeFile(maze.maze, maze.fileKind);
    if (maze.isText() ||
        ((maze.maze[0] & varnok::North) == 0 && !varnok::LooksLikeMazeDrawing(bytes))) {
        const auto again = varnok::ParseMazeBytes(bytes, path);
        const auto* reread = std::get_if<varnok::MazeFileData>(&again);
        Check(reread != nullptr);
        Check(reread->maze == maze.maze);
        Check(reread->fileKind == maze.fileKind);
        Check(reread->title.empty());
    }
    return 0;
}
