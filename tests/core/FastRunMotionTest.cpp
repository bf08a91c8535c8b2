#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "core/FastRunModel.h"
#include "core/FastRunMotion.h"
#include "core/RandomMaze.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTolerance = 1e-6;

// --- Turn geometry ----------------------------------------------------------------------------

// A pitch of 2 m makes a half cell 1 m, so the coordinates below are in half cells.
MouseProfile HalfCellMetres() {
    MouseProfile p;
    p.pitch = 2.0;
    p.radius = {1, 2, 1, 2, 2, 0.5, 0.5, 1};  // the default fractions of the pitch
    return p;
}

struct ExpectedPiece {
    bool arc;
    double fromX, fromY, toX, toY;
    double centreX = 0, centreY = 0;  // arcs only
};

struct TurnGeometryCase {
    const char* name;
    TurnKind kind;
    bool right;
    HalfPoint from;
    int heading;
    std::vector<ExpectedPiece> pieces;
};

void PrintTo(const TurnGeometryCase& c, std::ostream* out) {
    *out << c.name;
}

class TurnGeometryTest : public ::testing::TestWithParam<TurnGeometryCase> {};

TEST_P(TurnGeometryTest, PiecesMeetTheHandCoordinates) {
    const TurnGeometryCase& c = GetParam();
    const MouseProfile profile = HalfCellMetres();
    const std::vector<PathPiece> pieces = TurnPieces(profile, c.kind, c.right, c.from, c.heading);
    ASSERT_EQ(pieces.size(), c.pieces.size());
    double length = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        const PathPiece& piece = pieces[i];
        const ExpectedPiece& want = c.pieces[i];
        EXPECT_EQ(piece.arc, want.arc);
        EXPECT_NEAR(piece.start.x, want.fromX, kTolerance);
        EXPECT_NEAR(piece.start.y, want.fromY, kTolerance);
        EXPECT_NEAR(piece.End().x, want.toX, kTolerance);
        EXPECT_NEAR(piece.End().y, want.toY, kTolerance);
        if (want.arc) {
            EXPECT_NEAR(piece.centreX, want.centreX, kTolerance);
            EXPECT_NEAR(piece.centreY, want.centreY, kTolerance);
            EXPECT_DOUBLE_EQ(piece.radius, profile.Radius(c.kind));
            // Right turns sweep clockwise.
            EXPECT_EQ(piece.sweep < 0, c.right);
            // Every point of the arc keeps its distance from the centre.
            const PathPose middle = piece.At(piece.length / 2);
            EXPECT_NEAR(std::hypot(middle.x - want.centreX, middle.y - want.centreY), piece.radius,
                        kTolerance);
        }
        length += piece.length;
    }
    // The same length the time model gives the turn.
    EXPECT_NEAR(length, TurnPathLength(profile, c.kind), 1e-9);
    // The exit heading is the entry heading turned as the shape turns.
    const int turn = ShapeOf(c.kind).exitTurn;
    const int exitHeading = (c.heading + (c.right ? turn : 8 - turn)) % 8;
    const double drift = pieces.back().End().heading - HeadingAngle(exitHeading);
    EXPECT_NEAR(std::remainder(drift, 2 * kPi), 0.0, 1e-9);
}

// Worked out by hand: a corner turning by angle a takes r tan(a/2) off both legs.
// tan(22.5 deg) * 2 = 0.828427, tan(67.5 deg) * 0.5 = 1.207107.
INSTANTIATE_TEST_SUITE_P(
    EachKind, TurnGeometryTest,
    ::testing::Values(
        TurnGeometryCase{"Small90", TurnKind::Small90, true, {0, 0}, 0, {{true, 0, 0, 1, 1, 1, 0}}},
        TurnGeometryCase{"Large90",
                         TurnKind::Large90,
                         true,
                         {0, 0},
                         0,
                         {{false, 0, 0, 0, 1}, {true, 0, 1, 2, 3, 2, 1}, {false, 2, 3, 3, 3}}},
        // Two quarter circles about one centre: a half circle.
        TurnGeometryCase{"Turn180",
                         TurnKind::Turn180,
                         true,
                         {0, 0},
                         0,
                         {{true, 0, 0, 1, 1, 1, 0}, {true, 1, 1, 2, 0, 1, 0}}},
        TurnGeometryCase{"In45",
                         TurnKind::In45,
                         true,
                         {0, 0},
                         0,
                         {{false, 0, 0, 0, 1.171573},
                          {true, 0, 1.171573, 0.585786, 2.585786, 2, 1.171573},
                          {false, 0.585786, 2.585786, 1, 3}}},
        TurnGeometryCase{"Out45",
                         TurnKind::Out45,
                         true,
                         {0, 0},
                         1,
                         {{false, 0, 0, 0.414214, 0.414214},
                          {true, 0.414214, 0.414214, 1.828427, 1, 1.828427, -1},
                          {false, 1.828427, 1, 3, 1}}},
        TurnGeometryCase{"In135",
                         TurnKind::In135,
                         true,
                         {0, 0},
                         0,
                         {{false, 0, 0, 0, 0.792893},
                          {true, 0, 0.792893, 0.853553, 1.146447, 0.5, 0.792893},
                          {false, 0.853553, 1.146447, 1, 1}}},
        TurnGeometryCase{"Out135",
                         TurnKind::Out135,
                         true,
                         {0, 0},
                         1,
                         {{false, 0, 0, 0.146447, 0.146447},
                          {true, 0.146447, 0.146447, 1, -0.207107, 0.5, -0.207107},
                          {false, 1, -0.207107, 1, -1}}},
        TurnGeometryCase{"V90",
                         TurnKind::V90,
                         true,
                         {0, 0},
                         1,
                         {{false, 0, 0, 0.292893, 0.292893},
                          {true, 0.292893, 0.292893, 1.707107, 0.292893, 1, -0.414214},
                          {false, 1.707107, 0.292893, 2, 0}}},
        // Placed elsewhere: heading East from (2, 1), turning left to North.
        TurnGeometryCase{
            "Small90LeftFromEast", TurnKind::Small90, false, {2, 1}, 2, {{true, 2, 1, 3, 2, 2, 2}}},
        // A diagonal left turn is mirrored across its entry diagonal.
        TurnGeometryCase{"V90LeftFromNorthEast",
                         TurnKind::V90,
                         false,
                         {0, 0},
                         1,
                         {{false, 0, 0, 0.292893, 0.292893},
                          {true, 0.292893, 0.292893, 0.292893, 1.707107, -0.414214, 1},
                          {false, 0.292893, 1.707107, 0, 2}}},
        // Heading South-West the V90 shape is turned by half a turn.
        TurnGeometryCase{"V90RightFromSouthWest",
                         TurnKind::V90,
                         true,
                         {4, 4},
                         5,
                         {{false, 4, 4, 3.707107, 3.707107},
                          {true, 3.707107, 3.707107, 2.292893, 3.707107, 3, 4.414214},
                          {false, 2.292893, 3.707107, 2, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The run on the clock ---------------------------------------------------------------------

FastRunKnowledge FullKnowledge(const WallMap& walls, int width, int height,
                               std::array<int32_t, 4> goals) {
    FastRunKnowledge k;
    k.walls = walls;
    k.width = width;
    k.height = height;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) k.visited[size_t(CellIndex(x, y))] = 255;
    }
    k.goals = goals;
    return k;
}

// North two cells, then East into the goal: a small 90 is the only turn that fits.
constexpr const char* kHook = R"(
o---o---o
|       |
o   o---o
|   |   |
o   o---o
|   |   |
o---o---o
)";

class HookRunTest : public ::testing::Test {
protected:
    HookRunTest() {
        const scenarios::TrueMaze maze = scenarios::ParseAscii(kHook);
        const int goal = CellIndex(1, 2);
        plan = *FastRunModel(profile).Plan(
            FullKnowledge(maze.walls, maze.width, maze.height, {goal, goal, goal, goal}), true);
    }

    // Classic: 180 mm cells, 8 m/s^2, small 90 at 0.7 m/s on a radius of 90 mm.
    MouseProfile profile = MouseProfile::Classic();
    FastRunPlan plan;
};

TEST_F(HookRunTest, PositionsAtGivenTimesFollowThePlan) {
    ASSERT_EQ(plan.moves.size(), 3u);
    ASSERT_EQ(plan.moves[1].kind, FastRunMoveKind::Turn);
    ASSERT_EQ(plan.moves[1].turn, TurnKind::Small90);
    const FastRunMotion motion(plan, profile);
    EXPECT_NEAR(motion.Duration(), plan.seconds, 1e-9);

    // Start: the start cell's centre, heading North, standing.
    const MotionState start = motion.At(0);
    EXPECT_NEAR(start.pose.x, 0.09, 1e-12);
    EXPECT_NEAR(start.pose.y, 0.09, 1e-12);
    EXPECT_NEAR(start.pose.heading, kPi / 2, 1e-12);
    EXPECT_EQ(start.speed, 0);

    // The first straight, 0.27 m from rest to 0.7 m/s, is a triangle peaking at sqrt(2.405):
    // at 0.1 s it is still accelerating, 0.04 m on at 0.8 m/s.
    const MotionState accelerating = motion.At(0.1);
    EXPECT_EQ(accelerating.segment, 0u);
    EXPECT_NEAR(accelerating.pose.x, 0.09, 1e-12);
    EXPECT_NEAR(accelerating.pose.y, 0.13, 1e-12);
    EXPECT_NEAR(accelerating.speed, 0.8, 1e-12);
    const double peak = std::sqrt(2.405);
    const double turnStart = peak / 8 + (peak - 0.7) / 8;
    EXPECT_NEAR(motion.Segments()[1].startTime, turnStart, 1e-12);
    EXPECT_NEAR(motion.Segments()[0].peakSpeed, peak, 1e-12);

    // Half-way through the quarter circle about (0.18, 0.36): heading North-East.
    const double quarter = 0.09 * kPi / 2;
    const MotionState turning = motion.At(turnStart + quarter / 0.7 / 2);
    EXPECT_EQ(turning.segment, 1u);
    EXPECT_NEAR(turning.pose.x, 0.18 - 0.09 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(turning.pose.y, 0.36 + 0.09 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(turning.pose.heading, kPi / 4, 1e-9);
    EXPECT_NEAR(turning.speed, 0.7, 1e-12);

    // End: stopped in the goal cell's centre, heading East; later times stay there.
    const MotionState end = motion.At(motion.Duration() + 1);
    EXPECT_NEAR(end.pose.x, 0.27, 1e-9);
    EXPECT_NEAR(end.pose.y, 0.45, 1e-9);
    EXPECT_NEAR(end.pose.heading, 0, 1e-9);
    EXPECT_NEAR(end.speed, 0, 1e-9);
    EXPECT_EQ(end.segment, 2u);
}

TEST_F(HookRunTest, SpeedSamplesAreTheCornersOfEachSegment) {
    const FastRunMotion motion(plan, profile);
    const std::vector<SpeedSample> samples = motion.SpeedSamples();
    const double peak = std::sqrt(2.405);
    const double turnStart = peak / 8 + (peak - 0.7) / 8;
    const double turnEnd = turnStart + 0.09 * kPi / 2 / 0.7;
    // The stop: 0.09 m from 0.7 m/s to rest, a triangle peaking at sqrt(0.965).
    const double stopPeak = std::sqrt(0.965);
    const double stopTop = turnEnd + (stopPeak - 0.7) / 8;
    struct Corner {
        double time;
        double speed;
        size_t segment;
        FastRunMoveKind kind;
    };
    const std::vector<Corner> expected = {
        {0, 0, 0, FastRunMoveKind::Straight},
        {peak / 8, peak, 0, FastRunMoveKind::Straight},
        {turnStart, 0.7, 0, FastRunMoveKind::Straight},
        {turnStart, 0.7, 1, FastRunMoveKind::Turn},
        {turnEnd, 0.7, 1, FastRunMoveKind::Turn},
        {turnEnd, 0.7, 2, FastRunMoveKind::Stop},
        {stopTop, stopPeak, 2, FastRunMoveKind::Stop},
        {plan.seconds, 0, 2, FastRunMoveKind::Stop},
    };
    ASSERT_EQ(samples.size(), expected.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE("sample " + std::to_string(i));
        EXPECT_NEAR(samples[i].time, expected[i].time, 1e-9);
        EXPECT_NEAR(samples[i].speed, expected[i].speed, 1e-9);
        EXPECT_EQ(samples[i].segment, expected[i].segment);
        EXPECT_EQ(samples[i].kind, expected[i].kind);
    }
    EXPECT_EQ(samples[3].turn, TurnKind::Small90);
}

TEST(FastRunMotion, RunThatNeverLeavesStandsInTheStartCell) {
    FastRunPlan plan;
    plan.path.push_back({1, 1});
    const FastRunMotion motion(plan, MouseProfile::Classic());
    EXPECT_EQ(motion.Duration(), 0);
    const MotionState state = motion.At(1);
    EXPECT_NEAR(state.pose.x, 0.09, 1e-12);
    EXPECT_NEAR(state.pose.y, 0.09, 1e-12);
    EXPECT_TRUE(motion.SpeedSamples().empty());
}

// Over random contest mazes with diagonals and every turn kind the planner picks: the path is
// one unbroken curve through the plan's points, and the clock and the chart agree with the plan.
TEST(FastRunMotion, RandomContestPlansAreContinuousAndTimedAsPlanned) {
    int turnKindsSeen = 0;
    std::array<bool, kTurnKinds> seen{};
    for (const uint64_t seed : {3u, 11u, 27u, 64u, 101u, 512u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const RandomMaze maze = GenerateRandomMaze(16, 16, seed);
        const MouseProfile profile = MouseProfile::Classic();
        const auto plan =
            FastRunModel(profile).Plan(FullKnowledge(maze.maze, 16, 16, maze.goals.AsFour()), true);
        ASSERT_TRUE(plan);
        const FastRunMotion motion(*plan, profile);
        EXPECT_NEAR(motion.Duration(), plan->seconds, 1e-9);

        const FastRunPath& path = motion.Path();
        const std::vector<PathPiece>& pieces = path.Pieces();
        for (size_t i = 0; i + 1 < pieces.size(); ++i) {
            const PathPose end = pieces[i].End();
            const PathPose next = pieces[i + 1].start;
            EXPECT_NEAR(end.x, next.x, 1e-9) << "piece " << i;
            EXPECT_NEAR(end.y, next.y, 1e-9) << "piece " << i;
            EXPECT_NEAR(std::remainder(end.heading - next.heading, 2 * kPi), 0, 1e-9)
                << "piece " << i;
        }
        const double half = profile.pitch / 2;
        for (size_t m = 0; m < plan->moves.size(); ++m) {
            const FastRunMove& move = plan->moves[m];
            if (move.kind == FastRunMoveKind::Turn) seen[size_t(move.turn)] = true;
            const MotionSegment& s = motion.Segments()[m];
            EXPECT_NEAR(s.endTime - s.startTime, move.seconds, 1e-9) << "move " << m;
            if (move.kind == FastRunMoveKind::Stop) continue;
            const PathPose end = pieces[path.FirstPiece(m + 1) - 1].End();
            EXPECT_NEAR(end.x, move.to.x * half, 1e-9) << "move " << m;
            EXPECT_NEAR(end.y, move.to.y * half, 1e-9) << "move " << m;
        }
        const PathPose last = motion.At(motion.Duration()).pose;
        EXPECT_NEAR(last.x, plan->path.back().x * half, 1e-9);
        EXPECT_NEAR(last.y, plan->path.back().y * half, 1e-9);

        // The chart: every corner is where the clock puts the mouse's speed, in time order.
        const std::vector<SpeedSample> samples = motion.SpeedSamples();
        for (size_t i = 0; i < samples.size(); ++i) {
            if (i > 0) {
                EXPECT_GE(samples[i].time, samples[i - 1].time - 1e-12);
            }
            const MotionSegment& s = motion.Segments()[samples[i].segment];
            EXPECT_EQ(samples[i].kind, s.kind);
            EXPECT_GE(samples[i].time, s.startTime - 1e-12);
            EXPECT_LE(samples[i].time, s.endTime + 1e-12);
            EXPECT_LE(samples[i].speed, profile.maxSpeed + 1e-9);
        }
        for (const SpeedSample& sample : samples) {
            // Inside a segment (not at a joint) the clock's speed is the sample's.
            const MotionSegment& s = motion.Segments()[sample.segment];
            if (sample.time > s.startTime + 1e-9 && sample.time < s.endTime - 1e-9) {
                EXPECT_NEAR(motion.At(sample.time).speed, sample.speed, 1e-6);
            }
        }
    }
    for (const bool kind : seen) turnKindsSeen += kind;
    EXPECT_GE(turnKindsSeen, 4);  // the sample is not all one kind of turn
}

}  // namespace
}  // namespace varnok
