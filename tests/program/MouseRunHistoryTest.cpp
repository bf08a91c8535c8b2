// The history of a mouse program's run: changes only, every step rebuilt as the protocol stood
// after it, and the program's output tied to the commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/MouseCommandLine.h"
#include "program/MouseRun.h"
#include "program/MouseRunHistory.h"
#include "tests/run/HeadlessSetup.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

using scenarios::OpenMaze;
using varnok::testing::SetupFor;

// A 3 x 3 protocol whose four goal slots all name the far corner (2,2); the walls it drives
// against are passed separately, from OpenMaze, to each Execute.
MouseMaze Maze3() {
    MouseMaze maze;
    maze.width = 3;
    maze.height = 3;
    maze.goals = {CellIndex(2, 2), CellIndex(2, 2), CellIndex(2, 2), CellIndex(2, 2)};
    return maze;
}

// Executes lines on a protocol, recording each in history as a session does.
void Record(MouseProtocol& protocol, MouseRunHistory& history, const WallMap& maze,
            const std::vector<std::string>& lines) {
    // A line becomes a step only if it raised the protocol's command count, so lines the protocol
    // does not count leave no step. Unknown commands such as "bogus" and failed ones such as
    // "setText 7 1 x" are counted, so they do get a step.
    for (const std::string& line : lines) {
        const int64_t before = protocol.Stats().commands;
        const MouseReply reply = protocol.Execute(line, maze);
        if (protocol.Stats().commands != before) history.Add(line, reply, protocol, 0);
    }
}

// How many changes of each kind a step added: walls, colours, texts, visited, diagonals.
std::vector<uint32_t> ChangesOf(const MouseRunHistory& history, int step) {
    // Steps are numbered from 1, so step k is Steps()[k - 1]. Each Step holds running end offsets
    // into the change lists, so the difference from the previous step gives what that step alone
    // added.
    const auto& s = history.Steps()[static_cast<size_t>(step - 1)];
    // For step 1 a default Step is the base, its ends taken as the start of every list.
    MouseRunHistory::Step none;
    const auto& b = step == 1 ? none : history.Steps()[static_cast<size_t>(step - 2)];
    return {s.wallsEnd - b.wallsEnd, s.colorsEnd - b.colorsEnd, s.textsEnd - b.textsEnd,
            s.visitedEnd - b.visitedEnd, s.diagonalsEnd - b.diagonalsEnd};
}

// Each row: a command and what it adds to the history after those before it.
struct ChangeCase {
    const char* name;
    std::vector<std::string> before;
    std::string command;
    std::vector<uint32_t> changes;  // walls, colours, texts, visited, diagonals
    // Whether the step's move entered a cell not visited before; checked against the last recorded
    // step.
    bool visitedNew;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class HistoryChanges : public ::testing::TestWithParam<ChangeCase> {};

// Begin must come before any Add. The size check also proves that every line in before was
// counted, so the last step is the command's own.
TEST_P(HistoryChanges, AStepHoldsOnlyWhatItChanged) {
    const ChangeCase& c = GetParam();
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol protocol(Maze3());
    MouseRunHistory history;
    history.Begin(maze, protocol);
    Record(protocol, history, maze, c.before);
    Record(protocol, history, maze, {c.command});
    ASSERT_EQ(history.StepCount(), static_cast<int>(c.before.size()) + 1);
    EXPECT_EQ(ChangesOf(history, history.StepCount()), c.changes);
    EXPECT_EQ(history.Steps().back().visitedNew, c.visitedNew);
}

// Worked cases: setWall 1 1 n touches cell (1,1) North and (1,2) South, hence 2 walls, while the
// frame wall West of (0,0) has only one cell to mark. setWall 1 2 s is the same edge again, so
// nothing changes. Clearing all colours or texts counts one change per cell that held one. Extra
// spaces in setText parse to the same text. The crash faces West at (0,0) into the frame and
// changes nothing. The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Commands, HistoryChanges,
    ::testing::Values(
        ChangeCase{"WallInsideMarksBothCells", {}, "setWall 1 1 n", {2, 0, 0, 0, 0}, false},
        ChangeCase{"WallOnTheFrameMarksOne", {}, "setWall 0 0 w", {1, 0, 0, 0, 0}, false},
        ChangeCase{
            "SameWallAgainIsNoChange", {"setWall 1 1 n"}, "setWall 1 2 s", {0, 0, 0, 0, 0}, false},
        ChangeCase{"ClearedWall", {"setWall 1 1 n"}, "clearWall 1 1 n", {2, 0, 0, 0, 0}, false},
        ChangeCase{"Colour", {}, "setColor 2 1 G", {0, 1, 0, 0, 0}, false},
        ChangeCase{"SameColourAgain", {"setColor 2 1 G"}, "setColor 2 1 G", {0, 0, 0, 0, 0}, false},
        ChangeCase{"ClearAllColours",
                   {"setColor 2 1 G", "setColor 0 2 r"},
                   "clearAllColor",
                   {0, 2, 0, 0, 0},
                   false},
        ChangeCase{"Text", {}, "setText 1 2 abc", {0, 0, 1, 0, 0}, false},
        ChangeCase{
            "SameTextAgain", {"setText 1 2 abc"}, "setText  1  2  abc", {0, 0, 0, 0, 0}, false},
        ChangeCase{"ClearAllTexts",
                   {"setText 1 2 abc", "setText 0 0 x"},
                   "clearAllText",
                   {0, 0, 2, 0, 0},
                   false},
        ChangeCase{"BadTextNothing", {}, "setText 7 1 x", {0, 0, 0, 0, 0}, false},
        ChangeCase{"MoveTwoCells", {}, "moveForward 2", {0, 0, 0, 2, 0}, true},
        ChangeCase{"MoveBackOverVisited",
                   {"moveForward 2", "turnLeft", "turnLeft"},
                   "moveForward 2",
                   {0, 0, 0, 0, 0},
                   false},
        ChangeCase{"DiagonalCutsCorners",
                   {"moveForwardHalf", "turnRight45"},
                   "moveForwardHalf 2",
                   {0, 0, 0, 2, 2},
                   true},
        ChangeCase{"QueriesAndTurnsNothing", {}, "wallFront", {0, 0, 0, 0, 0}, false},
        ChangeCase{"CrashNothing", {"turnLeft"}, "moveForward", {0, 0, 0, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Any step, reached forwards, backwards or across checkpoints, is the protocol as it stood.
TEST(MouseRunHistory, EveryStepIsTheProtocolAsItStoodAfterThatCommand) {
    const WallMap maze = OpenMaze(3, 3).walls;
    std::vector<std::string> lines{"setWall 0 0 e", "moveForward",     "setColor 0 1 r",
                                   "turnRight45",   "moveForwardHalf", "bogus",
                                   "ackReset"};
    // Enough texts for several checkpoints.
    for (int i = 0; i < 3 * static_cast<int>(MouseRunHistory::kCheckpointChanges); ++i) {
        // Cycles the text through the nine cells (i % 3, i / 3 % 3) with a new value each time, so
        // every line is a text change, and together they pass the checkpoint interval three times.
        lines.push_back("setText " + std::to_string(i % 3) + " " + std::to_string(i / 3 % 3) + " " +
                        std::to_string(i));
        // At i = 0, 2000, 4000, ... a turnRight is added, and at i = 1000, 3000, ... a
        // moveForward, so the mouse changes cell now and then among the text steps.
        if (i % 1000 == 0) lines.push_back(i % 2000 == 0 ? "turnRight" : "moveForward");
    }
    // Removes every text still set, which is at most one per cell.
    lines.push_back("clearAllText");

    MouseProtocol recorded(Maze3());
    MouseRunHistory history;
    history.Begin(maze, recorded);
    Record(recorded, history, maze, lines);
    // Every line is counted, "bogus" and "ackReset" included, so step k is lines[k - 1].
    ASSERT_EQ(history.StepCount(), static_cast<int>(lines.size()));

    std::vector<MouseRunState> expected;
    // A second protocol replays the same lines without a history: expected[0] is the state before
    // any line, and expected[k] is the state after lines[k - 1].
    MouseProtocol replayed(Maze3());
    const auto stateOf = [&](int step) {
        MouseRunState s;
        s.step = step;
        s.position = replayed.Position();
        s.heading = replayed.Heading();
        s.walls = replayed.DeclaredWalls();
        s.colors = replayed.Colors();
        s.texts = replayed.Texts();
        s.visited = replayed.Visited();
        s.diagonals = replayed.Diagonals();
        return s;
    };
    expected.push_back(stateOf(0));
    for (size_t k = 0; k < lines.size(); ++k) {
        replayed.Execute(lines[k], maze);
        expected.push_back(stateOf(static_cast<int>(k + 1)));
    }
    // Compares only these fields; any other field of MouseRunState is not checked.
    const auto same = [](const MouseRunState& a, const MouseRunState& b) {
        return a.step == b.step && a.position == b.position && a.heading == b.heading &&
               a.walls == b.walls && a.colors == b.colors && a.texts == b.texts &&
               a.visited == b.visited && a.diagonals == b.diagonals;
    };

    // One state object is reused for every seek, so Seek must overwrite everything left by the
    // previous position, whether it moves forward or back.
    MouseRunState state;
    for (int step = 0; step <= history.StepCount(); ++step) {
        history.Seek(state, step);
        ASSERT_TRUE(same(state, expected[static_cast<size_t>(step)])) << "forward to " << step;
    }
    // Out of order: backwards, across several checkpoints at once, and back to 0 and forward
    // again.
    for (const int step : {history.StepCount() - 1, 9000, 4100, 8, 3, 0, 12000, 5}) {
        history.Seek(state, step);
        ASSERT_TRUE(same(state, expected[static_cast<size_t>(step)])) << "seek to " << step;
    }
    // Command and Answer take the 1-based step number. Step 6 is the unknown command, which was
    // given no answer.
    EXPECT_EQ(history.Command(6), "bogus");
    EXPECT_EQ(history.Answer(6), std::nullopt);
    EXPECT_EQ(history.Command(2), "moveForward");
    EXPECT_EQ(history.Answer(2), "ack");
    EXPECT_EQ(history.PositionAt(5), (LatticePoint{1, 3}));  // a post stops it
    EXPECT_EQ(history.HeadingAt(5), MouseHeading::NE);
    // Step 7, ackReset, has put the mouse back at the start.
    EXPECT_EQ(history.PositionAt(7), kStartCentre);
    // Cell steps: the start, the move into (0,1), ackReset back home, the moves among the texts,
    // the end.
    const std::vector<int> cellSteps = history.CellSteps();
    EXPECT_EQ(cellSteps.front(), 0);
    // Step 1 (setWall) leaves the mouse in place, so the first move into another cell is step 2.
    EXPECT_EQ(cellSteps[1], 2);
    EXPECT_EQ(cellSteps[2], 7);
    EXPECT_EQ(cellSteps.back(), history.StepCount());
}

// A program that runs for ever keeps its first commands; the state at the last one kept is whole.
TEST(MouseRunHistory, AFullHistoryKeepsItsFirstCommands) {
    const WallMap maze = OpenMaze(3, 3).walls;
    MouseProtocol protocol(Maze3());
    // The argument caps the history at three steps.
    MouseRunHistory history(3);
    history.Begin(maze, protocol);
    Record(protocol, history, maze, {"setWall 0 0 e", "moveForward", "setColor 0 1 r"});
    // Exactly three steps are kept and Full is still false; it turns true only once a further step
    // has been refused.
    EXPECT_FALSE(history.Full());
    Record(protocol, history, maze, {"moveForward", "setWall 1 1 n"});
    EXPECT_TRUE(history.Full());
    // The two later lines were dropped rather than the oldest ones, so the step count stays at the
    // cap.
    ASSERT_EQ(history.StepCount(), 3);
    MouseRunState state;
    history.Seek(state, 3);
    // Step 3 is after setColor, with the position left by the first moveForward. The dropped
    // setWall 1 1 n never reached the kept state, so cell (1,1) has no wall.
    EXPECT_EQ(state.position, (LatticePoint{1, 3}));
    EXPECT_EQ(state.colors[static_cast<size_t>(CellIndex(0, 1))], 'r');
    EXPECT_EQ(state.walls[static_cast<size_t>(CellIndex(1, 1))], 0);
}

// A scripted program run headless: what it printed before a command, and Varnok's notes on a
// command, belong to that command.
TEST(MouseRunHistory, OutputLinesBelongToTheCommandTheyCameBefore) {
    MouseProgram program;
    // A "?" item waits for its answer and prints it as "command => answer" on error output;
    // "bogus" is sent without waiting. Steps: 1 mazeWidth, 2 bogus, 3 wallFront, 4 moveForward, 5
    // setWall.
    program.commandLine = JoinCommandLine(
        {SCRIPTED_MOUSE, "?mazeWidth", "bogus", "?wallFront", "?moveForward", "setWall 0 0 e"});
    MouseRunHistory history;
    // No trace callback is given; the run fills the history passed by pointer.
    const MouseRunReport report = RunMouseHeadless(
        SetupFor(OpenMaze(3, 3),
                 {CellIndex(2, 2), CellIndex(2, 2), CellIndex(2, 2), CellIndex(2, 2)}),
        program, MouseLimits{}, nullptr, &history);
    ASSERT_EQ(report.endedBy, MouseRunEnd::Exit) << report.ending;
    ASSERT_EQ(history.StepCount(), 5);
    // The program exited, so the history is marked as ended.
    EXPECT_TRUE(history.Ended());
    // Output: 0 "mazeWidth => 3" (printed before bogus), 1 the note on bogus, 2 "wallFront =>
    // false", 3 "moveForward => ack", then the end of the run.
    EXPECT_EQ(history.StepOfOutputLine(0), 2);
    EXPECT_EQ(history.StepOfOutputLine(1), 2);
    EXPECT_EQ(history.StepOfOutputLine(2), 4);
    EXPECT_EQ(history.StepOfOutputLine(3), 5);
    // An output line past the last one maps to the last step.
    EXPECT_EQ(history.StepOfOutputLine(99), 5);
    EXPECT_EQ(history.OutputLinesOf(1), (std::pair<uint64_t, uint64_t>{0, 0}));
    EXPECT_EQ(history.OutputLinesOf(2), (std::pair<uint64_t, uint64_t>{0, 2}));
    EXPECT_EQ(history.OutputLinesOf(3), (std::pair<uint64_t, uint64_t>{2, 2}));
    EXPECT_EQ(history.OutputLinesOf(5).first, 3u);
    EXPECT_EQ(history.Command(4), "moveForward");
    EXPECT_EQ(history.Answer(4), "ack");
    EXPECT_EQ(history.PositionAt(4), (LatticePoint{1, 3}));
    // East of (0,0) is an interior edge, so the final setWall marks two cells.
    EXPECT_EQ(ChangesOf(history, 5), (std::vector<uint32_t>{2, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace varnok
