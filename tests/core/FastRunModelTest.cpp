#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <queue>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/FastRunModel.h"
#include "core/RandomMaze.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

using scenarios::ParseAscii;
using scenarios::TrueMaze;

constexpr double kPi = std::numbers::pi;

// Everything known: every cell visited, the mouse's map the true maze.
FastRunKnowledge FullKnowledge(const TrueMaze& maze, int goal) {
    FastRunKnowledge k;
    k.walls = maze.walls;
    k.width = maze.width;
    k.height = maze.height;
    for (int x = 0; x < maze.width; ++x) {
        for (int y = 0; y < maze.height; ++y) k.visited[size_t(CellIndex(x, y))] = 255;
    }
    k.goals = {goal, goal, goal, goal};
    return k;
}

// --- Straights ---------------------------------------------------------------------------------

TEST(StraightTime, TrapezoidWhenTheTopSpeedIsReached) {
    // 1 m at 2 m/s top, 8 m/s^2, from and to 0.7 m/s: 0.219375 m of ramp at each end,
    // 0.1625 s each, and 0.56125 m cruising at 2 m/s.
    const auto t = StraightTime(MouseProfile::Classic(), 1.0, 0.7, 0.7);
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, 2 * 0.1625 + 0.56125 / 2, 1e-12);
}

TEST(StraightTime, TriangleWhenTheStraightIsShort) {
    const MouseProfile p = MouseProfile::Classic();
    // One cell between turns: the peak speed is sqrt(1.93) m/s.
    EXPECT_NEAR(*StraightTime(p, 0.18, 0.7, 0.7), 2 * (std::sqrt(1.93) - 0.7) / 8, 1e-12);
    // Two cells from rest to rest: peak sqrt(2.88).
    EXPECT_NEAR(*StraightTime(p, 0.36, 0, 0), 2 * std::sqrt(2.88) / 8, 1e-12);
    // Unequal ends: 0.4 m from rest to the turn speed: peak^2 = (6.4 + 0.49) / 2.
    const double peak = std::sqrt(3.445);
    EXPECT_NEAR(*StraightTime(p, 0.4, 0, 0.7), peak / 8 + (peak - 0.7) / 8, 1e-12);
}

TEST(StraightTime, DiagonalsHaveTheirOwnTopSpeed) {
    MouseProfile p = MouseProfile::Classic();
    p.diagMaxSpeed = 1.5;
    // 1 m from and to 0.7 m/s: ramps of (1.5^2 - 0.49) / 16 = 0.11 m, 0.1 s each.
    EXPECT_NEAR(*StraightTime(p, 1.0, 0.7, 0.7, true), 2 * 0.1 + 0.78 / 1.5, 1e-12);
    EXPECT_NEAR(*StraightTime(p, 1.0, 0.7, 0.7, false), 2 * 0.1625 + 0.56125 / 2, 1e-12);
}

TEST(StraightTime, TooShortToChangeSpeedIsImpossible) {
    const MouseProfile p = MouseProfile::Classic();
    EXPECT_FALSE(StraightTime(p, 0.01, 0, 0.7));
    EXPECT_FALSE(StraightTime(p, 0.01, 0.7, 0));
    EXPECT_TRUE(StraightTime(p, 0.01, 0.7, 0.7));
}

// --- Turns ------------------------------------------------------------------------------------

struct TurnCase {
    TurnKind kind;
    double expectedLength;  // metres, for the classic profile, worked out by hand below
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << "turn " << static_cast<int>(c.kind) << ", " << c.expectedLength << " m";
}

class TurnGeometry : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnGeometry, PathLengthAndTimeFollowFromTheShape) {
    const MouseProfile p = MouseProfile::Classic();
    const TurnCase& c = GetParam();
    EXPECT_NEAR(TurnPathLength(p, c.kind), c.expectedLength, 1e-9);
    const FastRunTimes times(p);
    EXPECT_NEAR(times.turn[size_t(c.kind)][0], c.expectedLength / 0.7, 1e-9);
    const size_t own = size_t(times.LevelOf(p.Speed(c.kind)));
    EXPECT_NEAR(times.turn[size_t(c.kind)][own], c.expectedLength / p.Speed(c.kind), 1e-9);
}

// Legs of the lattice polyline, less two tangents r tan(a/2) per corner, plus the arcs r a.
constexpr double kHalfDiagonal = 0.09 * std::numbers::sqrt2;
INSTANTIATE_TEST_SUITE_P(
    Classic, TurnGeometry,
    ::testing::Values(
        TurnCase{TurnKind::Small90, 0.09 * kPi / 2},  // a pure quarter circle
        TurnCase{TurnKind::Large90, 2 * (0.27 - 0.18) + 0.18 * kPi / 2},
        TurnCase{TurnKind::Turn180, 0.09 * kPi},  // a pure half circle
        TurnCase{TurnKind::In45,
                 0.18 + kHalfDiagonal - 2 * 0.18 * std::tan(kPi / 8) + 0.18 * kPi / 4},
        TurnCase{TurnKind::Out45,
                 0.18 + kHalfDiagonal - 2 * 0.18 * std::tan(kPi / 8) + 0.18 * kPi / 4},
        TurnCase{TurnKind::In135,
                 0.18 + kHalfDiagonal - 2 * 0.045 * std::tan(3 * kPi / 8) + 0.045 * 3 * kPi / 4},
        TurnCase{TurnKind::Out135,
                 0.18 + kHalfDiagonal - 2 * 0.045 * std::tan(3 * kPi / 8) + 0.045 * 3 * kPi / 4},
        TurnCase{TurnKind::V90, 2 * kHalfDiagonal - 2 * 0.09 + 0.09 * kPi / 2}),
    [](const auto& info) { return std::string(TurnKindName(info.param.kind)); });

// --- Profiles ---------------------------------------------------------------------------------

TEST(MouseProfile, ContestClassesByMazeSize) {
    EXPECT_DOUBLE_EQ(MouseProfile::ForMaze(16, 16).pitch, 0.18);
    EXPECT_DOUBLE_EQ(MouseProfile::ForMaze(17, 16).pitch, 0.09);
    EXPECT_DOUBLE_EQ(MouseProfile::ForMaze(32, 32).turnSpeed, 0.5);
    EXPECT_FALSE(ProfileProblem(MouseProfile::Classic()));
    EXPECT_FALSE(ProfileProblem(MouseProfile::HalfSize()));
}

TEST(MouseProfile, UnusableFiguresAreNamed) {
    const auto problem = [](auto change) {
        MouseProfile p = MouseProfile::Classic();
        change(p);
        const auto text = ProfileProblem(p);
        return text ? *text : std::string("(none)");
    };
    EXPECT_EQ(problem([](MouseProfile& p) { p.accel = 0; }), "the acceleration must be positive");
    EXPECT_EQ(problem([](MouseProfile& p) { p.turnSpeed = 2.5; }),
              "the turn speed must not exceed the top speed");
    EXPECT_EQ(problem([](MouseProfile& p) { p.pitch = std::nan(""); }),
              "the cell pitch must be a positive length");
    // The 135 turn's arc must end within one half-diagonal: at most 53 mm at 180 mm.
    EXPECT_EQ(problem([](MouseProfile& p) { p.radius[size_t(TurnKind::In135)] = 0.06; }),
              "the radius of the in135 turn is too large for the pitch: at most 53 mm");
    EXPECT_EQ(problem([](MouseProfile& p) { p.speed[size_t(TurnKind::Large90)] = 2.1; }),
              "the speed of the large90 turn must not exceed the top speed");
    EXPECT_EQ(problem([](MouseProfile& p) { p.diagMaxSpeed = 1.0; }),
              "the speed of the in45 turn must not exceed the diagonal top speed");
    EXPECT_EQ(problem([](MouseProfile& p) { p.speed[size_t(TurnKind::V90)] = -1; }),
              "the speed of the v90 turn must be positive");
    EXPECT_EQ(problem([](MouseProfile& p) { p.accel = 1; }),
              "the acceleration is too low to reach the turn speed within a quarter of a "
              "cell's diagonal");
}

// --- Plans on drawn mazes ----------------------------------------------------------------------

// Goal at the top right: one cell North out of the start, then the only way is a staircase,
// North and East by turns, to a last straight East.
constexpr const char* kStaircase = R"(
o---o---o---o---o---o
|   |   |           |
o---o---o   o---o---o
|   |       |   |   |
o---o   o---o---o---o
|       |   |   |   |
o   o---o---o---o---o
|   |   |   |   |   |
o   o---o---o---o---o
|   |   |   |   |   |
o---o---o---o---o---o
)";

// A plain L: three cells North, three East.
constexpr const char* kPlainL = R"(
o---o---o---o---o
|               |
o   o---o---o---o
|   |   |   |   |
o   o---o---o---o
|   |   |   |   |
o   o---o---o---o
|   |   |   |   |
o---o---o---o---o
)";

bool UsesDiagonals(const FastRunPlan& plan) {
    for (const FastRunMove& m : plan.moves) {
        if (m.headingFrom % 2 != 0 || m.headingTo % 2 != 0) return true;
    }
    return false;
}

TEST(FastRunModel, DiagonalPlanCutsAStaircase) {
    FastRunModel model(MouseProfile::Classic());
    const FastRunKnowledge k = FullKnowledge(ParseAscii(kStaircase), CellIndex(4, 4));
    const auto orthogonal = model.Plan(k, false);
    const auto diagonal = model.Plan(k, true);
    ASSERT_TRUE(orthogonal && diagonal);
    EXPECT_FALSE(UsesDiagonals(*orthogonal));
    EXPECT_TRUE(UsesDiagonals(*diagonal));
    EXPECT_LT(diagonal->seconds, orthogonal->seconds - 0.05);
    // The orthogonal run turns in each of the five staircase cells.
    EXPECT_EQ(orthogonal->CountTurns(TurnKind::Small90) + orthogonal->CountTurns(TurnKind::Large90),
              5);
    // The diagonal one enters and leaves the staircase once.
    EXPECT_EQ(diagonal->CountTurns(TurnKind::In45) + diagonal->CountTurns(TurnKind::In135), 1);
    EXPECT_EQ(diagonal->CountTurns(TurnKind::Out45) + diagonal->CountTurns(TurnKind::Out135), 1);
}

TEST(FastRunModel, PlainLGivesDiagonalsNothing) {
    FastRunModel model(MouseProfile::Classic());
    const FastRunKnowledge k = FullKnowledge(ParseAscii(kPlainL), CellIndex(3, 3));
    const auto orthogonal = model.Plan(k, false);
    const auto diagonal = model.Plan(k, true);
    ASSERT_TRUE(orthogonal && diagonal);
    EXPECT_FALSE(UsesDiagonals(*diagonal));
    EXPECT_DOUBLE_EQ(diagonal->seconds, orthogonal->seconds);
    // Start half a cell from rest plus two cells, one turn, three cells to stop in the goal's
    // middle: the parts add up to the plan's time. The large 90 is driven at its own 1.05 m/s,
    // the small one at 0.7 m/s: the large turn wins.
    const MouseProfile p = MouseProfile::Classic();
    const double small90 = *StraightTime(p, 0.45, 0, 0.7) +
                           TurnPathLength(p, TurnKind::Small90) / 0.7 +
                           *StraightTime(p, 0.45, 0.7, 0);
    const double large90 = *StraightTime(p, 0.27, 0, 1.05) +
                           TurnPathLength(p, TurnKind::Large90) / 1.05 +
                           *StraightTime(p, 0.27, 1.05, 0);
    ASSERT_LT(large90, small90);
    EXPECT_NEAR(orthogonal->seconds, large90, 1e-12);
    EXPECT_EQ(orthogonal->CountTurns(TurnKind::Large90), 1);
    ASSERT_EQ(orthogonal->moves.size(), 3u);
    EXPECT_NEAR(orthogonal->moves[1].entrySpeed, 1.05, 1e-12);
    EXPECT_NEAR(orthogonal->moves[1].exitSpeed, 1.05, 1e-12);
    // The same mouse with every turn at 0.7 m/s takes the small turn.
    FastRunModel oneSpeed(p.OneSpeed());
    EXPECT_NEAR(*oneSpeed.Seconds(k, false), small90, 1e-12);
}

// Three cells North, then the goal just East of the corner cell and closed beyond: the large 90
// would have to leave through the goal's far wall.
constexpr const char* kGoalBesideTheCorner = R"(
o---o---o
|       |
o   o---o
|   |   |
o   o---o
|   |   |
o   o---o
|   |   |
o---o---o
)";

TEST(FastRunModel, SmallTurnWhereTheLargeDoesNotFit) {
    FastRunModel model(MouseProfile::Classic());
    const auto plan = model.Plan(FullKnowledge(ParseAscii(kGoalBesideTheCorner), CellIndex(1, 3)),
                                 false);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->CountTurns(TurnKind::Large90), 0);
    EXPECT_EQ(plan->CountTurns(TurnKind::Small90), 1);
    // 2.5 cells from rest to the small turn's 0.7 m/s, the turn, half a cell to stop.
    const MouseProfile p = MouseProfile::Classic();
    EXPECT_NEAR(plan->seconds,
                *StraightTime(p, 0.45, 0, 0.7) + TurnPathLength(p, TurnKind::Small90) / 0.7 +
                    *StraightTime(p, 0.09, 0.7, 0),
                1e-12);
}

// A turn keeps its speed from entry to exit: at a point crossed at a large turn's speed the
// slower small 90 is not offered, at the small one's speed both are, and a turn leaves the mouse
// at the speed it entered with.
TEST(FastRunGraph, TurnsAreDrivenAtTheSpeedTheyAreEnteredWith) {
    const MouseProfile p = MouseProfile::Classic();
    const FastRunTimes times(p);
    ASSERT_EQ(times.levelCount, 2);
    const FastRunGraph graph(FullKnowledge(scenarios::OpenMaze(4, 4), CellIndex(3, 3)), times,
                             true);
    for (const double speed : {0.7, p.Speed(TurnKind::Large90)}) {
        const int level = times.LevelOf(speed);
        std::array<int, kTurnKinds> offered{};
        graph.ForEachMove(graph.State({3, 2}, 0, FastRunGraph::Free, level),
                          [&](int next, double seconds, FastRunGraph::Tag tag) {
                              if (tag.kind != uint8_t(FastRunMoveKind::Turn)) return;
                              ++offered[tag.turn];
                              EXPECT_EQ(graph.LevelOf(next), level);
                              EXPECT_NEAR(seconds, TurnPathLength(p, TurnKind(tag.turn)) / speed,
                                          1e-12);
                          });
        EXPECT_EQ(offered[size_t(TurnKind::Small90)], speed < 1 ? 2 : 0) << speed;
        EXPECT_EQ(offered[size_t(TurnKind::Large90)], 1) << speed;  // room on the right only
        EXPECT_GT(offered[size_t(TurnKind::In45)], 0) << speed;
    }
}

// --- Properties over random mazes -------------------------------------------------------------

// A random maze with loops: a perfect maze with some inner walls taken away.
TrueMaze LoopyMaze(int width, int height, std::mt19937_64& random) {
    TrueMaze maze = scenarios::RandomPerfect(width, height, random());
    for (int i = 0; i < width * height / 3; ++i) {
        const int x = int(random() % uint64_t(width));
        const int y = int(random() % uint64_t(height));
        if (random() % 2 == 0 && x + 1 < width && !(x == 0 && y == 0)) {
            scenarios::SetWall(maze, x, y, East, false);
        } else if (y + 1 < height) {
            scenarios::SetWall(maze, x, y, North, false);
        }
    }
    return maze;
}

// The two cells an edge midpoint lies between, as cell indices (either may be outside).
std::pair<std::pair<int, int>, std::pair<int, int>> CellsOf(HalfPoint p) {
    if (p.x % 2 != 0) return {{(p.x - 1) / 2, p.y / 2 - 1}, {(p.x - 1) / 2, p.y / 2}};
    return {{p.x / 2 - 1, (p.y - 1) / 2}, {p.x / 2, (p.y - 1) / 2}};
}

TEST(FastRunModel, RoutesCrossOnlyVerifiedPassagesOfPartlyKnownMazes) {
    std::mt19937_64 random(14);
    FastRunModel model(MouseProfile::Classic());
    int planned = 0;
    for (int round = 0; round < 60; ++round) {
        const TrueMaze truth = LoopyMaze(8, 8, random);
        // The mouse saw about seven cells in eight; it knows their walls, nothing of the others
        // (their sides read open in its map, as an unknown wall does).
        FastRunKnowledge k;
        k.width = k.height = 8;
        k.goals = {CellIndex(4, 4), CellIndex(4, 3), CellIndex(3, 4), CellIndex(3, 3)};
        ApplyBoundaryWalls(k.walls, 8, 8);
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (CellX(cell) >= 8 || CellY(cell) >= 8) continue;
            if (cell != 0 && random() % 8 == 0) continue;
            k.visited[size_t(cell)] = 255;
            k.walls[size_t(cell)] |= truth.walls[size_t(cell)] & 0x0F;
        }
        const auto orthogonal = model.Plan(k, false);
        const auto diagonal = model.Plan(k, true);
        ASSERT_EQ(orthogonal.has_value(), diagonal.has_value()) << "round " << round;
        if (!diagonal) continue;
        ++planned;
        EXPECT_LE(diagonal->seconds, orthogonal->seconds + 1e-12) << "round " << round;
        for (const FastRunPlan* plan : {&*orthogonal, &*diagonal}) {
            for (size_t i = 0; i < plan->crossed.size(); ++i) {
                const auto [a, b] = CellsOf(plan->crossed[i]);
                for (const auto& [x, y] : {a, b}) {
                    ASSERT_TRUE(x >= 0 && y >= 0 && x < 8 && y < 8) << "round " << round;
                    EXPECT_NE(k.visited[size_t(CellIndex(x, y))], 0) << "round " << round;
                }
                const uint8_t side = a.first == b.first ? North : East;
                EXPECT_EQ(truth.walls[size_t(CellIndex(a.first, a.second))] & side, 0)
                    << "round " << round << " edge " << i;
                if (i == 0) continue;
                // Consecutive edges belong to one cell: the route is unbroken.
                const auto [c, d] = CellsOf(plan->crossed[i - 1]);
                EXPECT_TRUE(a == c || a == d || b == c || b == d) << "round " << round;
            }
        }
    }
    EXPECT_GT(planned, 20);
}

// The least time over every state-simple route of the move graph, by depth-first enumeration
// (pruned only by the best complete route found so far).
class Exhaustive {
public:
    explicit Exhaustive(const FastRunGraph& graph) : graph_(graph) {}
    double Best() {
        Walk(graph_.Start(), 0);
        return best_;
    }

private:
    void Walk(int state, double t) {
        if (t >= best_) return;
        if (state == graph_.Goal()) {
            best_ = t;
            return;
        }
        if (!onPath_.insert(state).second) return;
        graph_.ForEachMove(
            state, [&](int next, double seconds, FastRunGraph::Tag) { Walk(next, t + seconds); });
        onPath_.erase(state);
    }

    const FastRunGraph& graph_;
    std::unordered_set<int> onPath_;
    double best_ = 1e9;
};

// Every turn kind at a speed of its own, so the graph has many speed levels.
MouseProfile EveryTurnItsOwnSpeed() {
    MouseProfile p = MouseProfile::Classic();
    p.speed = {0.7, 1.1, 0.9, 1.0, 0.95, 0.6, 0.65, 0.8};
    p.diagMaxSpeed = 1.6;
    return p;
}

TEST(FastRunModel, PlansAreTheMinimumOverEveryRouteOfSmallMazes) {
    std::mt19937_64 random(4);
    for (const MouseProfile& profile :
         {MouseProfile::Classic(), MouseProfile::Classic().OneSpeed(), EveryTurnItsOwnSpeed()}) {
        ASSERT_FALSE(ProfileProblem(profile));
        const FastRunTimes times(profile);
        FastRunModel model(profile);
        for (int round = 0; round < 12; ++round) {
            const TrueMaze maze = LoopyMaze(4, 4, random);
            const FastRunKnowledge k = FullKnowledge(maze, CellIndex(3, 3));
            for (const bool diagonals : {false, true}) {
                const FastRunGraph graph(k, times, diagonals);
                const double best = Exhaustive(graph).Best();
                const auto planned = model.Seconds(k, diagonals);
                ASSERT_TRUE(planned) << "round " << round;
                EXPECT_NEAR(*planned, best, 1e-9)
                    << "round " << round << " diagonals " << diagonals << " levels "
                    << times.levelCount;
            }
        }
    }
}

FastRunKnowledge ContestMaze(int side, uint64_t seed) {
    const RandomMaze maze = GenerateRandomMaze(side, side, seed);
    FastRunKnowledge k;
    k.walls = maze.maze;
    k.width = k.height = side;
    k.visited.fill(255);
    k.goals = maze.goals.AsFour();
    return k;
}

// Plain Dijkstra over the move graph, the reference the planner's guided search must match.
double ReferenceSeconds(const FastRunGraph& graph) {
    std::vector<double> best(size_t(graph.StateCount()), 1e300);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    best[size_t(graph.Start())] = 0;
    queue.emplace(0.0, graph.Start());
    while (!queue.empty()) {
        const auto [t, state] = queue.top();
        queue.pop();
        if (t > best[size_t(state)]) continue;
        if (state == graph.Goal()) return t;
        graph.ForEachMove(state, [&](int next, double seconds, FastRunGraph::Tag) {
            if (t + seconds >= best[size_t(next)]) return;
            best[size_t(next)] = t + seconds;
            queue.emplace(t + seconds, next);
        });
    }
    return -1;
}

TEST(FastRunModel, GuidedSearchMatchesPlainDijkstraOnContestMazes) {
    for (const MouseProfile& profile :
         {MouseProfile::HalfSize(), MouseProfile::HalfSize().OneSpeed(), EveryTurnItsOwnSpeed()}) {
        const FastRunTimes times(profile);
        FastRunModel model(profile);
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            const FastRunKnowledge k = ContestMaze(32, seed);
            for (const bool diagonals : {false, true}) {
                const FastRunGraph graph(k, times, diagonals);
                EXPECT_NEAR(*model.Seconds(k, diagonals), ReferenceSeconds(graph), 1e-9)
                    << "seed " << seed << " diagonals " << diagonals;
            }
        }
    }
}

// No move leaves a cell by the side it came in by, so the planner cuts off the parts of a maze
// that hang off the rest by one passage. Here a tree of eight cells hangs off the route at
// (1, 2) and one of six at (0, 2); the start cell is the end of a corridor and the goal the end of
// a branch beyond a loop, both of which must stay.
constexpr const char* kBranches = R"(
o---o---o---o---o---o
|               |   |
o   o   o---o---o   o
|   |   |       |   |
o   o---o   o   o   o
|                   |
o   o   o---o---o---o
|   |               |
o   o   o   o   o   o
|   |   |   |   |   |
o---o---o---o---o---o
)";

TEST(FastRunModel, BranchesThatLeadNowhereAreCutOffAndRoutesStayTheLeast) {
    const FastRunKnowledge k = FullKnowledge(ParseAscii(kBranches), CellIndex(4, 4));
    for (const MouseProfile& profile :
         {MouseProfile::Classic(), MouseProfile::Classic().OneSpeed(), EveryTurnItsOwnSpeed()}) {
        const FastRunTimes times(profile);
        FastRunModel model(profile);
        for (const bool diagonals : {false, true}) {
            const auto plan = model.Plan(k, diagonals);
            ASSERT_TRUE(plan) << "diagonals " << diagonals;
            EXPECT_NEAR(plan->seconds, ReferenceSeconds(FastRunGraph(k, times, diagonals)), 1e-9)
                << "diagonals " << diagonals;
            // The route keeps to the corridor, the loop and the goal's branch.
            for (const HalfPoint p : plan->crossed) {
                EXPECT_FALSE(p.x >= 2 && p.y <= 3) << p.x << "," << p.y;
            }
        }
    }
}

// On open ground the planner guides its search by a turn-aware estimate of its own; it must give
// the same exact minimum there: open mazes and mazes with a few walls, goals in the middle and in
// a corner.
TEST(FastRunModel, GuidedSearchMatchesPlainDijkstraOnOpenGround) {
    std::mt19937_64 random(9);
    for (const int side : {8, 16}) {
        for (const bool corner : {false, true}) {
            for (int walls = 0; walls <= side; walls += side / 2) {
                TrueMaze maze = scenarios::OpenMaze(side, side);
                for (int i = 0; i < walls; ++i) {
                    const int x = int(random() % uint64_t(side - 1));
                    const int y = int(random() % uint64_t(side - 1));
                    scenarios::SetWall(maze, x, y, random() % 2 == 0 ? East : North, true);
                }
                const int goal = corner ? CellIndex(side - 1, side - 1) : CellIndex(side / 2, side / 2);
                const FastRunKnowledge k = FullKnowledge(maze, goal);
                for (const MouseProfile& profile :
                     {MouseProfile::HalfSize(), EveryTurnItsOwnSpeed()}) {
                    const FastRunTimes times(profile);
                    FastRunModel model(profile);
                    for (const bool diagonals : {false, true}) {
                        const FastRunGraph graph(k, times, diagonals);
                        const auto planned = model.Seconds(k, diagonals);
                        EXPECT_NEAR(planned.value_or(-1), ReferenceSeconds(graph), 1e-9)
                            << side << " corner " << corner << " walls " << walls << " levels "
                            << times.levelCount << " diagonals " << diagonals;
                    }
                }
            }
        }
    }
}

// The time of a plan's route under the one-speed model: every turn and every junction at the
// search's turn speed.
double OneSpeedSeconds(const MouseProfile& p, const FastRunPlan& plan) {
    const double vt = p.turnSpeed;
    double t = 0;
    for (const FastRunMove& m : plan.moves) {
        const bool diagonal = m.headingFrom % 2 != 0;
        const double unit = diagonal ? p.pitch * std::numbers::sqrt2 / 2 : p.pitch;
        const double n = m.steps;
        if (m.kind == FastRunMoveKind::Turn) {
            t += TurnPathLength(p, m.turn) / vt;
        } else if (m.kind == FastRunMoveKind::Straight) {
            t += m.fromRest ? *StraightTime(p, (n + 0.5) * unit, 0, vt)
                            : *StraightTime(p, n * unit, vt, vt, diagonal);
        } else {
            t += m.fromRest ? *StraightTime(p, (n + 1) * unit, 0, 0)
                            : *StraightTime(p, (n + 0.5) * unit, vt, 0, diagonal);
        }
    }
    return t;
}

TEST(FastRunModel, FasterTurnsNeverMakeARouteSlowerAndBringLargeTurns) {
    for (const int side : {16, 32}) {
        const MouseProfile profile = MouseProfile::ForMaze(side, side);
        FastRunModel perTurn(profile);
        FastRunModel oneSpeed(profile.OneSpeed());
        std::array<int, kTurnKinds> perTurnCounts{};
        std::array<int, kTurnKinds> oneSpeedCounts{};
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            const FastRunKnowledge k = ContestMaze(side, seed);
            for (const bool diagonals : {false, true}) {
                const auto plan = perTurn.Plan(k, diagonals);
                const auto before = oneSpeed.Plan(k, diagonals);
                ASSERT_TRUE(plan && before) << side << " seed " << seed;
                // The re-timing agrees with the planner on its own routes.
                ASSERT_NEAR(OneSpeedSeconds(profile, *before), before->seconds, 1e-9);
                EXPECT_LE(plan->seconds, OneSpeedSeconds(profile, *plan) + 1e-12)
                    << side << " seed " << seed << " diagonals " << diagonals;
                EXPECT_LE(plan->seconds, before->seconds + 1e-12);
                for (int t = 0; t < kTurnKinds; ++t) {
                    perTurnCounts[size_t(t)] += plan->CountTurns(TurnKind(t));
                    oneSpeedCounts[size_t(t)] += before->CountTurns(TurnKind(t));
                }
            }
        }
        const auto large = size_t(TurnKind::Large90);
        // Over 24 plans of each size (12 and 42 with these seeds; the one-speed model takes none).
        EXPECT_GE(perTurnCounts[large], 10) << side;
        EXPECT_GT(perTurnCounts[large], oneSpeedCounts[large]) << side;
        EXPECT_LT(perTurnCounts[size_t(TurnKind::Small90)], oneSpeedCounts[size_t(TurnKind::Small90)])
            << side;
    }
}

}  // namespace
}  // namespace varnok
