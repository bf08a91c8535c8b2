#include "ContestRules.h"

#include <algorithm>

namespace varnok {

namespace {

constexpr std::array<uint8_t, 4> kSides = {West, North, East, South};

int DeltaX(uint8_t side) {
    return (side == East) - (side == West);
}
int DeltaY(uint8_t side) {
    return (side == North) - (side == South);
}

void SortUnique(std::vector<int32_t>& cells) {
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

// The maze as the rules see it.
class MazeView {
public:
    MazeView(const WallMap& maze, int width, int height, std::span<const int32_t> goals)
        : maze_(maze), width_(width), height_(height) {
        for (const int32_t goal : goals) {
            if (goal >= 0 && goal < kCellCount && Inside(CellX(goal), CellY(goal))) {
                goal_[static_cast<size_t>(goal)] = true;
            }
        }
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool IsGoal(int x, int y) const {
        return Inside(x, y) && goal_[static_cast<size_t>(CellIndex(x, y))];
    }
    // What the cell's own byte says about one of its sides.
    bool Records(int x, int y, uint8_t side) const {
        return (maze_[static_cast<size_t>(CellIndex(x, y))] & side) != 0;
    }
    // A wall as the rules count it: the frame, or either cell's record.
    bool Walled(int x, int y, uint8_t side) const {
        const int nx = x + DeltaX(side);
        const int ny = y + DeltaY(side);
        if (!Inside(nx, ny)) return true;
        return Records(x, y, side) || Records(nx, ny, Reversed(side));
    }
    // Every cell of the maze in increasing cell index.
    template <typename Visit>
    void ForEachCell(Visit visit) const {
        for (int x = 0; x < width_; ++x) {
            for (int y = 0; y < height_; ++y) visit(x, y);
        }
    }

private:
    const WallMap& maze_;
    int width_;
    int height_;
    std::array<bool, kCellCount> goal_{};
};

ContestRuleResult FrameClosed(const MazeView& view) {
    ContestRuleResult result;
    view.ForEachCell([&](int x, int y) {
        const bool open = (x == 0 && !view.Records(x, y, West)) ||
                          (y == view.Height() - 1 && !view.Records(x, y, North)) ||
                          (x == view.Width() - 1 && !view.Records(x, y, East)) ||
                          (y == 0 && !view.Records(x, y, South));
        if (open) result.cells.push_back(CellIndex(x, y));
    });
    result.passed = result.cells.empty();
    return result;
}

ContestRuleResult WallsConsistent(const MazeView& view) {
    ContestRuleResult result;
    view.ForEachCell([&](int x, int y) {
        // East and North reach every inner wall once.
        for (const uint8_t side : {East, North}) {
            const int nx = x + DeltaX(side);
            const int ny = y + DeltaY(side);
            if (!view.Inside(nx, ny)) continue;
            if (view.Records(x, y, side) != view.Records(nx, ny, Reversed(side))) {
                result.cells.push_back(CellIndex(x, y));
                result.cells.push_back(CellIndex(nx, ny));
            }
        }
    });
    SortUnique(result.cells);
    result.passed = result.cells.empty();
    return result;
}

ContestRuleResult StartCell(const MazeView& view) {
    ContestRuleResult result;
    if (view.Width() < 2 || view.Height() < 2) return result;
    const bool legal = view.Walled(0, 0, West) && view.Walled(0, 0, South) &&
                       view.Walled(0, 0, East) && !view.Walled(0, 0, North);
    if (!legal) result.cells.push_back(0);
    result.passed = result.cells.empty();
    return result;
}

ContestRuleResult AllReachable(const MazeView& view) {
    std::array<bool, kCellCount> seen{};
    std::vector<int32_t> queue{0};
    seen[0] = true;
    for (size_t next = 0; next < queue.size(); ++next) {
        const int x = CellX(queue[next]);
        const int y = CellY(queue[next]);
        for (const uint8_t side : kSides) {
            if (view.Walled(x, y, side)) continue;
            const int32_t cell = CellIndex(x + DeltaX(side), y + DeltaY(side));
            if (seen[static_cast<size_t>(cell)]) continue;
            seen[static_cast<size_t>(cell)] = true;
            queue.push_back(cell);
        }
    }
    ContestRuleResult result;
    view.ForEachCell([&](int x, int y) {
        if (!seen[static_cast<size_t>(CellIndex(x, y))]) result.cells.push_back(CellIndex(x, y));
    });
    result.passed = result.cells.empty();
    return result;
}

// The walls at a post with goal cells on all four sides each lie between two goal cells, so
// looking at the walls between neighbouring goal cells covers such posts too.
ContestRuleResult GoalAreaHollow(const MazeView& view) {
    ContestRuleResult result;
    view.ForEachCell([&](int x, int y) {
        if (!view.IsGoal(x, y)) return;
        for (const uint8_t side : {East, North}) {
            const int nx = x + DeltaX(side);
            const int ny = y + DeltaY(side);
            if (view.IsGoal(nx, ny) && view.Walled(x, y, side)) {
                result.cells.push_back(CellIndex(x, y));
                result.cells.push_back(CellIndex(nx, ny));
            }
        }
    });
    SortUnique(result.cells);
    result.passed = result.cells.empty();
    return result;
}

ContestRuleResult OneGoalEntrance(const MazeView& view) {
    std::vector<int32_t> goals;
    std::vector<int32_t> entered;
    int entrances = 0;
    view.ForEachCell([&](int x, int y) {
        if (!view.IsGoal(x, y)) return;
        goals.push_back(CellIndex(x, y));
        for (const uint8_t side : kSides) {
            if (view.Walled(x, y, side) || view.IsGoal(x + DeltaX(side), y + DeltaY(side))) {
                continue;
            }
            ++entrances;
            if (entered.empty() || entered.back() != CellIndex(x, y)) {
                entered.push_back(CellIndex(x, y));
            }
        }
    });
    ContestRuleResult result;
    // An area without a goal cell inside the maze fails without a cell to name.
    result.passed = entrances == 1;
    if (!result.passed) result.cells = entrances == 0 ? goals : entered;
    return result;
}

ContestRuleResult PostsHaveWalls(const MazeView& view) {
    ContestRuleResult result;
    // Post (px, py) is the South-West corner of cell (px, py); the frame's posts are left out.
    for (int px = 1; px < view.Width(); ++px) {
        for (int py = 1; py < view.Height(); ++py) {
            const bool amidGoals = view.IsGoal(px - 1, py - 1) && view.IsGoal(px, py - 1) &&
                                   view.IsGoal(px - 1, py) && view.IsGoal(px, py);
            if (amidGoals) continue;
            const bool touched = view.Walled(px, py, West) || view.Walled(px, py - 1, West) ||
                                 view.Walled(px, py, South) || view.Walled(px - 1, py, South);
            if (!touched) result.cells.push_back(CellIndex(px, py));
        }
    }
    result.passed = result.cells.empty();
    return result;
}

// The cells a wall follower visits from the start facing North, in the order first visited, up
// to the first goal cell it enters; empty when it enters none within 4 x W x H moves. By then it
// has been in every state (cell and heading) it can reach, so it would only go round after that.
std::vector<int32_t> FollowWall(const MazeView& view, bool leftHand) {
    int x = 0;
    int y = 0;
    uint8_t heading = North;
    std::array<bool, kCellCount> seen{};
    seen[0] = true;
    std::vector<int32_t> way{0};
    const int limit = 4 * view.Width() * view.Height();
    for (int moves = 0; moves < limit; ++moves) {
        const uint8_t hand = leftHand ? TurnedLeft(heading) : TurnedRight(heading);
        const uint8_t other = leftHand ? TurnedRight(heading) : TurnedLeft(heading);
        uint8_t side = 0;
        for (const uint8_t choice : {hand, heading, other, Reversed(heading)}) {
            if (!view.Walled(x, y, choice)) {
                side = choice;
                break;
            }
        }
        if (side == 0) return {};  // a closed cell: it cannot move at all
        x += DeltaX(side);
        y += DeltaY(side);
        heading = side;
        const int32_t cell = CellIndex(x, y);
        if (!seen[static_cast<size_t>(cell)]) {
            seen[static_cast<size_t>(cell)] = true;
            way.push_back(cell);
        }
        if (view.IsGoal(x, y)) return way;
    }
    return {};
}

ContestRuleResult NoWallFollower(const MazeView& view) {
    ContestRuleResult result;
    result.cells = FollowWall(view, true);
    if (result.cells.empty()) result.cells = FollowWall(view, false);
    result.passed = result.cells.empty();
    return result;
}

}  // namespace

std::string_view ContestRuleId(ContestRule rule) {
    switch (rule) {
        case ContestRule::FrameClosed:
            return "frame_closed";
        case ContestRule::WallsConsistent:
            return "walls_consistent";
        case ContestRule::StartCell:
            return "start_cell";
        case ContestRule::AllReachable:
            return "all_reachable";
        case ContestRule::GoalAreaHollow:
            return "goal_area_hollow";
        case ContestRule::OneGoalEntrance:
            return "one_goal_entrance";
        case ContestRule::PostsHaveWalls:
            return "posts_have_walls";
        case ContestRule::NoWallFollower:
            return "no_wall_follower";
    }
    return "";
}

bool ContestCheck::Passed() const {
    return std::all_of(rules.begin(), rules.end(),
                       [](const ContestRuleResult& result) { return result.passed; });
}

ContestCheck CheckContestRules(const WallMap& maze, int32_t width, int32_t height,
                               std::span<const int32_t> goals) {
    const MazeView view(maze, std::clamp(width, 1, kGridSize), std::clamp(height, 1, kGridSize),
                        goals);
    ContestCheck check;
    check.rules = {FrameClosed(view),    WallsConsistent(view), StartCell(view),
                   AllReachable(view),   GoalAreaHollow(view),  OneGoalEntrance(view),
                   PostsHaveWalls(view), NoWallFollower(view)};
    for (size_t i = 0; i < check.rules.size(); ++i) check.rules[i].rule = kContestRules[i];
    return check;
}

}  // namespace varnok
