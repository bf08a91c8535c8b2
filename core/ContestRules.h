#pragma once
// The rules a legal contest maze keeps, checked on a width x height maze in the lower-left corner
// of the grid with the goal cells of the maze settings.
//
// A wall between two cells counts when either cell records it (in either nibble), and the frame
// of the maze counts as walls whatever the border cells record; only frame_closed and
// walls_consistent look at what each cell records by itself. Goal cells outside the maze or
// repeated are left out. Each rule names the cells that break it, so that a maze window can mark
// them.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "MazeModel.h"

namespace varnok {

enum class ContestRule {
    FrameClosed,      // every border cell records its outer wall
    WallsConsistent,  // every inner wall is recorded in both of its cells or in neither
    StartCell,        // mazes of 2 x 2 and more: start walled West, South, East, open North
    AllReachable,     // every cell can be reached from the start
    GoalAreaHollow,   // no wall between two neighbouring goal cells
    OneGoalEntrance,  // exactly one open side leads from a goal cell to a cell that is not one
    PostsHaveWalls,   // every post inside the frame touches a wall, but those amid four goals
    NoWallFollower,   // neither a left-hand nor a right-hand wall follower enters a goal cell
};

inline constexpr int kContestRuleCount = 8;

// The rules in the order they are checked and reported.
inline constexpr std::array<ContestRule, kContestRuleCount> kContestRules = {
    ContestRule::FrameClosed,    ContestRule::WallsConsistent, ContestRule::StartCell,
    ContestRule::AllReachable,   ContestRule::GoalAreaHollow,  ContestRule::OneGoalEntrance,
    ContestRule::PostsHaveWalls, ContestRule::NoWallFollower,
};

// The rule's id in headless output: "frame_closed", "walls_consistent", ...
std::string_view ContestRuleId(ContestRule rule);

struct ContestRuleResult {
    ContestRule rule = ContestRule::FrameClosed;
    bool passed = true;
    // The cell indices that break the rule, each once:
    // - in increasing order for most rules;
    // - posts_have_walls names each bare post by the cell North-East of it (the post is that
    //   cell's South-West corner);
    // - no_wall_follower gives the way of a follower that reached a goal cell (the left hand's
    //   when both do), from the start to that goal cell, each cell where it first came;
    // - one_goal_entrance gives the goal cells with an open side out of the area, or every goal
    //   cell when the area has no way in.
    std::vector<int32_t> cells;
};

struct ContestCheck {
    std::array<ContestRuleResult, kContestRuleCount> rules;  // in the order of kContestRules

    bool Passed() const;
    const ContestRuleResult& operator[](ContestRule rule) const {
        return rules[static_cast<size_t>(rule)];
    }
};

// Checks every rule. width and height are clamped to 1..32.
ContestCheck CheckContestRules(const WallMap& maze, int32_t width, int32_t height,
                               std::span<const int32_t> goals);

}  // namespace varnok
