#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "run/RepeatGuard.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

struct Change {
    const char* name;
    std::function<void(TAdachForm&, WallMap&)> apply;
};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

class RepeatGuardState : public ::testing::TestWithParam<Change> {};

// Every part of the state that decides the rest of a run makes a state of its own.
TEST_P(RepeatGuardState, AChangeInAnyPartIsANewState) {
    TAdachForm search;
    search.MazeWidth = search.MazeHeight = 16;
    search.ResetState(0);
    search.ResetState(1);
    search.ResetState(2);
    WallMap maze = scenarios::RandomPerfect(16, 16, 5).walls;

    RepeatGuard guard;
    EXPECT_FALSE(guard.Repeats(search, &maze));
    GetParam().apply(search, maze);
    EXPECT_FALSE(guard.Repeats(search, &maze));
    EXPECT_TRUE(guard.Repeats(search, &maze));
}

INSTANTIATE_TEST_SUITE_P(
    Parts, RepeatGuardState,
    ::testing::Values(Change{"Pos", [](TAdachForm& s, WallMap&) { s.Pos = 1; }},
                      Change{"Head", [](TAdachForm& s, WallMap&) { s.Head = East; }},
                      Change{"Algorithm", [](TAdachForm& s, WallMap&) { s.Algorithm = 1; }},
                      Change{"TurnCost", [](TAdachForm& s, WallMap&) { s.TurnCost = -1; }},
                      Change{"MazeWidth", [](TAdachForm& s, WallMap&) { s.MazeWidth = 15; }},
                      Change{"MazeHeight", [](TAdachForm& s, WallMap&) { s.MazeHeight = 15; }},
                      Change{"Goal1", [](TAdachForm& s, WallMap&) { s.Goal1 = 7; }},
                      Change{"Goal4", [](TAdachForm& s, WallMap&) { s.Goal4 = 7; }},
                      Change{"TargetMap", [](TAdachForm& s, WallMap&) { s.TargetMap[1023] = 255; }},
                      Change{"KnownMap", [](TAdachForm& s, WallMap&) { s.KnownMap[512] = 0x01; }},
                      Change{"VisitedMap", [](TAdachForm& s, WallMap&) { s.VisitedMap[1] = 255; }},
                      Change{"TrueMaze", [](TAdachForm&, WallMap& m) { m[1023] ^= 0x80; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RepeatGuard, AMissingMazeIsAStateOfItsOwnAndWiringIsNoState) {
    TAdachForm search;
    const WallMap empty{};
    RepeatGuard guard;
    EXPECT_FALSE(guard.Repeats(search, nullptr));
    EXPECT_FALSE(guard.Repeats(search, &empty));  // an empty maze is not "no maze"
    EXPECT_TRUE(guard.Repeats(search, nullptr));
    EXPECT_TRUE(guard.Repeats(search, &empty));
    // Wiring is not state.
    search.stepMapForm = StepMapForm::Literal;
    EXPECT_TRUE(guard.Repeats(search, &empty));
}

}  // namespace
}  // namespace varnok
