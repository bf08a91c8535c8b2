#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace varnok {
namespace {

using scenarios::OpenMaze;
using scenarios::ParseAscii;
using testing::RouteBytes;
using testing::StateOver;

constexpr int kCorner = CellIndex(2, 2);

// The mouse's view at the start of a run: only the frame is known, only the start visited.
TAdachForm FreshRun(int width, int height, int goal, int32_t algorithm) {
    TAdachForm s;
    s.MazeWidth = width;
    s.MazeHeight = height;
    s.Goal1 = s.Goal2 = s.Goal3 = s.Goal4 = goal;
    s.ResetState(0);
    s.ResetState(1);
    s.ResetState(2);
    s.Algorithm = algorithm;
    return s;
}

class RecordingCourseView : public CourseView {
public:
    void ShowCourse(const TAdachForm& state, int routeIndex) override {
        courses.push_back(RouteBytes(state, routeIndex));
    }
    std::vector<std::string> courses;
};

TEST(LegPlanner, FirstLegOfAShuttleHeadsForTheGoals) {
    for (const int32_t algorithm : {0, 3}) {
        TAdachForm s = FreshRun(3, 3, kCorner, algorithm);
        EXPECT_EQ(s.ExploreDone(), -1);
        const RouteResult leg = s.PlanNextLeg();
        ASSERT_TRUE(leg.IsLeg());
        EXPECT_EQ(RouteBytes(s, leg.LegIndex()), "00 82 02 82") << "algorithm " << algorithm;
        EXPECT_EQ(s.TargetMap[kCorner], 255);
    }
}

TEST(LegPlanner, GoalOnTheStartCellFinishesEveryAlgorithmAtOnce) {
    for (const int32_t algorithm : {0, 1, 2, 3}) {
        TAdachForm s = FreshRun(3, 3, 0, algorithm);
        EXPECT_TRUE(s.PlanNextLeg().IsFinished()) << "algorithm " << algorithm;
    }
}

TEST(LegPlanner, UnknownAlgorithmHasNoRoute) {
    for (const int32_t algorithm : {-1, 4, 9}) {
        TAdachForm s = FreshRun(3, 3, kCorner, algorithm);
        EXPECT_TRUE(s.PlanNextLeg().IsNoRoute()) << "algorithm " << algorithm;
    }
}

TEST(LegPlanner, GoalsWalledOffHaveNoRouteInEveryAlgorithm) {
    for (const int32_t algorithm : {0, 1, 2, 3}) {
        TAdachForm s = FreshRun(3, 3, kCorner, algorithm);
        s.KnownMap[kCorner] |= West | South;  // sensed around the goal corner
        EXPECT_TRUE(s.PlanNextLeg().IsNoRoute()) << "algorithm " << algorithm;
        EXPECT_TRUE(s.FinalRoute().IsNoRoute());
    }
}

// A 4 x 3 open maze after a walk around its rim to the goal (3,0): the two middle cells are
// unvisited side by side, so the optimistic route through them (5 cells) is cheaper than any
// route over known edges (7), and exploration is not complete.
TAdachForm AfterRimWalkToGoal(int32_t algorithm) {
    TAdachForm s = FreshRun(4, 3, CellIndex(3, 0), algorithm);
    EXPECT_TRUE(s.PlanNextLeg().IsLeg());
    for (const int cell : {1, 2, 34, 66, 98, 97, 96}) s.RecordWalls(cell, North, 0, 0);
    s.Pos = CellIndex(3, 0);
    s.Head = South;
    return s;
}

TEST(LegPlanner, AlgorithmThreeSwitchesToOneAtItsFirstGoalWithTheEmptyLeg) {
    TAdachForm s = AfterRimWalkToGoal(3);
    RecordingCourseView view;
    s.courseView = &view;

    const RouteResult arrival = s.PlanNextLeg();
    ASSERT_TRUE(arrival.IsLeg());
    EXPECT_EQ(arrival.LegIndex(), 0);
    EXPECT_EQ(s.Route[0], 0);
    EXPECT_EQ(s.Algorithm, 1);
    EXPECT_TRUE(view.courses.empty());

    // Algorithm 1 from here: the course through the unvisited cells is shown (N, E, S, E, E on
    // ties of equal cost), and its unvisited cells become the targets.
    const RouteResult next = s.PlanNextLeg();
    ASSERT_TRUE(next.IsLeg());
    ASSERT_EQ(view.courses.size(), 1u);
    EXPECT_EQ(view.courses[0], "00 C1 81 08 81 02 81 42 C1");
    for (const int cell : {CellIndex(1, 1), CellIndex(1, 0), CellIndex(2, 0)}) {
        EXPECT_EQ(s.TargetMap[cell], 255) << cell;
    }
    EXPECT_EQ(std::count(s.TargetMap.begin(), s.TargetMap.end(), 255), 3);
}

TEST(LegPlanner, AlgorithmZeroAtAGoalWithExplorationIncompleteHeadsBackToTheStart) {
    TAdachForm s = AfterRimWalkToGoal(0);
    EXPECT_EQ(s.ExploreDone(), 1);
    const RouteResult back = s.PlanNextLeg();
    ASSERT_TRUE(back.IsLeg());
    EXPECT_EQ(s.TargetMap[0], 255);
    EXPECT_EQ(s.TargetMap[CellIndex(3, 0)], 0);
    EXPECT_EQ(s.FoundCell, 0);
}

TEST(LegPlanner, CourseOverVisitedCellsFinishesAlgorithmsOneAndTwo) {
    for (const int32_t algorithm : {1, 2}) {
        TAdachForm s = FreshRun(3, 3, kCorner, algorithm);
        // The course of fewest cells runs N N E E; (1,1), (2,1), (1,0), (2,0) stay unvisited.
        for (const int cell : {1, 2, 34, 66}) s.RecordWalls(cell, North, 0, 0);
        EXPECT_TRUE(s.PlanNextLeg().IsFinished()) << "algorithm " << algorithm;
    }
}

TEST(LegPlanner, AlgorithmTwoCutsTheVisitedTailOfItsLeg) {
    // One unvisited cell north of the start, then a visited corridor East to the goal.
    const scenarios::TrueMaze maze = ParseAscii(R"(
o---o---o---o---o
|               |
o   o---o---o---o
|   |           |
o---o---o---o---o
)");
    TAdachForm s = StateOver(maze, CellIndex(3, 1));
    s.Algorithm = 2;
    for (const int cell : {33, 65, 97}) s.VisitedMap[cell] = 255;
    const RouteResult leg = s.PlanNextLeg();
    ASSERT_TRUE(leg.IsLeg());
    EXPECT_EQ(leg.LegIndex(), 3);
    EXPECT_EQ(RouteBytes(s, 3), "00 00 02 81");  // was 00 C3 02 81
}

TEST(LegPlanner, FinalRouteRunsOverKnownEdgesOnly) {
    TAdachForm s = FreshRun(3, 3, kCorner, 0);
    for (const int cell : {1, 2, 34, 66}) s.RecordWalls(cell, North, 0, 0);
    const RouteResult route = s.FinalRoute();
    ASSERT_TRUE(route.IsLeg());
    EXPECT_EQ(RouteBytes(s, route.LegIndex()), "00 C2 42 C2");
}

}  // namespace
}  // namespace varnok
