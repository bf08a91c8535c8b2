#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/DrivenRunTime.h"

namespace varnok {
namespace {

// Hand figures for the classic mouse: 180 mm cells, 2 m/s top, 8 m/s^2, the small 90 at 0.7 m/s
// on an arc of 90 mm (a quarter circle: pi/2 x 0.09 m).
const double kSmall90Seconds = std::numbers::pi / 2 * 0.09 / 0.7;

// A triangle from rest over L metres to v: the peak where accelerating and braking meet.
double FromRestTo(double length, double v) {
    const double peak = std::sqrt((2 * 8 * length + v * v) / 2);
    return (2 * peak - v) / 8;
}

struct DrivenCase {
    const char* name;
    std::vector<DrivenLeg> legs;
    double seconds;
};

void PrintTo(const DrivenCase& c, std::ostream* out) {
    *out << c.name;
}

class DrivenPathSecondsTest : public testing::TestWithParam<DrivenCase> {};

TEST_P(DrivenPathSecondsTest, MatchesTheHandFigure) {
    const DrivenCase& c = GetParam();
    const DrivenPath path{{1, 1}, c.legs};
    const std::optional<double> seconds = DrivenPathSeconds(MouseProfile::Classic(), path);
    ASSERT_TRUE(seconds);
    EXPECT_NEAR(*seconds, c.seconds, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Classic, DrivenPathSecondsTest,
    testing::Values(
        // 0.9 m rest to rest: 0.25 m up to 2 m/s (0.25 s), 0.4 m at 2 m/s (0.2 s), 0.25 m down.
        DrivenCase{"StraightOfFiveCells", {{0, 10}}, 0.7},
        // Moves of one cell at a time are one straight: the path is what counts, not commands.
        DrivenCase{"FiveCellsOneAtATime", {{0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 2}}, 0.7},
        // Three cells North, a right turn at the centre, two cells East: 2.5 cells up to the
        // small 90's 0.7 m/s, the turn, 1.5 cells down to rest.
        DrivenCase{"StraightQuarterTurnStraight",
                   {{0, 6}, {2, 4}},
                   FromRestTo(0.45, 0.7) + kSmall90Seconds + FromRestTo(0.27, 0.7)},
        // A turn back has no turn of its own: stop, spin two small 90s' time, go.
        DrivenCase{"TurnBackStopsAndSpins",
                   {{0, 4}, {4, 4}},
                   2 * FromRestTo(0.36, 0) + 2 * kSmall90Seconds},
        // Two right turns one cell apart: both at 0.7 m/s with no straight between them.
        DrivenCase{"TurnsBackToBack",
                   {{0, 4}, {2, 2}, {4, 4}},
                   FromRestTo(0.27, 0.7) + 2 * kSmall90Seconds + FromRestTo(0.27, 0.7)},
        // The corner of the quarter turn cut by a diagonal half step from edge to edge: the
        // small 90's own path, the straights whole (3 cells less half, 2 cells less half).
        DrivenCase{"CornerCutByOneDiagonalHalfStep",
                   {{0, 5}, {1, 1}, {2, 3}},
                   FromRestTo(0.45, 0.7) + kSmall90Seconds + FromRestTo(0.27, 0.7)},
        DrivenCase{"NothingDriven", {}, 0.0}),
    [](const testing::TestParamInfo<DrivenCase>& info) { return std::string(info.param.name); });

TEST(DrivenPathSeconds, DiagonalLegsUseThePlannersFortyFiveTurns) {
    // A step aside: 1.5 cells North to the edge, 45 right, two half-diagonals, 45 left on the
    // far edge, 1.5 cells North. The 45 in and the 45 out take all of the diagonal between
    // them and one cell of each straight, leaving half a cell from rest and half a cell to rest.
    const MouseProfile profile = MouseProfile::Classic();
    const DrivenPath path{{1, 1}, {{0, 3}, {1, 2}, {0, 3}}};
    const double v = std::min({profile.Speed(TurnKind::In45), profile.Speed(TurnKind::Out45),
                               std::sqrt(2 * profile.accel * 0.09)});
    const double expected =
        *StraightTime(profile, 0.09, 0, v) + TurnPathLength(profile, TurnKind::In45) / v +
        TurnPathLength(profile, TurnKind::Out45) / v + *StraightTime(profile, 0.09, v, 0);
    const std::optional<double> seconds = DrivenPathSeconds(profile, path);
    ASSERT_TRUE(seconds);
    EXPECT_NEAR(*seconds, expected, 1e-9);
}

TEST(DrivenPathSeconds, RefusesAProfileTheModelRejects) {
    MouseProfile broken = MouseProfile::Classic();
    broken.accel = 0;
    EXPECT_FALSE(DrivenPathSeconds(broken, DrivenPath{{1, 1}, {{0, 2}}}));
}

TEST(DrivenSearchSeconds, CountsCellsTurnsAndTurnsBackAsTheSearchTimeDoes) {
    const MouseProfile profile = MouseProfile::Classic();
    // Four cells, one quarter turn, one turn back, at 0.7 m/s.
    const DrivenTally tally{8, 0, 2, 1};
    const double small90 = std::numbers::pi / 2 * 0.09;
    EXPECT_NEAR(DrivenSearchSeconds(profile, tally),
                (4 * 0.18 + (small90 - 0.18) + 2 * small90) / 0.7, 1e-12);
}

}  // namespace
}  // namespace varnok
