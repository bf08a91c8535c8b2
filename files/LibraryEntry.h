#pragma once
// One maze file of the maze library as the library lists it: what the file holds, the size and
// goals it is run with, the contest rules it breaks and what its name says. Read without any
// window, so that a library can be scanned on a worker thread or headless.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "MazeFileName.h"
#include "core/MazeModel.h"

namespace varnok {

struct LibraryEntry {
    std::string path;    // as found: the library folder joined with the file's place in it
    std::string folder;  // the folder holding the file, relative to the library folder ("" there)
    std::string name;    // the file name
    uintmax_t bytes = 0;
    int64_t modified = 0;  // the file's modification time, nanoseconds of the file clock

    std::string error;  // why the file could not be read (the reader's message); empty: read
    WallMap maze{};
    int32_t width = 0;  // the size it is run with: the file's own, else 32 x 32
    int32_t height = 0;
    std::array<int32_t, 4> goals{};        // as varnok-run chooses them for the file
    std::vector<int32_t> goalCells;        // the distinct ones, in increasing cell index
    std::vector<std::string> failedRules;  // ContestRuleId of each rule broken, in check order
    MazeFileName origin;
    uint64_t fingerprint = 0;  // equal for the same walls, size and goals
    std::string duplicateOf;   // the path of an earlier entry with the same fingerprint

    bool Readable() const { return error.empty(); }
    bool Passed() const { return Readable() && failedRules.empty(); }
    // The classic contest's size (up to 16 x 16), else half-size.
    bool Classic() const { return width <= 16 && height <= 16; }
};

// Reads the file at path (found below the library folder root) and checks it. Never throws: a
// file that cannot be read or parsed gives an entry with its error.
LibraryEntry ReadLibraryEntry(const std::filesystem::path& path, const std::filesystem::path& root);

}  // namespace varnok
