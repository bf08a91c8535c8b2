// The contest-rules check: a small legal maze, one change per rule that breaks just that rule,
// and the random mazes of the generator.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/ContestRules.h"
#include "core/RandomMaze.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

// 6 x 6, goal area (2..3, 2..3) entered from the North at (2,3). Every inner post touches a
// wall: the stubs hang from the frame, and the walls round the goal area form an island that
// no wall from the frame reaches, so a wall follower never gets in.
const std::vector<std::string> kLegal = {
    "o---o---o---o---o---o---o",  // 0
    "|       |   |   |       |",  // 1  row 5
    "o---o   o   o   o   o---o",  // 2
    "|                       |",  // 3  row 4
    "o---o   o   o---o   o---o",  // 4
    "|       |       |       |",  // 5  row 3
    "o---o   o   o   o   o---o",  // 6
    "|       |       |       |",  // 7  row 2
    "o---o   o---o---o   o---o",  // 8
    "|                       |",  // 9  row 1
    "o   o   o   o   o   o   o",  // 10
    "|   |   |   |   |   |   |",  // 11 row 0
    "o---o---o---o---o---o---o",  // 12
};

const std::vector<int32_t> kCentreGoals = {CellIndex(2, 2), CellIndex(2, 3), CellIndex(3, 2),
                                           CellIndex(3, 3)};

scenarios::TrueMaze Parse(const std::vector<std::string>& lines) {
    std::string drawing;
    for (const std::string& line : lines) drawing += line + "\n";
    return scenarios::ParseAscii(drawing);
}

std::vector<ContestRule> FailedRules(const ContestCheck& check) {
    std::vector<ContestRule> failed;
    for (const ContestRuleResult& result : check.rules) {
        if (!result.passed) failed.push_back(result.rule);
    }
    return failed;
}

TEST(ContestRules, TheLegalMazePassesEveryRuleWhateverLiesOutsideIt) {
    scenarios::TrueMaze maze = Parse(kLegal);
    // Bytes beyond the 6 x 6 corner are no part of the maze.
    maze.walls[CellIndex(6, 0)] = 0x11;
    maze.walls[CellIndex(20, 20)] = 0xFF;
    const ContestCheck check = CheckContestRules(maze.walls, 6, 6, kCentreGoals);
    EXPECT_TRUE(check.Passed());
    for (size_t i = 0; i < check.rules.size(); ++i) {
        EXPECT_EQ(check.rules[i].rule, kContestRules[i]);
        EXPECT_TRUE(check.rules[i].cells.empty()) << ContestRuleId(check.rules[i].rule);
    }
}

struct BreakCase {
    std::string name;
    std::vector<std::pair<size_t, std::string>> lines;     // drawing lines replaced
    std::function<void(scenarios::TrueMaze&)> tweak = {};  // bytes changed after parsing
    ContestRule broken;
    std::vector<int32_t> cells;
};

void PrintTo(const BreakCase& c, std::ostream* out) {
    *out << c.name;
}

class ContestRuleBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(ContestRuleBreakTest, OnlyThatRuleFailsAndNamesTheCells) {
    const BreakCase& change = GetParam();
    std::vector<std::string> lines = kLegal;
    for (const auto& [index, text] : change.lines) lines[index] = text;
    scenarios::TrueMaze maze = Parse(lines);
    if (change.tweak) change.tweak(maze);
    const ContestCheck check = CheckContestRules(maze.walls, 6, 6, kCentreGoals);
    EXPECT_FALSE(check.Passed());
    EXPECT_EQ(FailedRules(check), std::vector<ContestRule>{change.broken});
    EXPECT_EQ(check[change.broken].cells, change.cells);
}

INSTANTIATE_TEST_SUITE_P(
    OneChangeEach, ContestRuleBreakTest,
    ::testing::Values(
        // The frame still counts as walls for the other rules.
        BreakCase{"FrameOpenAboveCell3_5",
                  {{0, "o---o---o---o   o---o---o"}},
                  {},
                  ContestRule::FrameClosed,
                  {CellIndex(3, 5)}},
        // The wall still counts, recorded by (2,2) alone.
        BreakCase{"GoalAreaEastWallRecordedOnOneSideOnly",
                  {},
                  [](scenarios::TrueMaze& maze) { maze.walls[CellIndex(4, 2)] &= 0xEE; },
                  ContestRule::WallsConsistent,
                  {CellIndex(3, 2), CellIndex(4, 2)}},
        BreakCase{"StartOpenToTheEast",
                  {{10, "o   o---o   o   o   o   o"}, {11, "|       |   |   |   |   |"}},
                  {},
                  ContestRule::StartCell,
                  {0}},
        BreakCase{"CellWalledInOnAllSides",
                  {{7, "|   |   |       |       |"}},
                  {},
                  ContestRule::AllReachable,
                  {CellIndex(0, 2)}},
        BreakCase{"WallInsideTheGoalArea",
                  {{7, "|       |   |   |       |"}},
                  {},
                  ContestRule::GoalAreaHollow,
                  {CellIndex(2, 2), CellIndex(3, 2)}},
        BreakCase{"SecondWayIntoTheGoalArea",
                  {{8, "o---o   o---o   o   o---o"}},
                  {},
                  ContestRule::OneGoalEntrance,
                  {CellIndex(2, 3), CellIndex(3, 2)}},
        BreakCase{"PostWithoutAWall",
                  {{1, "|       |       |       |"}},
                  {},
                  ContestRule::PostsHaveWalls,
                  {CellIndex(3, 5)}},
        // Joined to a stub, the island's walls lead the left hand to the entrance.
        BreakCase{"GoalWallsJoinedToTheFrame",
                  {{4, "o---o---o   o---o   o---o"}},
                  {},
                  ContestRule::NoWallFollower,
                  {CellIndex(0, 0), CellIndex(0, 1), CellIndex(1, 1), CellIndex(1, 2),
                   CellIndex(0, 2), CellIndex(1, 3), CellIndex(0, 3), CellIndex(2, 1),
                   CellIndex(3, 1), CellIndex(4, 1), CellIndex(4, 2), CellIndex(4, 3),
                   CellIndex(4, 4), CellIndex(3, 4), CellIndex(2, 4), CellIndex(2, 3)}}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

// Goal cells outside the maze are no goals: the area has no way in, and the post amid the
// centre four needs a wall again.
TEST(ContestRules, GoalsOutsideTheMazeCountForNothing) {
    const scenarios::TrueMaze maze = Parse(kLegal);
    const std::vector<int32_t> goals = {CellIndex(16, 16), CellIndex(6, 2)};
    const ContestCheck check = CheckContestRules(maze.walls, 6, 6, goals);
    EXPECT_EQ(FailedRules(check), (std::vector<ContestRule>{ContestRule::OneGoalEntrance,
                                                            ContestRule::PostsHaveWalls}));
    EXPECT_TRUE(check[ContestRule::OneGoalEntrance].cells.empty());
    EXPECT_EQ(check[ContestRule::PostsHaveWalls].cells, std::vector<int32_t>{CellIndex(3, 3)});
}

// The generator builds by these rules, except that its goal area may have several ways in and a
// wall follower may find one.
struct RandomCase {
    int width;
    int height;
    int loopShare;
};

void PrintTo(const RandomCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height << ", " << c.loopShare << "% loops";
}

class RandomMazeRulesTest : public ::testing::TestWithParam<RandomCase> {};

TEST_P(RandomMazeRulesTest, RandomMazesKeepTheBuildingRules) {
    const RandomCase& shape = GetParam();
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        const RandomMaze maze =
            GenerateRandomMaze(shape.width, shape.height, seed, shape.loopShare);
        const ContestCheck check =
            CheckContestRules(maze.maze, maze.width, maze.height, maze.goals.AsFour());
        for (const ContestRule rule : {ContestRule::FrameClosed, ContestRule::WallsConsistent,
                                       ContestRule::StartCell, ContestRule::AllReachable,
                                       ContestRule::GoalAreaHollow, ContestRule::PostsHaveWalls}) {
            EXPECT_TRUE(check[rule].passed) << "seed " << seed << ": " << ContestRuleId(rule);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomMazeRulesTest,
                         ::testing::Values(RandomCase{16, 16, 0}, RandomCase{32, 32, 0},
                                           RandomCase{9, 7, 0}, RandomCase{16, 16, 10},
                                           RandomCase{32, 32, 10}),
                         [](const ::testing::TestParamInfo<RandomCase>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + "Loops" +
                                    std::to_string(info.param.loopShare);
                         });

}  // namespace
}  // namespace varnok
