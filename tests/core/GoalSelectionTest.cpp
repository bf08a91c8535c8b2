// Goal areas as at most four goal cells: small areas as they are, larger ones by their entrances.

#include <gtest/gtest.h>

#include <vector>

#include "core/ContestRules.h"
#include "core/GoalSelection.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

using scenarios::OpenMaze;
using scenarios::ParseAscii;

std::vector<int32_t> Block(int x0, int y0, int x1, int y1) {
    std::vector<int32_t> cells;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) cells.push_back(CellIndex(x, y));
    }
    return cells;
}

TEST(GoalSelection, FourCellsOrFewerAreKeptSortedOnce) {
    const WallMap maze = OpenMaze(16, 16).walls;
    const std::vector<int32_t> area{CellIndex(8, 8), CellIndex(7, 7), CellIndex(8, 8),
                                    CellIndex(7, 8)};
    const GoalSelection goals = SelectGoalCells(area, maze, 16, 16);
    EXPECT_EQ(goals.cells,
              (std::vector<int32_t>{CellIndex(7, 7), CellIndex(7, 8), CellIndex(8, 8)}));
    EXPECT_FALSE(goals.entrances);
    EXPECT_FALSE(goals.dropped);
    EXPECT_EQ(goals.AsFour(), (std::array<int32_t, 4>{CellIndex(7, 7), CellIndex(7, 8),
                                                      CellIndex(8, 8), CellIndex(8, 8)}));
}

TEST(GoalSelection, LargerAreaIsRepresentedByItsEntrances) {
    // A 3 x 3 goal area at the centre, entered from the West at (1,2) and from the South at (2,1).
    const auto maze = ParseAscii(R"(
o---o---o---o---o---o
|                   |
o   o---o---o---o   o
|   |           |   |
o   o   o   o   o   o
|               |   |
o   o   o   o   o   o
|   |           |   |
o   o---o   o---o   o
| S |               |
o---o---o---o---o---o
)");
    const GoalSelection goals = SelectGoalCells(Block(1, 1, 3, 3), maze.walls, 5, 5);
    EXPECT_EQ(goals.cells, (std::vector<int32_t>{CellIndex(1, 2), CellIndex(2, 1)}));
    EXPECT_TRUE(goals.entrances);
    EXPECT_FALSE(goals.dropped);
}

TEST(GoalSelection, MoreThanFourCandidatesKeepTheFirstFourAndSaySo) {
    // Open all round: eight entrances.
    const GoalSelection open = SelectGoalCells(Block(1, 1, 3, 3), OpenMaze(5, 5).walls, 5, 5);
    EXPECT_EQ(open.cells, (std::vector<int32_t>{CellIndex(1, 1), CellIndex(1, 2), CellIndex(1, 3),
                                                CellIndex(2, 1)}));
    EXPECT_TRUE(open.entrances);
    EXPECT_TRUE(open.dropped);

    // Closed all round: no entrance, so the area's first cells stand for it.
    auto closed = OpenMaze(5, 5);
    for (int i = 1; i <= 3; ++i) {
        scenarios::SetWall(closed, i, 1, South, true);
        scenarios::SetWall(closed, i, 3, North, true);
        scenarios::SetWall(closed, 1, i, West, true);
        scenarios::SetWall(closed, 3, i, East, true);
    }
    const GoalSelection sealed = SelectGoalCells(Block(1, 1, 3, 3), closed.walls, 5, 5);
    EXPECT_EQ(sealed.cells, open.cells);
    EXPECT_FALSE(sealed.entrances);
    EXPECT_TRUE(sealed.dropped);
}

TEST(GoalSelection, CellsOutsideTheMazeAreLeftOut) {
    // Six cells given, two beyond a 4 x 4 maze and one not a cell at all: three remain.
    const std::vector<int32_t> area{CellIndex(1, 1), CellIndex(1, 2), CellIndex(2, 2),
                                    CellIndex(4, 1), CellIndex(1, 4), 5000};
    const GoalSelection goals = SelectGoalCells(area, OpenMaze(4, 4).walls, 4, 4);
    EXPECT_EQ(goals.cells,
              (std::vector<int32_t>{CellIndex(1, 1), CellIndex(1, 2), CellIndex(2, 2)}));
    EXPECT_FALSE(goals.dropped);
    EXPECT_TRUE(SelectGoalCells({}, OpenMaze(4, 4).walls, 4, 4).cells.empty());
}

TEST(GoalSelection, MazeWithoutGoalsKeepsTheCurrentOnesOnlyWhileAllFourFit) {
    const std::array<int32_t, 4> current{CellIndex(3, 3), CellIndex(3, 3), CellIndex(3, 3),
                                         CellIndex(16, 16)};
    EXPECT_EQ(GoalsForUnmarkedMaze(current, 17, 17), current);
    // One goal outside is enough to take the centre.
    EXPECT_EQ(GoalsForUnmarkedMaze(current, 16, 16),
              (std::array<int32_t, 4>{CellIndex(7, 7), CellIndex(7, 8), CellIndex(8, 7),
                                      CellIndex(8, 8)}));
    EXPECT_EQ(GoalsForUnmarkedMaze(current, 17, 3),
              (std::array<int32_t, 4>{CellIndex(8, 1), CellIndex(8, 1), CellIndex(8, 1),
                                      CellIndex(8, 1)}));
}

// The contest rules judge the whole marked area, which passes them all; its one entrance cell
// alone, which the search state keeps, would fail them (open sides and bare posts inside).
TEST(GoalSelection, ContestRulesJudgeTheWholeMarkedArea) {
    const WallMap maze = ParseAscii(scenarios::kThreeByThreeGoalArea).walls;
    const std::vector<int32_t> area = Block(2, 2, 4, 4);
    const std::array<int32_t, 4> picked = SelectGoalCells(area, maze, 7, 7).AsFour();
    ASSERT_EQ(picked, (std::array<int32_t, 4>{CellIndex(3, 4), CellIndex(3, 4), CellIndex(3, 4),
                                              CellIndex(3, 4)}));

    const std::vector<int32_t> judged = GoalCellsToJudge(area, picked, maze, 7, 7);
    EXPECT_EQ(judged, area);
    const ContestCheck whole = CheckContestRules(maze, 7, 7, judged);
    for (const ContestRuleResult& rule : whole.rules) {
        EXPECT_TRUE(rule.passed) << ContestRuleId(rule.rule);
    }
    const ContestCheck cut = CheckContestRules(maze, 7, 7, picked);
    EXPECT_FALSE(cut[ContestRule::OneGoalEntrance].passed);
    EXPECT_FALSE(cut[ContestRule::PostsHaveWalls].passed);
}

struct JudgedCase {
    const char* name;
    std::vector<int32_t> marked;
    std::array<int32_t, 4> goals;
    std::vector<int32_t> expected;
};

void PrintTo(const JudgedCase& c, std::ostream* out) {
    *out << c.name;
}

class GoalCellsToJudgeTest : public ::testing::TestWithParam<JudgedCase> {};

// The marked area stands only for the goals picked from it; other goals, a small area, or no
// marks at all leave the four goals (each once).
TEST_P(GoalCellsToJudgeTest, WholeAreaOnlyWhereTheGoalsStandForIt) {
    const WallMap maze = ParseAscii(scenarios::kThreeByThreeGoalArea).walls;
    EXPECT_EQ(GoalCellsToJudge(GetParam().marked, GetParam().goals, maze, 7, 7),
              GetParam().expected);
}

const int32_t kEntrance = CellIndex(3, 4);
const int32_t kCorner = CellIndex(2, 2);

INSTANTIATE_TEST_SUITE_P(
    Cases, GoalCellsToJudgeTest,
    ::testing::Values(
        JudgedCase{"PickedFromTheArea", Block(2, 2, 4, 4),
                   {kEntrance, kEntrance, kEntrance, kEntrance}, Block(2, 2, 4, 4)},
        JudgedCase{"OtherGoals", Block(2, 2, 4, 4),
                   {kCorner, kCorner, kCorner, kCorner}, {kCorner}},
        JudgedCase{"SmallArea", Block(3, 3, 4, 4),
                   {kEntrance, kEntrance, kEntrance, kEntrance}, {kEntrance}},
        JudgedCase{"NoMarks", {}, {kCorner, kEntrance, kCorner, kEntrance},
                   {kCorner, kEntrance}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnok
