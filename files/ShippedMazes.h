#pragma once
// The mazes Varnok ships for its maze library: random contest mazes from the project's own
// generator (core/RandomMaze.h), seeds chosen so that every rule of the maze check passes, written
// as archive drawings so that each file carries its size and goal cells.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/MazeModel.h"

namespace varnok {

struct ShippedMaze {
    int32_t size;  // width and height
    uint64_t seed;
};

inline constexpr std::array<ShippedMaze, 20> kShippedMazes{{
    {16, 127},  {16, 281},  {16, 380},  {16, 757},  {16, 896},  {16, 937},  {16, 939},
    {16, 1203}, {16, 2040}, {16, 3283}, {32, 236},  {32, 933},  {32, 978},  {32, 1150},
    {32, 1202}, {32, 1462}, {32, 3546}, {32, 3609}, {32, 4761}, {32, 5755},
}};

// "varnok-16x16-seed127.txt"
std::string ShippedMazeFileName(const ShippedMaze& maze);

// The maze made from the seed, as an archive drawing with its start and goal cells marked.
std::string ShippedMazeDrawing(const ShippedMaze& maze);

// A width x height maze as an archive drawing (North row first, posts 'o', walls "---" and '|',
// 'S' at the start cell, 'G' at each goal cell); a wall counts when either cell records it.
std::string FormatMazeDrawing(const WallMap& maze, int32_t width, int32_t height,
                              std::span<const int32_t> goals);

}  // namespace varnok
