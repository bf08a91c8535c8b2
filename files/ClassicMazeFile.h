#pragma once
// The classic 256-byte binary of 16 x 16 mazes, still passed around among micromouse builders:
// one byte per cell at x * 16 + y from the South-West corner, walls North 0x1, East 0x2,
// South 0x4, West 0x8 in the low nibble (the file wall nibble order); the high nibble is ignored.

#include <cstdint>
#include <span>

#include "MazeFile.h"

namespace varnok {

// The maze in the lower-left 16 x 16 of the grid. Every wall ends up on both sides of its edge
// and in both nibbles, even when the file records it in one cell only, and the outer frame is
// closed. Goals: the classic contest's centre (7,7), (7,8), (8,7), (8,8) (GoalOrigin::Standard).
// Precondition: bytes.size() == kClassicMazeBytes.
MazeFileData ParseClassicMaze(std::span<const uint8_t> bytes);

}  // namespace varnok
