#pragma once
// What a maze file's name says about where the maze comes from, as the public archives name their
// files: "alljapan-033-2012-frsh-fin", "apec2016", "uk2001f", "japan2019hef", "AAMC24Maze".

#include <cstdint>
#include <string>
#include <string_view>

namespace varnok {

struct MazeFileName {
    std::string contest;  // the contest's usual name ("All Japan", "APEC"), or empty
    int32_t year = 0;     // 1970..2069, or 0 when the name gives none
};

// Reads a file name without its folder (the extension is ignored). The contest is known by a
// prefix of the name; the year is a four-digit number from 1970 to 2069 standing alone among
// the digits (and not after "seed"), or two digits straight after a known contest's prefix (70..99
// the 1900s).
MazeFileName ParseMazeFileName(std::string_view name);

}  // namespace varnok
