// Writes the maze library's own mazes into a folder: varnok-shipped-mazes FOLDER.

#include <filesystem>
#include <iostream>

#include "files/AtomicWrite.h"
#include "files/ShippedMazes.h"

int main(int argc, char** argv) {
    // Exactly one argument, the folder, is accepted; anything else is a usage error with status 2.
    if (argc != 2) {
        std::cerr << "usage: varnok-shipped-mazes FOLDER\n";
        return 2;
    }
    // The folder may already exist. This overload reports a failure by throwing, not through the
    // return value.
    std::filesystem::create_directories(argv[1]);
    for (const varnok::ShippedMaze& maze : varnok::kShippedMazes) {
        const std::string text = varnok::ShippedMazeDrawing(maze);
        const std::string path =
            (std::filesystem::path(argv[1]) / varnok::ShippedMazeFileName(maze)).string();
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
        // Stops at the first file that cannot be written and returns 1; files written before it
        // stay in the folder.
        if (const auto error = varnok::WriteAtomically(path, {bytes, text.size()})) {
            std::cerr << path << ": " << *error << '\n';
            return 1;
        }
    }
    return 0;
}
