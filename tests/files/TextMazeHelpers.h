#pragma once
// Building and altering text maze files in tests.

#include <string>

#include "files/MazeFile.h"

namespace varnok::testing {

inline std::string TextOf(const WallMap& maze) {
    const std::vector<uint8_t> bytes = FormatMazeFile(maze, 2);
    return {bytes.begin(), bytes.end()};
}

// Replaces word (1-based, with its comma) of line (1-based) by replacement.
inline std::string ReplaceWord(std::string text, int line, int word,
                               const std::string& replacement) {
    size_t start = 0;
    for (int l = 1; l < line; ++l) start = text.find('\n', start) + 1;
    for (int w = 1; w < word; ++w) start = text.find(',', start) + 1;
    const size_t end = text.find(',', start) + 1;
    return text.replace(start, end - start, replacement);
}

// Replaces the two title lines (their words, without the line ends).
inline std::string WithTitleLines(std::string text, const std::string& line1,
                                  const std::string& line2) {
    const size_t end1 = text.find('\r');
    text.replace(0, end1, line1);
    const size_t start2 = text.find('\n') + 1;
    text.replace(start2, text.find('\r', start2) - start2, line2);
    return text;
}

}  // namespace varnok::testing
