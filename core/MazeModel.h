#pragma once
// Cells, walls and headings: the encodings every layer exchanges.
//
// The grid is a fixed 32 x 32; cell index = x * 32 + y, x growing East, y growing North.
// A wall byte has the sides West 0x01, North 0x02, East 0x04, South 0x08 in its low nibble and
// the same sides again in its high nibble; a side is walled when either nibble has its bit.
// A heading code is the wall byte of a cell walled on that side only, in both nibbles.

#include <array>
#include <cstdint>

namespace varnok {

inline constexpr int kGridSize = 32;
inline constexpr int kCellCount = kGridSize * kGridSize;

using WallMap = std::array<uint8_t, kCellCount>;
using CellBytes = std::array<uint8_t, kCellCount>;
using CellWords = std::array<int32_t, kCellCount>;

// Heading codes (and the two-nibble side masks of a wall byte).
inline constexpr uint8_t West = 0x11;
inline constexpr uint8_t North = 0x22;
inline constexpr uint8_t East = 0x44;
inline constexpr uint8_t South = 0x88;

// Relative wall bits: the mouse's own frame. The same codes name relative turns.
inline constexpr uint8_t kFront = 0x11;
inline constexpr uint8_t kRight = 0x22;
inline constexpr uint8_t kBack = 0x44;
inline constexpr uint8_t kLeft = 0x88;

constexpr int CellIndex(int x, int y) { return x * kGridSize + y; }
constexpr int CellX(int cell) { return cell / kGridSize; }
constexpr int CellY(int cell) { return cell % kGridSize; }

// Change of cell index for one step in heading h; 0 for any byte that is not a heading code.
constexpr int StepDelta(uint8_t h) {
    switch (h) {
        case West: return -kGridSize;
        case North: return 1;
        case East: return kGridSize;
        case South: return -1;
        default: return 0;
    }
}

// Row n, column k: n rotated left by k places within four bits, copied into both nibbles.
// Column 1 turns a heading right (a set of sides a quarter turn clockwise), 2 reverses it,
// 3 turns it left.
inline constexpr std::array<std::array<uint8_t, 4>, 16> RotateTable = [] {
    std::array<std::array<uint8_t, 4>, 16> table{};
    for (int n = 0; n < 16; ++n) {
        for (int k = 0; k < 4; ++k) {
            const int rotated = ((n << k) | (n >> (4 - k))) & 0x0F;
            table[n][k] = static_cast<uint8_t>(rotated * 0x11);
        }
    }
    return table;
}();

// Lookups take the row from the low nibble only.
constexpr uint8_t Rotate(uint8_t value, int column) { return RotateTable[value & 0x0F][column]; }
constexpr uint8_t TurnedRight(uint8_t h) { return Rotate(h, 1); }
constexpr uint8_t Reversed(uint8_t h) { return Rotate(h, 2); }
constexpr uint8_t TurnedLeft(uint8_t h) { return Rotate(h, 3); }

// A relative set r as absolute sides for heading h (North column 1, East 2, South 3; West: r).
constexpr uint8_t RelativeToAbsolute(uint8_t r, uint8_t h) {
    switch (h) {
        case North: return Rotate(r, 1);
        case East: return Rotate(r, 2);
        case South: return Rotate(r, 3);
        default: return r;
    }
}

// The frame of a W x H maze (both 1..32) in the lower-left corner of the grid: the start cell
// becomes 0x44 (its East wall, replacing what it held), then West, North, East and South
// boundary walls are ORed in. Callers keep W and H within 1..32.
void ApplyBoundaryWalls(WallMap& map, int width, int height);

}  // namespace varnok
