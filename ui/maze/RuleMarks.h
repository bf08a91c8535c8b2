#pragma once
// Marks over a drawn maze for the cells that break a contest rule: a magenta square inside each
// cell, or a magenta dot on each post. They stay on the surface until the next DrawMaze.

#include <cstdint>
#include <vector>

namespace varnok {

class Canvas;

// cells are cell indices; with posts, each names the post at its South-West corner.
void DrawRuleMarks(Canvas& canvas, const std::vector<int32_t>& cells, bool posts);

}  // namespace varnok
