#pragma once
// Small helpers for engine tests: a search state over a drawn maze, and step maps as text.

#include <sstream>
#include <string>
#include <string_view>

#include "core/TAdachForm.h"
#include "testsupport/Scenarios.h"

namespace varnok::testing {

// A fresh search state whose known map is the whole drawn maze and whose goals are one cell.
inline TAdachForm StateOver(const scenarios::TrueMaze& maze, int goal) {
    TAdachForm state;
    state.MazeWidth = maze.width;
    state.MazeHeight = maze.height;
    state.KnownMap = maze.walls;
    state.Goal1 = state.Goal2 = state.Goal3 = state.Goal4 = goal;
    state.ResetState(0);
    state.ResetState(1);
    return state;
}

inline char HeadingLetter(uint8_t h) {
    switch (h) {
        case West: return 'W';
        case North: return 'N';
        case East: return 'E';
        case South: return 'S';
        default: return '.';
    }
}

// Rows from the top row down, "value+heading" per cell, cells separated by blanks and rows by
// " / ": "2N 4E 5E / 1N 3E 4E / 0N 5S 6S". Unreached cells read "-".
inline std::string StepMapText(const TAdachForm& s, int width, int height) {
    std::ostringstream out;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const int cell = CellIndex(x, y);
            if (x > 0) out << ' ';
            if (s.StepMap[cell] == 4095) {
                out << '-';
            } else {
                out << s.StepMap[cell] << HeadingLetter(s.DirMap[cell]);
            }
        }
        if (y > 0) out << " / ";
    }
    return out.str();
}

// Route bytes from index 0 up to and including index top, as "00 82 02 81 C2".
inline std::string RouteBytes(const TAdachForm& s, int top) {
    std::string text;
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int i = 0; i <= top; ++i) {
        if (i > 0) text += ' ';
        text += kHex[s.Route[i] >> 4];
        text += kHex[s.Route[i] & 0x0F];
    }
    return text;
}

}  // namespace varnok::testing
