#include "MouseMapErrors.h"

namespace varnok {

std::optional<MouseMapErrors> JudgeMapErrors(const MouseProtocol& mouse, const WallMap& trueMaze) {
    const MouseWallLedger& ledger = mouse.WallLedger();
    if (!ledger.AnyWallSet()) return std::nullopt;
    const MouseMaze& maze = mouse.Maze();
    const CellBytes& visited = mouse.Visited();
    const WallMap& declared = mouse.DeclaredWalls();
    MouseMapErrors errors;
    for (int32_t x = 0; x < maze.width; ++x) {
        for (int32_t y = 0; y < maze.height; ++y) {
            for (const uint8_t side : {North, East}) {
                const std::optional<MouseEdge> edge = InnerEdge(maze, x, y, side);
                if (!edge) continue;
                const int32_t other = CellIndex(x + SideDeltaX(side), y + SideDeltaY(side));
                if (visited[size_t(edge->cell)] == 0 && visited[size_t(other)] == 0) continue;
                const bool isWall = EdgeWalled(trueMaze, maze, x, y, side);
                const bool said = EdgeWalled(declared, maze, x, y, side);
                if (said && !isWall) errors.falseWalls.push_back(*edge);
                if (isWall && !said) errors.missedWalls.push_back(*edge);
                const std::optional<int64_t> first = ledger.FirstFalseStep(*edge);
                if (first && (!errors.firstStep || *first < *errors.firstStep)) {
                    errors.firstStep = first;
                }
            }
        }
    }
    return errors;
}

}  // namespace varnok
