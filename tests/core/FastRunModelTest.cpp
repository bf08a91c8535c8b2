#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/FastRunModel.h"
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
    EXPECT_NEAR(times.turn[size_t(c.kind)], c.expectedLength / 0.7, 1e-9);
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
    // middle: the parts add up to the plan's time.
    const MouseProfile p = MouseProfile::Classic();
    const double small90 = *StraightTime(p, 0.45, 0, 0.7) +
                           TurnPathLength(p, TurnKind::Small90) / 0.7 +
                           *StraightTime(p, 0.45, 0.7, 0);
    const double large90 = *StraightTime(p, 0.27, 0, 0.7) +
                           TurnPathLength(p, TurnKind::Large90) / 0.7 +
                           *StraightTime(p, 0.27, 0.7, 0);
    EXPECT_NEAR(orthogonal->seconds, std::min(small90, large90), 1e-12);
}

TEST(FastRunModel, StraightOnlyRouteIsOneTrapezoid) {
    // A 1 x 16 corridor: from rest in the start cell to rest in the cell 15 further North.
    TrueMaze maze = scenarios::OpenMaze(1, 16);
    FastRunModel model(MouseProfile::Classic());
    const auto plan = model.Plan(FullKnowledge(maze, CellIndex(0, 15)), true);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->moves.size(), 1u);
    EXPECT_EQ(plan->moves[0].kind, FastRunMoveKind::Stop);
    // 15 cells = 2.7 m: 0.25 m to reach 2 m/s, 0.25 m to stop, 2.2 m at top speed.
    EXPECT_NEAR(plan->seconds, 0.25 + 0.25 + 2.2 / 2.0, 1e-12);
    EXPECT_EQ(plan->crossed.size(), 15u);
}

TEST(FastRunModel, NoRouteIsNothingAndAGoalOnTheStartIsZero) {
    FastRunModel model(MouseProfile::Classic());
    const TrueMaze l = ParseAscii(kPlainL);
    FastRunKnowledge walled = FullKnowledge(l, CellIndex(3, 0));  // a closed cell
    EXPECT_FALSE(model.Plan(walled, true));
    EXPECT_FALSE(model.Seconds(walled, false));

    // The goal cell seen through its open side but never entered: that edge is not verified.
    FastRunKnowledge unseen = FullKnowledge(l, CellIndex(3, 3));
    unseen.visited[size_t(CellIndex(3, 3))] = 0;
    EXPECT_FALSE(model.Plan(unseen, true));

    const auto atStart = model.Plan(FullKnowledge(l, 0), true);
    ASSERT_TRUE(atStart);
    EXPECT_EQ(atStart->seconds, 0);
    EXPECT_TRUE(atStart->moves.empty());
}

TEST(FastRunModel, SearchTimeAtTurnSpeed) {
    const FastRunModel model(MouseProfile::Classic());
    // 10 cells, two of them with a small turn, one turn back.
    const double small90 = 0.09 * kPi / 2;
    EXPECT_NEAR(model.SearchSeconds(10, 2, 1), (8 * 0.18 + 2 * small90 + 2 * small90) / 0.7, 1e-12);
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
        Walk(FastRunGraph::kStart, 0);
        return best_;
    }

private:
    void Walk(int state, double t) {
        if (t >= best_) return;
        if (state == FastRunGraph::kGoal) {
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

TEST(FastRunModel, PlansAreTheMinimumOverEveryRouteOfSmallMazes) {
    std::mt19937_64 random(4);
    const MouseProfile profile = MouseProfile::Classic();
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
            EXPECT_NEAR(*planned, best, 1e-9) << "round " << round << " diagonals " << diagonals;
        }
    }
}

}  // namespace
}  // namespace varnok
