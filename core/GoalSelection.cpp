/*
 * Turns a marked goal area into at most four goal cells for the search state, and decides which
 * cells a maze is judged by. SelectGoalCells filters and de-duplicates the area. It keeps a small
 * area whole and reduces a larger one to its entrances, cutting the list to four when needed.
 * GoalCellsToJudge runs that same selection again to tell whether the current four goals came from
 * the marked area. GoalsForUnmarkedMaze keeps the current goals while they fit the maze, else
 * takes its centre area.
 */
#include "GoalSelection.h"

#include <algorithm>

#include "RandomMaze.h"

namespace varnok {

namespace {

constexpr size_t kMaxGoals = 4;

}  // namespace

std::array<int32_t, 4> GoalSelection::AsFour() const {
    std::array<int32_t, 4> four{};
    // Positions past the last cell repeat it: for cells {5, 9} the result is {5, 9, 9, 9}.
    for (size_t i = 0; i < four.size(); ++i) four[i] = cells[std::min(i, cells.size() - 1)];
    return four;
}

GoalSelection SelectGoalCells(std::span<const int32_t> area, const WallMap& maze, int32_t width,
                              int32_t height) {
    // Bounds are the maze's own width and height, not the 32 x 32 grid, so a cell of the grid
    // beyond a smaller maze is dropped.
    const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    std::vector<int32_t> cells;
    for (const int32_t cell : area) {
        if (cell >= 0 && cell < kCellCount && inside(CellX(cell), CellY(cell))) {
            cells.push_back(cell);
        }
    }
    // Sorting is what gives the increasing index order and lets inArea use binary_search; unique
    // then removes repeats.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());

    GoalSelection selection;
    if (cells.size() <= kMaxGoals) {
        selection.cells = std::move(cells);
        return selection;
    }

    const auto inArea = [&](int32_t cell) {
        return std::binary_search(cells.begin(), cells.end(), cell);
    };
    std::vector<int32_t> entrances;
    for (const int32_t cell : cells) {
        const int x = CellX(cell);
        const int y = CellY(cell);
        // The break after the first open side adds each cell at most once, and entrances stay in
        // increasing order because cells is sorted.
        for (const uint8_t side : {West, North, East, South}) {
            const int nx = x + (side == East) - (side == West);
            const int ny = y + (side == North) - (side == South);
            if (!inside(nx, ny)) continue;
            const int32_t next = CellIndex(nx, ny);
            // Masking with the two-nibble side code catches a wall in either nibble of either
            // cell's byte.
            const bool open = (maze[static_cast<size_t>(cell)] & side) == 0 &&
                              (maze[static_cast<size_t>(next)] & Reversed(side)) == 0;
            if (open && !inArea(next)) {
                entrances.push_back(cell);
                break;
            }
        }
    }
    // A closed area has no way in; its first cells stand for it all the same.
    selection.entrances = !entrances.empty();
    // A reference, so the resize below cuts whichever list was chosen.
    std::vector<int32_t>& candidates = entrances.empty() ? cells : entrances;
    if (candidates.size() > kMaxGoals) {
        candidates.resize(kMaxGoals);
        selection.dropped = true;
    }
    selection.cells = std::move(candidates);
    return selection;
}

std::vector<int32_t> GoalCellsToJudge(std::span<const int32_t> markedArea,
                                      const std::array<int32_t, 4>& goals, const WallMap& maze,
                                      int32_t width, int32_t height) {
    const GoalSelection picked = SelectGoalCells(markedArea, maze, width, height);
    const auto asSet = [](std::vector<int32_t> cells) {
        std::sort(cells.begin(), cells.end());
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        return cells;
    };
    // As a set, repeated goals collapse: the goals {5, 9, 9, 9} made by AsFour compare as {5, 9}.
    const std::vector<int32_t> four = asSet({goals.begin(), goals.end()});
    // Only an area that was actually reduced, by entrances or by dropping, stands whole, and only
    // when that reduction is exactly the current goals.
    if ((picked.entrances || picked.dropped) && !picked.cells.empty() &&
        asSet(picked.cells) == four) {
        return {markedArea.begin(), markedArea.end()};
    }
    return four;
}

std::array<int32_t, 4> GoalsForUnmarkedMaze(const std::array<int32_t, 4>& current, int32_t width,
                                            int32_t height) {
    const bool fit = std::all_of(current.begin(), current.end(), [&](int32_t cell) {
        return cell >= 0 && cell < kCellCount && CellX(cell) < width && CellY(cell) < height;
    });
    if (fit) return current;
    // Both flags are false here: the centre area is taken as given, with no entrance reduction.
    return GoalSelection{CentreGoalArea(width, height), false, false}.AsFour();
}

}  // namespace varnok
