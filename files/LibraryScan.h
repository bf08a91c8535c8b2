#pragma once
// Finding the maze files of the library's folders.

#include <filesystem>
#include <string>
#include <vector>

#include "LibraryEntry.h"

namespace varnok {

// A file found below a library folder.
struct LibraryFile {
    std::filesystem::path path;
    std::filesystem::path root;  // the library folder it was found in
};

// Every file below the folders, recursively, whose name ends in a maze file's extension
// (.txt, .maze, .maz, .bin, in any case), sorted by path within each folder. Hidden folders
// (a clone's .git) are skipped and links to folders are not followed. A subfolder that cannot
// be read is listed itself (ReadLibraryEntry then says why it cannot be read); a library folder
// that cannot be read is named in problems.
std::vector<LibraryFile> ListLibraryFiles(const std::vector<std::filesystem::path>& folders,
                                          std::vector<std::string>& problems);

// Marks each readable entry whose fingerprint an earlier entry has with that entry's path.
void MarkDuplicates(std::vector<LibraryEntry>& entries);

}  // namespace varnok
