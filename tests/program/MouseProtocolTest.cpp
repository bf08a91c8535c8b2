// The simulated mouse of a mouse program: every command with its answer, the figures of
// getStat, and what a program declares.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "program/MouseProtocol.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

using scenarios::OpenMaze;
using scenarios::ParseAscii;

// (0,0) is walled East; (0,1) too; (1,1) is walled North.
constexpr std::string_view kWallMaze = scenarios::kWestCorridor;

// Every slot of goals gets the same cell, so the maze has a single goal cell whichever slot the
// protocol reads.
MouseMaze SizeWithGoal(int width, int height, int goalX, int goalY) {
    MouseMaze maze;
    maze.width = width;
    maze.height = height;
    maze.goals.fill(CellIndex(goalX, goalY));
    return maze;
}

// Executes every line and returns the answers, "-" for a line without one.
std::vector<std::string> Drive(MouseProtocol& mouse, const WallMap& maze,
                               const std::vector<std::string>& lines) {
    // Each line yields exactly one entry, so answers[i] always belongs to lines[i] even when a
    // command sends nothing.
    std::vector<std::string> answers;
    for (const std::string& line : lines) {
        answers.push_back(mouse.Execute(line, maze).answer.value_or("-"));
    }
    return answers;
}

using Figures = std::vector<std::string>;

// One row of the command table. The mouse starts from the centre of (0,0) facing North, so rows
// with no before commands are measured from there. The logged field states whether the command
// itself adds a log entry.
struct CommandCase {
    const char* name;
    std::vector<std::string> before;  // run first, answers not checked
    std::string command;
    const char* answer;  // "-" for none
    int x;               // where the mouse is afterwards
    int y;
    MouseHeading heading;
    bool logged = false;
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

class ProtocolCommand : public ::testing::TestWithParam<CommandCase> {};

// TakeLog before the command clears anything the before commands logged, so the last check sees
// only what this command wrote.
TEST_P(ProtocolCommand, AnswersAndLeavesTheMouseWhereExpected) {
    const CommandCase& c = GetParam();
    const WallMap maze = ParseAscii(kWallMaze).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    Drive(mouse, maze, c.before);
    mouse.TakeLog();
    EXPECT_EQ(mouse.Execute(c.command, maze).answer.value_or("-"), c.answer);
    EXPECT_EQ(mouse.Cell(), CellIndex(c.x, c.y));
    EXPECT_EQ(mouse.Heading(), c.heading);
    EXPECT_EQ(mouse.TakeLog().empty(), !c.logged);
}

// In wall queries, N counts half-step points ahead and the answer is true if any wall or post lies
// within them. From (0,0) facing North: 1 is the edge to (0,1), 2 the centre of (0,1), 3 the edge
// to (0,2), 4 its centre and 5 the North frame, hence false up to 3 and true at 5. wallRight is
// true at once because of the wall East of (0,0). Zero, negative, non-numeric or extra-argument
// counts answer false and are logged. A move that runs into the frame drives the open cells first
// and then crashes.
INSTANTIATE_TEST_SUITE_P(
    Table, ProtocolCommand,
    ::testing::Values(
        CommandCase{"MazeWidth", {}, "mazeWidth", "3", 0, 0, MouseHeading::N},
        CommandCase{"MazeHeightWithExtraWordsStillAnswers",
                    {},
                    "mazeHeight 9",
                    "3",
                    0,
                    0,
                    MouseHeading::N,
                    true},
        CommandCase{"WallFrontOwnSideOpen", {}, "wallFront", "false", 0, 0, MouseHeading::N},
        CommandCase{"WallFrontTwoHalfStepsToTheNextCentre",
                    {},
                    "wallFront 2",
                    "false",
                    0,
                    0,
                    MouseHeading::N},
        CommandCase{"WallFrontThreeHalfSteps", {}, "wallFront 3", "false", 0, 0, MouseHeading::N},
        CommandCase{
            "WallFrontTwoCellsOnIsTheFrame", {}, "wallFront 5", "true", 0, 0, MouseHeading::N},
        CommandCase{"WallFrontBeyondTheMaze", {}, "wallFront 7", "true", 0, 0, MouseHeading::N},
        CommandCase{
            "WallFrontHugeIsBeyondTheMaze", {}, "wallFront 100001", "true", 0, 0, MouseHeading::N},
        CommandCase{"WallRightOwnSide", {}, "wallRight", "true", 0, 0, MouseHeading::N},
        CommandCase{"WallRightN1Explicit", {}, "wallRight 1", "true", 0, 0, MouseHeading::N},
        CommandCase{"WallRightAnyWallWithinN", {}, "wallRight 3", "true", 0, 0, MouseHeading::N},
        CommandCase{
            "WallFrontLeftAtACentreMeetsAPost", {}, "wallFrontLeft", "true", 0, 0, MouseHeading::N},
        CommandCase{"WallFrontRightFromAnEdge",
                    {"moveForwardHalf"},
                    "wallFrontRight",
                    "true",
                    0,
                    0,
                    MouseHeading::N},
        CommandCase{"WallFrontLeftFromAnEdgeIsTheFrame",
                    {"moveForwardHalf"},
                    "wallFrontLeft 1",
                    "true",
                    0,
                    0,
                    MouseHeading::N},
        CommandCase{"WallBackRightFromAnEdge",
                    {"moveForwardHalf", "turnLeft"},
                    "wallBackRight",
                    "true",
                    0,
                    0,
                    MouseHeading::W},
        CommandCase{"WallBackLeftFromAnEdgeIsTheFrame",
                    {"moveForwardHalf", "turnRight"},
                    "wallBackLeft",
                    "true",
                    0,
                    0,
                    MouseHeading::E},
        CommandCase{"WallFront2AtTheStartFacingEastIsTheWallBeside",
                    {"turnRight"},
                    "wallFront 2",
                    "true",
                    0,
                    0,
                    MouseHeading::E},
        CommandCase{"WallFrontRightFromAnEdgeOpenDiagonal",
                    {"moveForward", "moveForwardHalf"},
                    "wallFrontRight",
                    "false",
                    0,
                    1,
                    MouseHeading::N},
        CommandCase{"WallLeftOnTheFrame", {}, "wallLeft", "true", 0, 0, MouseHeading::N},
        CommandCase{"WallLeftBeyondTheFrame", {}, "wallLeft 3", "true", 0, 0, MouseHeading::N},
        CommandCase{"WallBackOnTheFrame", {}, "wallBack", "true", 0, 0, MouseHeading::N},
        CommandCase{
            "WallBackAfterAMove", {"moveForward"}, "wallBack 1", "false", 0, 1, MouseHeading::N},
        CommandCase{"WallFrontFollowsTheHeading",
                    {"moveForward", "turnRight"},
                    "wallFront",
                    "true",
                    0,
                    1,
                    MouseHeading::E},
        CommandCase{"WallQueryNZeroIsFalseAndLogged",
                    {},
                    "wallFront 0",
                    "false",
                    0,
                    0,
                    MouseHeading::N,
                    true},
        CommandCase{"WallQueryNegativeIsFalseAndLogged",
                    {},
                    "wallLeft -3",
                    "false",
                    0,
                    0,
                    MouseHeading::N,
                    true},
        CommandCase{"WallQueryNotANumberIsFalseAndLogged",
                    {},
                    "wallBack x",
                    "false",
                    0,
                    0,
                    MouseHeading::N,
                    true},
        CommandCase{"WallQueryTooLargeIsBeyondTheMazeAndLogged",
                    {},
                    "wallFront 99999999999999999999",
                    "true",
                    0,
                    0,
                    MouseHeading::N,
                    true},
        CommandCase{"WallQueryTwoArgumentsIsFalseAndLogged",
                    {},
                    "wallFront 1 1",
                    "false",
                    0,
                    0,
                    MouseHeading::N,
                    true},
        CommandCase{"MoveForwardOne", {}, "moveForward", "ack", 0, 1, MouseHeading::N},
        CommandCase{"MoveForwardTwo", {}, "moveForward 2", "ack", 0, 2, MouseHeading::N},
        CommandCase{"MoveIntoTheFrameDrivesTheOpenCellsThenCrashes",
                    {},
                    "moveForward 3",
                    "crash",
                    0,
                    2,
                    MouseHeading::N,
                    true},
        CommandCase{"MoveIntoAWallCrashesInPlace",
                    {"moveForward", "turnRight"},
                    "moveForward",
                    "crash",
                    0,
                    1,
                    MouseHeading::E,
                    true},
        CommandCase{"MoveZeroCrashes", {}, "moveForward 0", "crash", 0, 0, MouseHeading::N, true},
        CommandCase{"MoveNotANumberCrashesAndIsLogged",
                    {},
                    "moveForward two",
                    "crash",
                    0,
                    0,
                    MouseHeading::N,
                    true},
        CommandCase{"TurnRight", {}, "turnRight", "ack", 0, 0, MouseHeading::E},
        CommandCase{"TurnRight90", {}, "turnRight90", "ack", 0, 0, MouseHeading::E},
        CommandCase{"TurnLeft", {}, "turnLeft", "ack", 0, 0, MouseHeading::W},
        CommandCase{"TurnLeft90", {}, "turnLeft90", "ack", 0, 0, MouseHeading::W},
        CommandCase{"TurnRight45", {}, "turnRight45", "ack", 0, 0, MouseHeading::NE},
        CommandCase{"TurnLeft45", {}, "turnLeft45", "ack", 0, 0, MouseHeading::NW},
        CommandCase{"TurnLeft45Twice", {"turnLeft45"}, "turnLeft45", "ack", 0, 0, MouseHeading::W},
        CommandCase{
            "MoveForwardHalfTwoIsOneCell", {}, "moveForwardHalf 2", "ack", 0, 1, MouseHeading::N},
        CommandCase{"MoveForwardHalfZeroCrashes",
                    {},
                    "moveForwardHalf 0",
                    "crash",
                    0,
                    0,
                    MouseHeading::N,
                    true},
        CommandCase{"MoveForwardHalfIntoAWallCrashesInPlace",
                    {"turnRight"},
                    "moveForwardHalf",
                    "crash",
                    0,
                    0,
                    MouseHeading::E,
                    true},
        CommandCase{"MoveDiagonallyFromACentreMeetsAPost",
                    {"turnRight45"},
                    "moveForward",
                    "crash",
                    0,
                    0,
                    MouseHeading::NE,
                    true},
        CommandCase{"WasResetFalse", {}, "wasReset", "false", 0, 0, MouseHeading::N},
        CommandCase{"AckResetGoesBackToTheStart",
                    {"moveForward 2", "turnLeft"},
                    "ackReset",
                    "ack",
                    0,
                    0,
                    MouseHeading::N},
        CommandCase{"SetWallHasNoAnswer", {}, "setWall 1 1 n", "-", 0, 0, MouseHeading::N},
        CommandCase{"TrailingBlanksAndCarriageReturn",
                    {},
                    "moveForward \t \r",
                    "ack",
                    0,
                    1,
                    MouseHeading::N},
        CommandCase{
            "RunsOfBlanksSeparateWords", {}, "  moveForward \t  2", "ack", 0, 2, MouseHeading::N},
        CommandCase{
            "UnknownCommandIsIgnoredAndLogged", {}, "jump 3", "-", 0, 0, MouseHeading::N, true},
        CommandCase{
            "CommandsAreCaseSensitive", {}, "MOVEFORWARD", "-", 0, 0, MouseHeading::N, true},
        CommandCase{"BlankLineIsNothing", {}, " \t", "-", 0, 0, MouseHeading::N},
        CommandCase{
            "GetStatWithoutNameIsMinusOne", {}, "getStat", "-1", 0, 0, MouseHeading::N, true},
        CommandCase{"GetStatUnknownNameIsMinusOne",
                    {},
                    "getStat speed",
                    "-1",
                    0,
                    0,
                    MouseHeading::N,
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// With an all-zero map, the size still supplies the frame. A wall recorded in the high nibble of
// (0,0), or only in the low nibble of (0,1), blocks the same edge for both the query and the move.
// After clearing, the West and South sides of (0,0) and the North side of (0,2) still read as
// walls.
TEST(MouseProtocol, AWallRecordedInEitherCellOrEitherNibbleStands) {
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    WallMap maze{};
    EXPECT_EQ(Drive(mouse, maze, {"wallFront"}), std::vector<std::string>{"false"});
    maze[CellIndex(0, 0)] = 0x20;  // high nibble of this cell
    EXPECT_EQ(Drive(mouse, maze, {"wallFront"}), std::vector<std::string>{"true"});
    maze[CellIndex(0, 0)] = 0;
    maze[CellIndex(0, 1)] = 0x08;  // low nibble of the cell beyond
    EXPECT_EQ(Drive(mouse, maze, {"wallFront", "moveForward"}),
              (std::vector<std::string>{"true", "crash"}));
    // No frame in the bytes at all: the size still walls the maze in.
    maze[CellIndex(0, 1)] = 0;
    EXPECT_EQ(Drive(mouse, maze, {"wallLeft", "wallBack", "moveForward 2", "wallFront"}),
              (std::vector<std::string>{"true", "true", "ack", "true"}));
}

// The first move East crashes in place and the move of −1 crashes too. The move of 3 North drives
// two cells and then crashes on the frame. The move of 2 from (0,2) drives nothing. That makes
// four crashes and only the two driven cells, 4 half steps, in the total.
TEST(MouseProtocol, CrashesAreCountedAndABlockedMoveDrivesTheOpenPart) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    EXPECT_EQ(Drive(mouse, maze,
                    {"turnRight", "moveForward", "moveForward -1", "turnLeft", "moveForward 3",
                     "moveForward 2"}),
              (std::vector<std::string>{"ack", "crash", "crash", "ack", "crash", "crash"}));
    EXPECT_EQ(mouse.Stats().crashes, 4);
    EXPECT_EQ(mouse.Stats().totalHalfSteps, 4);
    EXPECT_EQ(mouse.Cell(), CellIndex(0, 2));
}

// The wall North of (0,3) stops the move after three cells, 6 half steps. The reply still reports
// Moved, because part of the move was driven. Lattice point (1,7) is the centre of (0,3), since a
// cell (x,y) has its centre at (2x+1, 2y+1). The single log entry is the crash.
TEST(MouseProtocol, APartialMoveForward5StopsBeforeTheWallAndCountsWhatItDrove) {
    auto maze = OpenMaze(5, 5);
    scenarios::SetWall(maze, 0, 3, North, true);
    MouseProtocol mouse(SizeWithGoal(5, 5, 4, 4));
    const MouseReply reply = mouse.Execute("moveForward 5", maze.walls);
    EXPECT_EQ(reply.answer, "crash");
    EXPECT_EQ(reply.change, MouseChange::Moved);
    EXPECT_EQ(reply.halfStepsDriven, 6);
    EXPECT_EQ(mouse.Position(), (LatticePoint{1, 7}));
    EXPECT_EQ(mouse.TakeLog().size(), 1u);
    // 3 cells; effective 4 x 0.5 + 2 x 0.25; one crash.
    EXPECT_EQ(Drive(mouse, maze.walls,
                    {"getStat total-distance", "getStat total-effective-distance", "wallFront"}),
              (std::vector<std::string>{"3", "2.5", "true"}));
    EXPECT_EQ(mouse.Stats().crashes, 1);
}

// An unknown command sends no answer, so the next answer belongs to the next command. Extra words
// after turnRight still turn and ack but are logged, which gives the two log entries.
TEST(MouseProtocol, AnUnknownCommandSendsNothingSoTheNextAnswerIsTheNextCommands) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    EXPECT_EQ(Drive(mouse, maze, {"moveFrward", "wallFront", "turnRight 45 x", "mazeWidth"}),
              (std::vector<std::string>{"-", "false", "ack", "3"}));
    EXPECT_EQ(mouse.TakeLog().size(), 2u);  // the unknown command and the extra words
}

// The largest 64-bit count, a count beyond it and 200 all reach past the 3 by 3 maze, so each
// answers true. Only the count too large to parse is logged. The move with that count logs it
// first and then the crash, and it ends at (0,2) exactly like the largest 64-bit count. A hugely
// negative half-step count crashes in place.
TEST(MouseProtocol, CountsBeyondTheMazeAnswerAlikeAndTooLargeOnesAreNamed) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    EXPECT_EQ(
        Drive(mouse, maze,
              {"wallFront 9223372036854775807", "wallFront 99999999999999999999", "wallFront 200"}),
        (Figures{"true", "true", "true"}));
    EXPECT_EQ(mouse.TakeLog().size(), 1u);
    EXPECT_EQ(Drive(mouse, maze, {"moveForward 99999999999999999999"}), Figures{"crash"});
    const std::vector<std::string> log = mouse.TakeLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(
        log[0],
        "「moveForward 99999999999999999999」の N は大きすぎます: 迷路のどこまでも届く数として"
        "扱いました");
    EXPECT_EQ(mouse.Cell(), CellIndex(0, 2));
    // The same as any other count beyond the maze.
    MouseProtocol other(SizeWithGoal(3, 3, 2, 2));
    EXPECT_EQ(Drive(other, maze, {"moveForward 9223372036854775807"}), Figures{"crash"});
    EXPECT_EQ(other.Cell(), CellIndex(0, 2));
    EXPECT_EQ(Drive(other, maze, {"moveForwardHalf -99999999999999999999"}), Figures{"crash"});
    EXPECT_EQ(other.Cell(), CellIndex(0, 2));
}

// Asks for all ten figures in a fixed order: total, current run and best run, each as distance,
// turns and effective distance, then the score. The expected vectors below follow this order.
std::vector<std::string> Stats(MouseProtocol& mouse, const WallMap& maze) {
    return Drive(
        mouse, maze,
        {"getStat total-distance", "getStat total-turns", "getStat total-effective-distance",
         "getStat current-run-distance", "getStat current-run-turns",
         "getStat current-run-effective-distance", "getStat best-run-distance",
         "getStat best-run-turns", "getStat best-run-effective-distance", "getStat score"});
}

// Before any run ends, the best-run figures are −1 and the score is 2000. Moving 2 cells, turning
// once and moving 1 cell gives distance 3, one turn and effective distance 3. The first two cells
// of a move count one each, so no half-value cell has been driven yet.
TEST(MouseScore, NoValuesYetAndScore2000BeforeAnyGoal) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    EXPECT_EQ(Stats(mouse, maze),
              (Figures{"0", "0", "0", "0", "0", "0", "-1", "-1", "-1", "2000"}));
    Drive(mouse, maze, {"moveForward 2", "turnRight", "moveForward"});
    EXPECT_EQ(Stats(mouse, maze),
              (Figures{"3", "1", "3", "3", "1", "3", "-1", "-1", "-1", "2000"}));
    EXPECT_FALSE(mouse.Stats().GoalReached());
}

// The score is the best run's effective distance plus its turns, plus 0.1 × (total effective
// distance + total turns). Here that is 6 + 1 + 0.1 × (6 + 3) = 7.9. The two turns made before
// leaving the start cell count in the total, 3, but not in the run, 1.
TEST(MouseScore, EachCellAfterTheSecondOfOneMoveCountsHalf) {
    const WallMap maze = OpenMaze(5, 5).walls;
    MouseProtocol mouse(SizeWithGoal(5, 5, 4, 4));
    // 4 cells count 1 + 1 + 0.5 + 0.5 each way; turns in the start cell belong to no run.
    Drive(mouse, maze, {"turnLeft", "turnRight", "moveForward 4", "turnRight", "moveForward 4"});
    EXPECT_EQ(Stats(mouse, maze), (Figures{"8", "3", "6", "8", "1", "6", "8", "1", "6", "7.9"}));

    MouseProtocol three(SizeWithGoal(5, 5, 0, 3));
    Drive(three, maze, {"moveForward 3"});
    // 0 + 2.5 + 0.1 x (0 + 2.5)
    EXPECT_EQ(Drive(three, maze, {"getStat best-run-effective-distance", "getStat score"}),
              (Figures{"2.5", "2.75"}));
}

// The goal (0,1) is reached halfway through the move of 2. The run stops there at distance 1,
// while the total takes all 4 half steps, a distance of 2. firstGoal is set only the first time
// the goal cell is entered.
TEST(MouseScore, ARunEndsInTheFirstGoalCellEvenInTheMiddleOfAMove) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 0, 1));
    const MouseReply reply = mouse.Execute("moveForward 2", maze);
    EXPECT_TRUE(reply.firstGoal);
    EXPECT_EQ(reply.halfStepsDriven, 4);
    // 0 + 1 + 0.1 x (0 + 2): the cell after the goal counts in the total only.
    EXPECT_EQ(Stats(mouse, maze), (Figures{"2", "0", "2", "1", "0", "1", "1", "0", "1", "1.2"}));
    Drive(mouse, maze, {"turnRight", "turnRight"});
    EXPECT_FALSE(mouse.Execute("moveForward", maze).firstGoal);  // the goal cell once more
}

// Run 2 beats the detour because 4 + 1 is below 4 + 2. At the check the totals are 12 cells and 9
// turns, so the score is 4 + 1 + 0.1 × (12 + 9) = 7.1.
TEST(MouseScore, TheBestRunIsTheLowestEffectiveDistancePlusTurns) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    // Run 1 by a detour: 4 cells, 2 turns.
    Drive(mouse, maze, {"moveForward", "turnRight", "moveForward 2", "turnLeft", "moveForward"});
    EXPECT_EQ(Drive(mouse, maze, {"getStat best-run-distance", "getStat best-run-turns"}),
              (Figures{"4", "2"}));
    // Home again (no run under way), then run 2: 4 cells, 1 turn.
    Drive(mouse, maze,
          {"turnRight", "turnRight", "moveForward", "turnRight", "moveForward 2", "turnLeft",
           "moveForward", "turnRight", "turnRight", "moveForward 2", "turnRight", "moveForward 2"});
    EXPECT_EQ(mouse.Cell(), CellIndex(2, 2));
    EXPECT_EQ(Stats(mouse, maze), (Figures{"12", "9", "12", "4", "1", "4", "4", "1", "4", "7.1"}));
    // A worse run later leaves the best one alone: back home and the detour again.
    Drive(mouse, maze,
          {"turnRight", "moveForward", "turnRight", "moveForward 2", "turnLeft", "moveForward",
           "turnLeft", "turnLeft", "moveForward", "turnRight", "moveForward 2", "turnLeft",
           "moveForward"});
    EXPECT_EQ(
        Drive(mouse, maze,
              {"getStat best-run-distance", "getStat best-run-turns", "getStat current-run-turns"}),
        (Figures{"4", "1", "2"}));
}

// Coming back to the start cell drops the run that left it, and the two turns made there belong to
// no run. The best run therefore counts only from the second departure, while all 5 turns stay in
// the total.
TEST(MouseScore, BackOnTheStartCellAbandonsTheRun) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    Drive(mouse, maze,
          {"moveForward", "turnRight", "turnRight", "moveForward", "turnLeft", "turnLeft",
           "moveForward 2", "turnRight", "moveForward 2"});
    // The run counted from the second departure: 4 cells and one turn.
    EXPECT_EQ(Drive(mouse, maze,
                    {"getStat best-run-distance", "getStat best-run-turns", "getStat total-turns"}),
              (Figures{"4", "1", "5"}));
}

// PressReset sets the flag that wasReset reports until ackReset, and each wasReset before that
// stays true. ackReset returns the mouse to (0,0) facing North and clears the flag. The next run
// starts with 15 already counted, so the current run shows 15 + 3 = 18. The total effective
// distance is 4 + 15 + 3 = 22, and the score is 4 + 1 + 0.1 × (22 + 2) = 7.4.
TEST(MouseScore, AckResetAddsAPenaltyOf15ToTheNextRun) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    Drive(mouse, maze, {"moveForward 2", "turnRight", "moveForward 2"});
    EXPECT_EQ(Drive(mouse, maze, {"wasReset"}), Figures{"false"});
    mouse.PressReset();
    EXPECT_EQ(Drive(mouse, maze, {"wasReset", "wasReset", "ackReset", "wasReset"}),
              (Figures{"true", "true", "ack", "false"}));
    EXPECT_EQ(mouse.Cell(), 0);
    EXPECT_EQ(mouse.Heading(), MouseHeading::N);
    Drive(mouse, maze, {"moveForward 2", "turnRight", "moveForward"});
    // Under way: 15 + 3; the total carries the penalty as well.
    EXPECT_EQ(Stats(mouse, maze), (Figures{"7", "2", "22", "3", "1", "18", "4", "1", "4", "7.4"}));
    Drive(mouse, maze, {"moveForward"});
    // 19 + 1 is no better than 4 + 1: the first run stays the best.
    EXPECT_EQ(Drive(mouse, maze,
                    {"getStat current-run-effective-distance",
                     "getStat best-run-effective-distance", "getStat score"}),
              (Figures{"19", "4", "7.5"}));
}

// The run under way when ackReset comes is dropped, but its 2 cells stay in the total. The next
// run carries the penalty, 15 + 4 = 19, and the total is 2 + 19 = 21. With no other finished run,
// the score is 19 + 1 + 0.1 × (21 + 2) = 22.3.
TEST(MouseScore, AckResetAbandonsTheRunUnderWay) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    Drive(
        mouse, maze,
        {"moveForward 2", "turnRight", "ackReset", "moveForward 2", "turnRight", "moveForward 2"});
    EXPECT_EQ(Drive(mouse, maze,
                    {"getStat best-run-distance", "getStat best-run-effective-distance",
                     "getStat total-effective-distance", "getStat score"}),
              (Figures{"4", "19", "21", "22.3"}));
}

// Of the eight lines, only the empty one goes uncounted; the unknown "bogus" still counts as a
// command. Visited marks (0,1) with 1 although the mouse crossed it twice, and (1,0) stays 0
// because the last move East did not enter it.
TEST(MouseProtocol, CountsDistinctCellsAndNonBlankLines) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    Drive(mouse, maze,
          {"moveForward 2", "", "turnRight", "turnRight", "moveForward 2", "bogus", "turnLeft",
           "moveForward"});
    EXPECT_EQ(mouse.Stats().cellsVisited, 3);
    EXPECT_EQ(mouse.Stats().commands, 7);
    EXPECT_EQ(mouse.Visited()[CellIndex(0, 1)], 1);
    EXPECT_EQ(mouse.Visited()[CellIndex(1, 0)], 0);
}

// Each declared wall is written into the cell named and into the neighbour across that side, with
// the opposite side's bit. A side on the frame has no neighbour inside the size, so only the named
// cell changes. Direction letters are taken in either case, and clearing from the other side
// removes both halves of the same edge.
TEST(MouseDeclared, WallsMarkBothCellsBesideTheEdge) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    EXPECT_EQ(mouse.Execute("setWall 1 1 n", maze).change, MouseChange::Walls);
    Drive(mouse, maze, {"setWall 0 0 W", "setWall 2 1 e", "setWall 1 0 S"});
    const WallMap& walls = mouse.DeclaredWalls();
    EXPECT_EQ(walls[CellIndex(1, 1)], 0x02);
    EXPECT_EQ(walls[CellIndex(1, 2)], 0x08);
    EXPECT_EQ(walls[CellIndex(0, 0)], 0x01);
    EXPECT_EQ(walls[CellIndex(2, 1)], 0x04);
    EXPECT_EQ(walls[CellIndex(1, 0)], 0x08);
    EXPECT_EQ(walls[CellIndex(3, 1)], 0x00);  // outside the size: untouched
    Drive(mouse, maze, {"clearWall 1 2 s"});
    EXPECT_EQ(walls[CellIndex(1, 1)], 0x00);
    EXPECT_EQ(walls[CellIndex(1, 2)], 0x00);
    EXPECT_TRUE(mouse.TakeLog().empty());
}

// Colours are stored as the given letter, and clearColor sets the byte back to 0. The expected
// texts show the rest of the line after the coordinates, with the leading blanks skipped and the
// text cut to ten bytes. The tab and both high bytes become '?'. setText with no text leaves an
// empty string and logs nothing.
TEST(MouseDeclared, ColoursAndTexts) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    Drive(mouse, maze,
          {"setColor 1 2 r", "setColor 2 2 Y", "setColor 0 0 k", "clearColor 0 0",
           "setText 1 1 hello big world", "setText 2 1   a\tb\xC3\xA9", "setText 0 2",
           "setText 0 0 x"});
    EXPECT_EQ(mouse.Colors()[CellIndex(1, 2)], 'r');
    EXPECT_EQ(mouse.Colors()[CellIndex(2, 2)], 'Y');
    EXPECT_EQ(mouse.Colors()[CellIndex(0, 0)], 0);
    EXPECT_EQ(mouse.Texts()[CellIndex(1, 1)], "hello big ");
    EXPECT_EQ(mouse.Texts()[CellIndex(2, 1)], "a?b??");
    EXPECT_EQ(mouse.Texts()[CellIndex(0, 2)], "");
    EXPECT_TRUE(mouse.TakeLog().empty());
    Drive(mouse, maze, {"clearAllColor", "clearText 1 1"});
    EXPECT_EQ(mouse.Colors(), CellBytes{});
    EXPECT_EQ(mouse.Texts()[CellIndex(1, 1)], "");
    EXPECT_EQ(mouse.Texts()[CellIndex(0, 0)], "x");
    Drive(mouse, maze, {"clearAllText"});
    EXPECT_EQ(mouse.Texts()[CellIndex(0, 0)], "");
}

// Each bad line, whether a coordinate outside the size, an unknown or doubled letter, or a missing
// or non-numeric argument, answers nothing and logs exactly one entry, and no declaration
// survives.
TEST(MouseDeclared, BadDeclarationsChangeNothingAndAreLogged) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    const std::vector<std::string> bad = {"setWall 3 0 n",   "setWall 0 -1 n",  "setWall 0 0 x",
                                          "setWall 0 0",     "clearWall a b n", "setColor 1 1 z",
                                          "setColor 1 1 rr", "setColor 5 5 r",  "clearColor 1",
                                          "setText 9 9 far", "setText 1",       "clearText x 1"};
    EXPECT_EQ(Drive(mouse, maze, bad), Figures(bad.size(), "-"));
    EXPECT_EQ(mouse.TakeLog().size(), bad.size());
    EXPECT_EQ(mouse.DeclaredWalls(), WallMap{});
    EXPECT_EQ(mouse.Colors(), CellBytes{});
    for (const std::string& text : mouse.Texts()) EXPECT_EQ(text, "");
}

// In the logged command, each byte outside plain ASCII and the backslash are written as \x and two
// hex digits.
TEST(MouseProtocol, LogShowsOtherBytesEscaped) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    Drive(mouse, maze, {"m\xC3\xA9ve\\"});
    const std::vector<std::string> log = mouse.TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "未知のコマンドを無視しました (応答なし): 「m\\xC3\\xA9ve\\x5C」");
}

// Execute reads the true maze passed in on each call and keeps none of it, so a wall added between
// commands is seen at once.
TEST(MouseProtocol, TheTrueMazeMayChangeBetweenCommands) {
    auto maze = OpenMaze(3, 3);
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    EXPECT_EQ(Drive(mouse, maze.walls, {"wallFront"}), Figures{"false"});
    scenarios::SetWall(maze, 0, 0, North, true);
    EXPECT_EQ(Drive(mouse, maze.walls, {"wallFront", "moveForward"}), (Figures{"true", "crash"}));
}

// Two cells on each row; the bottom two are walled apart, (1,0) is walled from (1,1) above.
// Lattice points: centres (1,1) (3,1) (1,3) (3,3); vertical edges (2,1) walled, (2,3) open;
// horizontal edges (1,2) open, (3,2) walled.
constexpr const char* kLatticeMaze = R"(
o---o---o
|       |
o   o---o
|   |   |
o---o---o
)";

// One half-step check: the lattice point the mouse stands on, its heading, and whether the step is
// refused. With walledBySizeOnly set, the walls come only from the 2 by 2 size.
struct BlockCase {
    const char* name;
    LatticePoint from;
    MouseHeading heading;
    bool blocked;
    bool walledBySizeOnly = false;  // the true maze has no walls at all: only the size frames it
};

void PrintTo(const BlockCase& c, std::ostream* out) {
    *out << c.name;
}

class LatticeHalfStep : public ::testing::TestWithParam<BlockCase> {};

// HalfStepBlocked is called directly, without a MouseProtocol, on a 2 by 2 size. With an all-zero
// WallMap, only the size's frame can block the step.
TEST_P(LatticeHalfStep, IsBlockedAsInTheReferenceSimulator) {
    const BlockCase& c = GetParam();
    const WallMap maze = c.walledBySizeOnly ? WallMap{} : ParseAscii(kLatticeMaze).walls;
    EXPECT_EQ(HalfStepBlocked(maze, SizeWithGoal(2, 2, 1, 1), c.from, c.heading), c.blocked);
}

using H = MouseHeading;
// Lattice points with both coordinates odd are cell centres. An even x with an odd y is the
// midpoint of a vertical edge, and an odd x with an even y that of a horizontal edge. From an edge
// midpoint, a diagonal half step lands on an edge of the next cell.
INSTANTIATE_TEST_SUITE_P(
    Table, LatticeHalfStep,
    ::testing::Values(
        // At a centre: a straight heading meets that side's wall, a diagonal one a post.
        BlockCase{"CentreOpenSide", {1, 1}, H::N, false},
        BlockCase{"CentreWalledSide", {1, 1}, H::E, true},
        BlockCase{"CentreFrameSide", {1, 1}, H::S, true},
        BlockCase{"CentreWallAbove", {3, 1}, H::N, true},
        BlockCase{"CentreDiagonalMeetsAPost", {1, 3}, H::SE, true},
        BlockCase{"CentreDiagonalInAnOpenCorner", {3, 3}, H::SW, true},
        // On a vertical edge midpoint (2,3), between (0,1) and (1,1).
        BlockCase{"VerticalEdgeAlongItNorthIsAPost", {2, 3}, H::N, true},
        BlockCase{"VerticalEdgeAlongItSouthIsAPost", {2, 3}, H::S, true},
        BlockCase{"VerticalEdgeAcrossEast", {2, 3}, H::E, false},
        BlockCase{"VerticalEdgeAcrossWest", {2, 3}, H::W, false},
        BlockCase{"VerticalEdgeNorthEastLandsOnTheFrame", {2, 3}, H::NE, true},
        BlockCase{"VerticalEdgeSouthEastLandsOnAWall", {2, 3}, H::SE, true},
        BlockCase{"VerticalEdgeSouthWestLandsOnAnOpenEdge", {2, 3}, H::SW, false},
        BlockCase{"VerticalEdgeNorthWestLandsOnTheFrame", {2, 3}, H::NW, true},
        // On a horizontal edge midpoint (1,2), between (0,0) and (0,1).
        BlockCase{"HorizontalEdgeAlongItEastIsAPost", {1, 2}, H::E, true},
        BlockCase{"HorizontalEdgeAlongItWestIsAPost", {1, 2}, H::W, true},
        BlockCase{"HorizontalEdgeAcrossNorth", {1, 2}, H::N, false},
        BlockCase{"HorizontalEdgeAcrossSouth", {1, 2}, H::S, false},
        BlockCase{"HorizontalEdgeNorthEastLandsOnAnOpenEdge", {1, 2}, H::NE, false},
        BlockCase{"HorizontalEdgeSouthEastLandsOnAWall", {1, 2}, H::SE, true},
        BlockCase{"HorizontalEdgeNorthWestLandsOnTheFrame", {1, 2}, H::NW, true},
        BlockCase{"HorizontalEdgeSouthWestLandsOnTheFrame", {1, 2}, H::SW, true},
        // The frame of the size is a wall even where the true maze records none.
        BlockCase{"SizeFrameAtACentre", {3, 3}, H::E, true, true},
        BlockCase{"SizeFrameInsideIsOpen", {1, 1}, H::E, false, true},
        BlockCase{"SizeFrameFromAVerticalEdge", {2, 3}, H::NW, true, true},
        BlockCase{"SizeFrameFromAVerticalEdgeInsideIsOpen", {2, 3}, H::SE, false, true},
        BlockCase{"SizeFrameFromAHorizontalEdge", {3, 2}, H::NE, true, true},
        BlockCase{"SizeFrameFromAHorizontalEdgeInsideIsOpen", {3, 2}, H::NW, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A staircase: the only way from (0,0) to (3,3) goes North and East by turns.
constexpr const char* kStaircase = R"(
o---o---o---o---o
|   |   |       |
o---o---o   o---o
|   |       |   |
o---o   o---o---o
|       |   |   |
o   o---o---o---o
|   |   |   |   |
o---o---o---o---o
)";

// The first half step reaches (1,2), the North edge of (0,0). Each North-East half step then adds
// (1,1), so five of them reach (6,7). wallFront 6 looks one point further, to (7,8) on the North
// frame. Distance counts half steps as 0.5 cell and turns of 45 degrees as half a turn, so the
// score is 1 + 3.25 + 0.1 × (1 + 3.25) = 4.675.
TEST(MouseLattice, AStaircaseDrivenDiagonally) {
    const WallMap maze = ParseAscii(kStaircase).walls;
    MouseProtocol mouse(SizeWithGoal(4, 4, 3, 3));
    EXPECT_EQ(Drive(mouse, maze,
                    {"moveForwardHalf", "turnRight45", "wallFront 5", "wallFront 6",
                     "moveForwardHalf 5"}),
              (Figures{"ack", "ack", "false", "true", "ack"}));
    EXPECT_EQ(mouse.Position(), (LatticePoint{6, 7}));  // the West edge of the goal cell
    EXPECT_EQ(mouse.Heading(), MouseHeading::NE);
    // Each step crossed a cell of the stair near the corner it cut; the goal is not reached yet.
    EXPECT_EQ(mouse.Diagonals()[CellIndex(0, 1)], 2);  // from its South edge to its East one
    EXPECT_EQ(mouse.Diagonals()[CellIndex(1, 1)], 8);  // from its West edge to its North one
    for (const auto& [x, y] : {std::pair{0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}}) {
        EXPECT_EQ(mouse.Visited()[CellIndex(x, y)], 1) << x << "," << y;
    }
    EXPECT_EQ(mouse.Visited()[CellIndex(3, 3)], 0);
    EXPECT_EQ(Drive(mouse, maze, {"getStat best-run-distance"}), Figures{"-1"});
    // One half step more would meet the frame: crash in place.
    EXPECT_EQ(Drive(mouse, maze, {"moveForwardHalf", "turnRight45", "moveForwardHalf"}),
              (Figures{"crash", "ack", "ack"}));
    // 7 half steps, two 45-degree turns; effective 0.5 + (4 x 0.5 + 0.25) + 0.5 (the crash
    // drove nothing); 1 + 3.25 + 0.1 x (1 + 3.25).
    EXPECT_EQ(Stats(mouse, maze),
              (Figures{"3.5", "1", "3.25", "3.5", "1", "3.25", "3.5", "1", "3.25", "4.675"}));
}

// Three 45-degree turns add 1.5 and the 90-degree turn adds 1, giving 2.5. The heading ends
// North-West after NW, N, NE and then a quarter turn left.
TEST(MouseLattice, FortyFiveDegreeTurnsCountHalfATurn) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    EXPECT_EQ(Drive(mouse, maze,
                    {"turnLeft45", "turnRight45", "turnRight45", "getStat total-turns", "turnLeft",
                     "getStat total-turns"}),
              (Figures{"ack", "ack", "ack", "1.5", "ack", "2.5"}));
    EXPECT_EQ(mouse.Heading(), MouseHeading::NW);
}

// A half step onto an edge enters no new cell, so only the start cell is counted, yet the run is
// under way. Stopping on the start cell's centre ends it. Three half steps North pass the centre
// of (0,1) and stop on its North edge. That run is 1.5 cells, and the total adds the two earlier
// half steps: 0.5 + 0.5 + 1.5 = 2.5.
TEST(MouseLattice, HalfStepsOnAnEdgeVisitNoCellAndTheStartCentreEndsTheRun) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol mouse(SizeWithGoal(3, 3, 2, 2));
    Drive(mouse, maze, {"moveForwardHalf"});
    EXPECT_EQ(mouse.Stats().cellsVisited, 1);
    EXPECT_TRUE(mouse.Stats().runUnderWay);
    Drive(mouse, maze, {"turnLeft", "turnLeft", "moveForwardHalf"});
    EXPECT_FALSE(mouse.Stats().runUnderWay);  // back on the start cell's centre
    Drive(mouse, maze, {"turnLeft", "turnLeft", "moveForwardHalf 3"});
    EXPECT_EQ(mouse.Stats().cellsVisited, 2);
    EXPECT_EQ(Drive(mouse, maze, {"getStat current-run-distance", "getStat total-distance"}),
              (Figures{"1.5", "2.5"}));
}

}  // namespace
}  // namespace varnok
