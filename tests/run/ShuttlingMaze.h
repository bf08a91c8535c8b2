#pragma once
// A 16 x 16 contest maze (goals (7,7) to (8,8)) on which algorithm 0 with straight priority 2
// shuttles for ever between the start and a goal: with turns weighted, the search over known
// edges comes out cheaper than the optimistic one, so the finish test never holds.

namespace varnok::testing {

inline constexpr const char* kShuttlingMaze = R"(
o---o---o---o---o---o---o---o---o---o---o---o---o---o---o---o---o
|   |       |   |       |       |                               |
o   o   o   o   o   o   o   o   o   o---o---o---o---o---o---o   o
|   |   |   |   |   |   |   |   |                               |
o   o   o   o   o   o   o   o   o   o---o---o---o---o---o---o   o
|   |   |       |   |   |                                   |   |
o   o   o   o---o   o   o   o---o   o   o---o   o---o---o---o   o
|       |           |               |   |   |       |           |
o   o   o   o---o---o   o---o---o   o   o   o   o   o   o---o   o
|   |   |               |       |   |   |   |   |       |   |   |
o   o   o   o---o---o---o---o---o   o   o---o   o   o   o   o   o
|   |   |                           |           |   |   |   |   |
o   o   o---o   o---o   o---o---o---o---o---o---o   o   o---o   o
|   |       |       |   |               |           |           |
o   o   o   o   o   o---o   o---o---o   o   o   o---o---o   o   o
|       |       |       |           |       |       |       |   |
o   o---o   o---o   o---o   o   o   o   o---o---o   o   o---o---o
|       |       |       |   |       |       |       |       |   |
o   o   o   o   o   o---o   o---o---o   o   o   o---o---o   o   o
|   |       |       |   |               |           |           |
o   o   o---o   o---o   o---o---o---o---o---o---o   o   o---o   o
|   |   |                           |           |   |   |   |   |
o   o   o   o---o---o---o---o---o   o   o---o   o   o   o   o   o
|   |   |               |       |   |   |   |   |       |   |   |
o   o   o   o---o---o   o---o---o   o   o   o   o   o   o---o   o
|       |           |               |   |   |       |           |
o   o   o   o---o   o   o   o---o   o   o---o   o---o---o---o   o
|   |   |       |   |   |                                   |   |
o   o   o   o   o   o   o   o   o   o---o---o---o---o---o---o   o
|   |   |   |   |   |   |   |   |                               |
o   o   o   o   o   o   o   o   o   o---o---o---o---o---o---o   o
|   |       |   |       |       |                               |
o---o---o---o---o---o---o---o---o---o---o---o---o---o---o---o---o
)";

}  // namespace varnok::testing
