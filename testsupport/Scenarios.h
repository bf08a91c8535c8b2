#pragma once
// Mazes shared by tests, benchmarks and tools: ASCII drawings, the open maze, the serpentine and
// seeded random perfect mazes. Every maze is a true maze: each wall stands in both cells' bytes,
// in both nibbles.

#include <cstdint>
#include <string_view>

#include "core/MazeModel.h"

namespace varnok::scenarios {

struct TrueMaze {
    WallMap walls{};
    int width = 0;
    int height = 0;
};

// Parses a drawing in the public archives' notation, North at the top, start at the bottom left:
//   o---o---o
//   |       |
//   o   o   o
//   |   |   |
//   o---o---o
// Posts may be 'o' or '+'; a horizontal wall is "---", a vertical one '|'. Lines may carry
// leading newlines (raw string literals); trailing blanks may be missing. Throws
// std::invalid_argument on a malformed drawing (test code only).
TrueMaze ParseAscii(std::string_view drawing);

// The maze File New makes: boundary walls of width x height and the start cell's East wall.
TrueMaze OpenMaze(int width, int height);

// 32 x 32: every column a corridor, neighbouring columns joined alternately at the top and at the
// bottom, starting with columns 0 and 1 at the top. The far end is (31, 0).
TrueMaze Serpentine();

// A perfect maze (exactly one path between any two cells) of width x height, made from seed; the
// start cell keeps its East wall. The same seed gives the same maze on every platform.
TrueMaze RandomPerfect(int width, int height, uint64_t seed);

// Sets or clears the wall on side (a heading code) of cell (x, y), and its twin in the neighbour.
void SetWall(TrueMaze& maze, int x, int y, uint8_t side, bool present);

// A legal 7 x 7 contest maze whose 3 x 3 goal area (2,2)..(4,4), marked 'G' as the archives
// mark it, is entered only at (3,4) from the North.
inline constexpr std::string_view kThreeByThreeGoalArea = R"(
o---o---o---o---o---o---o---o
|                           |
o   o   o---o---o---o---o   o
|   |                   |   |
o   o   o---o   o---o   o   o
|   |   | G   G   G |   |   |
o   o   o   o   o   o   o   o
|   |   | G   G   G |   |   |
o   o   o   o   o   o   o   o
|   |   | G   G   G |   |   |
o   o   o---o---o---o   o   o
|   |                   |   |
o   o---o---o---o---o---o   o
| S |                       |
o---o---o---o---o---o---o---o
)";

// 3 x 3, the start walled East, a wall East of (0,1) and one North of (1,1): the West column is
// a corridor from the start to the top row.
inline constexpr std::string_view kWestCorridor = R"(
o---o---o---o
|           |
o   o---o   o
|   |       |
o   o   o   o
|   |       |
o---o---o---o
)";

}  // namespace varnok::scenarios
