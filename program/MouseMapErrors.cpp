/*
 * Compares the program's declared walls with the true maze, each inner edge once. It collects
 * false and missed walls and the earliest command after which any judged edge held a false wall,
 * all as of map.command.
 */
#include "MouseMapErrors.h"

namespace varnok {

std::optional<MouseMapErrors> JudgeMapErrors(const MouseMapAsOf& map, const WallMap& trueMaze) {
    const MouseWallLedger& ledger = map.ledger;
    if (!ledger.AnyWallSet(map.command)) return std::nullopt;
    const MouseMaze& maze = map.maze;
    MouseMapErrors errors;
    for (int32_t x = 0; x < maze.width; ++x) {
        for (int32_t y = 0; y < maze.height; ++y) {
            // The North and East sides of every cell cover each inner edge once; InnerEdge yields
            // none for frame edges.
            for (const uint8_t side : {North, East}) {
                const std::optional<MouseEdge> edge = InnerEdge(maze, x, y, side);
                if (!edge) continue;
                const bool isWall = EdgeWalled(trueMaze, maze, x, y, side);
                const bool said = EdgeWalled(map.declared, maze, x, y, side);
                // Missed walls are judged before the visit test, so they count even when neither
                // cell beside the edge was visited.
                if (isWall && !said && ledger.Revealed(*edge, map.command)) {
                    errors.missedWalls.push_back(*edge);
                }
                const int32_t other = CellIndex(x + SideDeltaX(side), y + SideDeltaY(side));
                // False walls and firstStep count only on edges beside at least one visited cell.
                if (map.visited[size_t(edge->cell)] == 0 && map.visited[size_t(other)] == 0) {
                    continue;
                }
                if (said && !isWall) errors.falseWalls.push_back(*edge);
                const std::optional<int64_t> first = ledger.FirstFalseStep(*edge, map.command);
                // Keeps the smallest step over all judged edges.
                if (first && (!errors.firstStep || *first < *errors.firstStep)) {
                    errors.firstStep = first;
                }
            }
        }
    }
    return errors;
}

std::optional<MouseMapErrors> JudgeMapErrors(const MouseProtocol& mouse, const WallMap& trueMaze) {
    return JudgeMapErrors(
        MouseMapAsOf{mouse.Maze(), mouse.DeclaredWalls(), mouse.Visited(), mouse.WallLedger()},
        trueMaze);
}

}  // namespace varnok
