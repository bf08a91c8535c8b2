// Stepping through a program's run: which command the gate stops after on a scripted sequence,
// the time it was shut, and the cells typed by the user.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "program/MouseProtocol.h"
#include "program/MouseStepGate.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

using scenarios::ParseAscii;

// (0,0) is walled East, so the mouse goes North first.
constexpr const char* kMaze = R"(
o---o---o---o
|           |
o   o   o   o
|           |
o   o   o   o
|   |       |
o---o---o---o
)";

// Builds the protocol's 3 by 3 maze with every entry of goals set to cell (2,2); walls are not
// stored here but passed to each Execute from kMaze.
MouseMaze ThreeByThree() {
    MouseMaze maze;
    maze.width = 3;
    maze.height = 3;
    maze.goals.fill(CellIndex(2, 2));
    return maze;
}

using Order = void (*)(MouseStepGate&);

// One scripted run: order is applied to a fresh gate, then the lines run in turn until the gate
// reports that it shuts.
struct GateCase {
    const char* name;
    Order order;                     // given before the first line
    std::vector<std::string> lines;  // the program's lines, executed while the gate lets them
    int shutAfter;                   // index of the line after which it shuts; -1: never
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const GateCase& c, std::ostream* out) {
    *out << c.name;
}

class StepGateOnScript : public ::testing::TestWithParam<GateCase> {};

// Before each line the gate must still allow execution; after it, the gate learns whether the line
// counted as a command, where the mouse stood and faced before the line, the reply and the line's
// index, and a true result records that index and stops the run.
TEST_P(StepGateOnScript, ShutsAfterTheExpectedLine) {
    const GateCase& c = GetParam();
    const WallMap maze = ParseAscii(kMaze).walls;
    MouseProtocol mouse(ThreeByThree());
    MouseStepGate gate;
    c.order(gate);
    int shutAfter = -1;
    for (int i = 0; i < static_cast<int>(c.lines.size()); ++i) {
        ASSERT_TRUE(gate.MayExecute()) << "line " << i;
        const LatticePoint from = mouse.Position();
        const MouseHeading heading = mouse.Heading();
        // Comparing the command counter before and after a line tells the gate whether it counted:
        // two blank lines leave it unchanged, so in OneCommandSkipsBlankLines the gate shuts only
        // after "wallFront" at index 2.
        const int64_t before = mouse.Stats().commands;
        const MouseReply reply = mouse.Execute(c.lines[static_cast<size_t>(i)], maze);
        if (gate.Executed(mouse.Stats().commands != before, from, heading, reply, i)) {
            shutAfter = i;
            break;
        }
    }
    EXPECT_EQ(shutAfter, c.shutAfter);
    // The gate must be left shut exactly when the case expects it to shut.
    EXPECT_EQ(gate.MayExecute(), c.shutAfter < 0);
}

// The helpers pass time 0 because this test never reads the timing; each matches the Order pointer
// type.
void StepCommand(MouseStepGate& gate) {
    gate.StepCommand(0);
}
void StepCell(MouseStepGate& gate) {
    gate.StepCell(0);
}
void Continue(MouseStepGate& gate) {
    gate.Continue(0);
}
// A template gives one plain function per target cell, so RunToCell fits the Order pointer type.
template <int X, int Y>
void RunTo(MouseStepGate& gate) {
    gate.RunToCell(CellIndex(X, Y), 0);
}

// Traced on kMaze with the mouse facing north from (0,0): in OneCellNotOnACrash the first
// "moveForward" faces east into the wall, so only the one at index 3 reaches a new cell; in
// ToCellAtTheEndOfAMove the mouse goes to (0,2), turns east and reaches (2,2) on the fourth line;
// in ToCellWhereTheMouseStandsWaitsForItsReturn the start cell does not count until the mouse
// comes back south at index 3.
INSTANTIATE_TEST_SUITE_P(
    Table, StepGateOnScript,
    ::testing::Values(
        GateCase{"RunNeverShuts", Continue, {"moveForward 2", "turnRight", "moveForward 2"}, -1},
        GateCase{"OneCommandSkipsBlankLines", StepCommand, {"", "  ", "wallFront", "turnRight"}, 2},
        GateCase{"OneCommandCountsUnknownCommands", StepCommand, {"fly", "wallFront"}, 0},
        GateCase{"OneCellIgnoresQueriesTurnsAndDeclarations",
                 StepCell,
                 {"wallFront", "setWall 0 0 e", "turnRight", "turnLeft", "moveForward"},
                 4},
        GateCase{"OneCellNotAtAnEdgeMidpoint",
                 StepCell,
                 {"moveForwardHalf", "wallFront", "moveForwardHalf"},
                 2},
        GateCase{"OneCellNotOnACrash",
                 StepCell,
                 {"turnRight", "moveForward", "turnLeft", "moveForward"},
                 3},
        GateCase{"OneCellAcrossADiagonalCell",
                 StepCell,
                 {"moveForwardHalf", "turnRight45", "wallFront", "moveForwardHalf"},
                 3},
        GateCase{"OneCellOnReset", StepCell, {"turnRight", "ackReset"}, 1},
        GateCase{"ToCellPassedInsideALongMove",
                 RunTo<0, 1>,
                 {"moveForward 2", "turnRight", "moveForward 2"},
                 0},
        GateCase{"ToCellAtTheEndOfAMove",
                 RunTo<2, 2>,
                 {"moveForward 2", "turnRight", "moveForward", "moveForward"},
                 3},
        GateCase{"ToCellWhereTheMouseStandsWaitsForItsReturn",
                 RunTo<0, 0>,
                 {"moveForward", "turnRight", "turnRight", "moveForward"},
                 3},
        GateCase{"ToCellNeverReached", RunTo<2, 0>, {"moveForward 2", "turnRight"}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A paused gate reports Executed as false; RunToCell sets a target even while paused, and Continue
// clears it back to -1.
TEST(StepGate, PausedShutsTheGateUntilAnOrderOpensIt) {
    MouseStepGate gate;
    EXPECT_TRUE(gate.MayExecute());
    gate.Pause(0);
    EXPECT_FALSE(gate.MayExecute());
    EXPECT_EQ(gate.CurrentMode(), MouseStepGate::Mode::Paused);
    // A paused gate ignores what is executed anyway (the last lines of a program that exited).
    EXPECT_FALSE(gate.Executed(true, kStartCentre, MouseHeading::N, {}, 0));
    gate.RunToCell(CellIndex(1, 2), 0);
    EXPECT_EQ(gate.Target(), CellIndex(1, 2));
    gate.Continue(0);
    EXPECT_EQ(gate.Target(), -1);
    EXPECT_TRUE(gate.MayExecute());
}

// The program's time limit counts the running time: clock time less PausedMs.
TEST(StepGate, CountsOnlyTheTimeItWasShut) {
    // PausedMs sums the closed intervals plus the open one up to now: pause at 1000, open at 10000
    // (9000), shut again by the command at 11000, so at 15000 the total is 9000 + 4000 = 13000,
    // and Continue at 20000 fixes it at 18000.
    MouseStepGate gate;
    // A new gate starts open, so no time is counted as shut.
    EXPECT_EQ(gate.PausedMs(5000), 0);
    gate.Pause(1000);
    EXPECT_EQ(gate.PausedMs(1000), 0);
    EXPECT_EQ(gate.PausedMs(601000), 600000);  // a paused run never reaches a limit
    gate.Pause(2000);                          // pausing again changes nothing
    gate.StepCommand(10000);                   // opened for one command: 9 s shut
    EXPECT_EQ(gate.PausedMs(50000), 9000);
    EXPECT_TRUE(gate.Executed(true, kStartCentre, MouseHeading::N, {}, 11000));
    EXPECT_EQ(gate.PausedMs(15000), 13000);
    gate.Continue(20000);
    EXPECT_EQ(gate.PausedMs(90000), 18000);
    gate.Reset();
    EXPECT_EQ(gate.PausedMs(90000), 0);
}

// cell holds the expected index, or nullopt when the text must be rejected.
struct CellTextCase {
    const char* name;
    const char* text;
    std::optional<int32_t> cell;
};

void PrintTo(const CellTextCase& c, std::ostream* out) {
    *out << c.name;
}

class CellText : public ::testing::TestWithParam<CellTextCase> {};

TEST_P(CellText, ParsesInsideTheMazeOnly) {
    // With width 16 and height 8 the valid cells are x 0 to 15 and y 0 to 7, so "(15,7)" is
    // accepted while "16,0" and "0,8" are rejected.
    EXPECT_EQ(ParseCellText(GetParam().text, 16, 8), GetParam().cell);
}

// Unlike ParseCellText, CellTextFaultOf takes no maze size; it separates a well-formed pair of
// numbers that lies outside, including negatives, from text that is not a pair of numbers.
TEST(CellTextFault, SaysWhetherATextIsNoCellOrOneOutside) {
    EXPECT_EQ(CellTextFaultOf("99,99"), CellTextFault::Outside);
    EXPECT_EQ(CellTextFaultOf("-1,0"), CellTextFault::Outside);
    EXPECT_EQ(CellTextFaultOf("abc"), CellTextFault::NotACell);
    EXPECT_EQ(CellTextFaultOf("3,x"), CellTextFault::NotACell);
    EXPECT_EQ(CellTextFaultOf(""), CellTextFault::NotACell);
}

// Blanks around the numbers and surrounding parentheses are accepted; a number too large for the
// parser, as in "Huge", gives nullopt.
INSTANTIATE_TEST_SUITE_P(Table, CellText,
                         ::testing::Values(CellTextCase{"Plain", "3,5", CellIndex(3, 5)},
                                           CellTextCase{"Blanks", "  3 , 5 ", CellIndex(3, 5)},
                                           CellTextCase{"Parentheses", "(15,7)", CellIndex(15, 7)},
                                           CellTextCase{"Origin", "0,0", CellIndex(0, 0)},
                                           CellTextCase{"BeyondWidth", "16,0", std::nullopt},
                                           CellTextCase{"BeyondHeight", "0,8", std::nullopt},
                                           CellTextCase{"Negative", "-1,0", std::nullopt},
                                           CellTextCase{"OneNumber", "3", std::nullopt},
                                           CellTextCase{"ThreeNumbers", "1,2,3", std::nullopt},
                                           CellTextCase{"Letters", "a,b", std::nullopt},
                                           CellTextCase{"Empty", "", std::nullopt},
                                           CellTextCase{"Huge", "99999999999,1", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnok
