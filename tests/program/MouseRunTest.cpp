// Whole headless runs of mouse programs: the test mice of mice/ started as real processes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "program/MouseCommandLine.h"
#include "program/MouseRun.h"
#include "tests/run/HeadlessSetup.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

using varnok::testing::SetupFor;

namespace fs = std::filesystem;
using scenarios::OpenMaze;

// All four goal slots name the far corner (2,2) of a 3 x 3 maze.
const std::array<int32_t, 4> kCorner3{CellIndex(2, 2), CellIndex(2, 2), CellIndex(2, 2),
                                      CellIndex(2, 2)};

// The arguments are joined into the single command line that the run splits again, so an item with
// spaces, such as "setWall 0 0 w", reaches the mouse as one argument.
MouseProgram Program(std::vector<std::string> argv) {
    MouseProgram program;
    program.commandLine = JoinCommandLine(argv);
    return program;
}

// Only the time limit is set; every other limit keeps its default.
MouseLimits Limits(double seconds) {
    MouseLimits limits;
    limits.timeoutSeconds = seconds;
    return limits;
}

// Matches a part of any line, so a log line can be checked by its leading text alone.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

// Puts all the lines into one text for failure messages.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(MouseRun, AScriptedProgramGetsTheAnswersOfTheProtocol) {
    // "bogus" is sent without waiting: it gets no answer, so the next answer is mazeWidth's.
    const MouseRunReport report = RunMouseHeadless(
        SetupFor(OpenMaze(3, 3), kCorner3),
        Program({SCRIPTED_MOUSE, "bogus", "?mazeWidth", "?wallFront 3", "?wallRight",
                 "?wallFront 2", "?turnLeft45", "?turnRight45", "?moveForward 9", "?getStat score",
                 "setWall 0 0 w", "?turnRight", "?moveForward 2", "?getStat best-run-distance",
                 "?getStat total-effective-distance", "?ackReset", "?getStat score", "?moveForward",
                 "?wasReset"}),
        Limits(10));
    // report.errors holds the program's error output lines, and report.log holds Varnok's own
    // notes, ending with the reason the run stopped.
    EXPECT_EQ(report.endedBy, MouseRunEnd::Exit) << Joined(report.log);
    EXPECT_EQ(
        report.errors,
        (std::vector<std::string>{
            "mazeWidth => 3", "wallFront 3 => false", "wallRight => true", "wallFront 2 => false",
            "turnLeft45 => ack", "turnRight45 => ack", "moveForward 9 => crash",
            "getStat score => 2000", "turnRight => ack", "moveForward 2 => ack",
            "getStat best-run-distance => 4", "getStat total-effective-distance => 4",
            "ackReset => ack", "getStat score => 5.6", "moveForward => ack", "wasReset => false"}));
    // Three notes: the ignored command, the crash, and the program's exit.
    ASSERT_EQ(report.log.size(), 3u) << Joined(report.log);
    EXPECT_EQ(report.log[0], "未知のコマンドを無視しました (応答なし): 「bogus」");
    // Blocked part way: the open cells are driven, then the crash.
    EXPECT_EQ(report.log[1],
              "衝突: 「moveForward 9」は (0,0) から北向きに半区画 4 歩進んだところで壁に当たりまし"
              "た。マウスはそこで止まります");
    // The moveForward 2 from (0,0) after turning East and then North reaches the goal corner.
    EXPECT_STREQ(report.ResultName(), "goal_reached");
    EXPECT_EQ(report.stats.crashes, 1);
    // All 18 commands are counted, "bogus" included.
    EXPECT_EQ(report.stats.commands, 18);
    // After ackReset the new run carries the penalty: 4 + 15 + 1 in all; 5 + 0.1 x (2 + 20).
    EXPECT_EQ(report.stats.totalEffectiveQuarters, 80);
    EXPECT_EQ(ScoreText(report.stats), "7.2");
}

// The lines after the one that reaches the move limit are never executed: they are neither
// counted nor recorded. ackReset takes the mouse home; entering a cell again visits nothing new.
TEST(MouseRun, RecordsEveryCommandItCountsAndNoOther) {
    // A two-move limit. The lines are: a move, a blank line that is not counted, "  ackReset\r"
    // trimmed to ackReset, and the second move that reaches the limit; the last two lines never
    // run.
    MouseLimits limits = Limits(10);
    limits.maxMoves = 2;
    std::vector<MouseTracedCommand> trace;
    const MouseRunReport report =
        RunMouseHeadless(SetupFor(OpenMaze(3, 3), kCorner3),
                         Program({SCRIPTED_MOUSE, "moveForward", "", "  ackReset\r", "moveForward",
                                  "wallFront", "moveForward"}),
                         limits, [&trace](const MouseTracedCommand& c) { trace.push_back(c); });
    EXPECT_EQ(report.endedBy, MouseRunEnd::MaxMoves) << Joined(report.log);
    // moveForward, ackReset and moveForward; ackReset does not count as a move.
    EXPECT_EQ(report.stats.commands, 3);
    ASSERT_EQ(trace.size(), 3u);
    // This binding needs MouseTracedCommand to have exactly these six public members, in this
    // order.
    const auto& [command, answer, position, heading, cell, visitedNew] = trace[1];
    EXPECT_EQ(command, "ackReset");
    EXPECT_EQ(answer, "ack");
    EXPECT_EQ(position, kStartCentre);
    EXPECT_EQ(cell, CellIndex(0, 0));
    EXPECT_FALSE(visitedNew);
    // The first move enters (0,1) for the first time. After ackReset, the same move enters it
    // again and visits nothing new.
    EXPECT_TRUE(trace[0].visitedNew);
    EXPECT_EQ(trace[2].position, (LatticePoint{1, 3}));
    EXPECT_EQ(trace[2].cell, CellIndex(0, 1));
    EXPECT_FALSE(trace[2].visitedNew);
}

TEST(MouseRun, RunsInTheWorkingFolderWithTheUsersEnvironment) {
    const fs::path mouse(SCRIPTED_MOUSE);
    MouseProgram program;
    // The folder is set so that the relative "./name" on the command line resolves against it.
    program.folder = mouse.parent_path().string();
    program.commandLine = "./" + mouse.filename().string() + " ?mazeHeight";
    const MouseRunReport report =
        RunMouseHeadless(SetupFor(OpenMaze(3, 3), kCorner3), program, Limits(10));
    EXPECT_EQ(report.endedBy, MouseRunEnd::Exit) << Joined(report.log);
    EXPECT_EQ(report.errors, std::vector<std::string>{"mazeHeight => 3"});

    ::setenv("VARNOK_MOUSE_TEST", "x y", 1);
    // With "env" as the program, each environment entry arrives as a command the protocol does not
    // know. The note on each ignored command therefore shows the environment the program was
    // given.
    const MouseRunReport env =
        RunMouseHeadless(SetupFor(OpenMaze(3, 3), kCorner3), Program({"env"}), Limits(10));
    EXPECT_TRUE(
        Contains(env.log, "未知のコマンドを無視しました (応答なし): 「VARNOK_MOUSE_TEST=x y」"))
        << Joined(env.log);
    // The maze the protocol cannot describe, each goal cell once; a caller's own goals give way.
    ::setenv("VARNOK_GOALS", "stale", 1);
    // Four goal slots with duplicates; the environment lists each cell once.
    const std::array<int32_t, 4> twoGoals{CellIndex(2, 1), CellIndex(2, 2), CellIndex(2, 1),
                                          CellIndex(2, 2)};
    const MouseRunReport maze =
        RunMouseHeadless(SetupFor(OpenMaze(3, 4), twoGoals), Program({"env"}), Limits(10));
    for (const char* entry :
         {"VARNOK_GOALS=2,1 2,2", "VARNOK_MAZE_WIDTH=3", "VARNOK_MAZE_HEIGHT=4"}) {
        EXPECT_TRUE(Contains(
            maze.log, std::string("未知のコマンドを無視しました (応答なし): 「") + entry + "」"))
            << entry << Joined(maze.log);
    }
    // The run's own value replaces the caller's stale one instead of passing it on.
    EXPECT_FALSE(Contains(maze.log, "VARNOK_GOALS=stale")) << Joined(maze.log);
    ::unsetenv("VARNOK_GOALS");
}

// One misbehaviour and the log line it must leave. commandLine, when set, replaces the whole argv.
struct BadCase {
    const char* name;
    std::vector<std::string> args;  // after the misbehaving mouse
    MouseRunEnd end;
    const char* logSays;
    // Seconds allowed for the run; the flood and silent cases shorten it.
    double timeout = 10;
    const char* commandLine = nullptr;  // in place of the mouse and args
};

void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

class MouseRunBadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(MouseRunBadInput, EndsClearlyWithALogLine) {
    const BadCase& c = GetParam();
    MouseProgram program;
    if (c.commandLine != nullptr) {
        program.commandLine = c.commandLine;
    } else {
        std::vector<std::string> argv{MISBEHAVING_MOUSE};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        program = Program(argv);
    }
    // This case is picked out by its name, since BadCase has no folder field.
    if (std::string(c.name) == "WorkingFolderMissing") program.folder = "/nonexistent-folder";
    const MouseRunReport report =
        RunMouseHeadless(SetupFor(OpenMaze(3, 3), kCorner3), program, Limits(c.timeout));
    EXPECT_EQ(MouseRunEndName(report.endedBy), std::string(MouseRunEndName(c.end)))
        << Joined(report.log);
    EXPECT_TRUE(Contains(report.log, c.logSays)) << Joined(report.log);
    // Whatever the cause, the ending note is also the last line of the log.
    EXPECT_EQ(report.log.back(), report.ending);
    // Even the flood cases must leave bounded error and log lists.
    EXPECT_LE(report.errors.size(), 10000u);
    EXPECT_LE(report.log.size(), 10000u);
}

// The last four cases never start the misbehaving mouse: three replace its command line, and one
// points it at a folder that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Table, MouseRunBadInput,
    ::testing::Values(
        BadCase{"LineLongerThan4KiB",
                {"long-line"},
                MouseRunEnd::Exit,
                "4096 バイトより長い行を先頭の 4096 バイトに切りました: 「setText 0 0 xxx"},
        BadCase{"ErrorLineLongerThan4KiB",
                {"long-line"},
                MouseRunEnd::Exit,
                "プログラムのエラー出力の 4096 バイトより長い行を切りました"},
        BadCase{"BytesThatAreNotAscii",
                {"non-ascii"},
                MouseRunEnd::Exit,
                "未知のコマンドを無視しました (応答なし): 「m\\xC3\\xA9veForward」"},
        BadCase{"FloodOfCommandsNeverReadingAnswers",
                {"flood-commands"},
                MouseRunEnd::Timeout,
                "制限時間 1 秒に達しました: プログラムを止めました",
                1},
        BadCase{"FloodOfErrorOutput",
                {"flood-errors"},
                MouseRunEnd::Timeout,
                "制限時間 1 秒に達しました",
                1},
        BadCase{"LastCommandWithoutLineFeed",
                {"no-newline"},
                MouseRunEnd::Exit,
                "プログラムは終了コード 0 で終了しました"},
        BadCase{"ExitsAtOnce",
                {"exit-at-once"},
                MouseRunEnd::Exit,
                "プログラムは終了コード 0 で終了しました"},
        BadCase{"NeverAnswers",
                {"never-answers"},
                MouseRunEnd::Timeout,
                "制限時間 0.5 秒に達しました",
                0.5},
        BadCase{"Crashes",
                {"abort"},
                MouseRunEnd::ProgramFailed,
                "プログラムはシグナル 6 (SIGABRT) で終了させられました"},
        BadCase{"ClosesItsInput",
                {"close-input"},
                MouseRunEnd::Exit,
                "プログラムが標準入力を読まなくなりました: 応答は捨てられます"},
        BadCase{"ExitsNonZero",
                {"exit-nonzero"},
                MouseRunEnd::ProgramFailed,
                "プログラムは終了コード 3 で終了しました"},
        BadCase{"ProgramMissing",
                {},
                MouseRunEnd::ProgramFailed,
                "/nonexistent/mouse を起動できません: No such file or directory",
                10,
                "/nonexistent/mouse --fast"},
        BadCase{"UnterminatedQuote",
                {},
                MouseRunEnd::ProgramFailed,
                "コマンドラインを分けられません: 7 桁目の一重引用符が閉じていません",
                10,
                "mouse 'x"},
        BadCase{"EmptyCommandLine",
                {},
                MouseRunEnd::ProgramFailed,
                "プログラムが指定されていません",
                10,
                " "},
        BadCase{"WorkingFolderMissing",
                {"exit-at-once"},
                MouseRunEnd::ProgramFailed,
                "作業フォルダー /nonexistent-folder を使えません"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MouseRun, WhatABadProgramDidStillCounts) {
    // Runs the misbehaving mouse in one mode on the usual 3 x 3 maze with ten seconds allowed.
    const auto run = [](const char* mode) {
        return RunMouseHeadless(SetupFor(OpenMaze(3, 3), kCorner3),
                                Program({MISBEHAVING_MOUSE, mode}), Limits(10));
    };
    // The last line, without its line feed, still drives.
    EXPECT_EQ(run("no-newline").stats.totalHalfSteps, 4);
    // A program that exits at once sends no command.
    EXPECT_EQ(run("exit-at-once").stats.commands, 0);
    const MouseRunReport closed = run("close-input");
    // The two commands sent before the input was closed still count and drive.
    EXPECT_EQ(closed.stats.commands, 2);
    EXPECT_EQ(closed.stats.totalHalfSteps, 2);
    const MouseRunReport nonAscii = run("non-ascii");
    // Error output lines are kept as the bytes the program wrote, non-ASCII bytes included.
    EXPECT_EQ(nonAscii.errors,
              (std::vector<std::string>{"\xE8\xBF\xB7\xE8\xB7\xAF \xFF", "wallFront => false"}));
    const MouseRunReport failed = run("exit-nonzero");
    EXPECT_EQ(failed.errors, std::vector<std::string>{"giving up"});
    // The exit status is kept in the report as well as in the log.
    ASSERT_TRUE(failed.exit.has_value());
    EXPECT_EQ(failed.exit->Describe(), "終了コード 3 で終了しました");
}

// An escaped descendant is re-parented to this process (the child subreaper), which must reap
// it as well.
bool LeftNoTrace(pid_t pid) {
    // Polls up to 200 times at 10 ms, about two seconds, then checks once more.
    for (int i = 0; i < 200 && !testing::ProcessLeftNoTrace(pid); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return testing::ProcessLeftNoTrace(pid);
}

// The ended children of this process nobody has reaped.
std::vector<pid_t> ZombieChildren() {
    std::vector<pid_t> zombies;
    // Scans /proc for processes whose parent is this process and whose state is zombie.
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string text;
        if (!std::getline(in, text)) continue;
        // The name field in stat is in parentheses and may itself hold spaces or ')', so state and
        // parent pid are read after the last ')'.
        const size_t close = text.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream fields(text.substr(close + 1));
        char state = '?';
        pid_t parent = 0;
        if (fields >> state >> parent && state == 'Z' && parent == ::getpid()) {
            // The entry's directory name is its pid.
            zombies.push_back(static_cast<pid_t>(std::stol(entry.path().filename().string())));
        }
    }
    return zombies;
}

// The pid a descendant appended to file, once it is there.
pid_t PidIn(const fs::path& file) {
    // Polls up to 500 times at 10 ms, about five seconds. It returns 0 if no pid could ever be
    // read.
    pid_t pid = 0;
    for (int i = 0; i < 500 && pid == 0; ++i) {
        std::ifstream in(file);
        if (!(in >> pid)) {
            pid = 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return pid;
}

fs::path PidFile(const std::string& name) {
    // Named after this process and the case, in gtest's temp folder. It is removed first so that a
    // pid left by an earlier run is never read.
    const fs::path path = fs::path(::testing::TempDir()) /
                          ("varnok-descendant-" + std::to_string(::getpid()) + "-" + name);
    fs::remove(path);
    return path;
}

struct OrphanCase {
    const char* name;
    const char* mode;
    const char* escape;  // how the descendant leaves the program's process group
    MouseRunEnd end;
};

void PrintTo(const OrphanCase& c, std::ostream* out) {
    *out << c.name;
}

class MouseRunDescendant : public ::testing::TestWithParam<OrphanCase> {};

TEST_P(MouseRunDescendant, IsEndedWithTheProgram) {
    const fs::path pidFile = PidFile(GetParam().name);
    // Short limits: a half-second timeout and a single move, so the Timeout and MaxMoves cases end
    // quickly.
    MouseLimits limits = Limits(0.5);
    limits.maxMoves = 1;
    const MouseRunReport report = RunMouseHeadless(
        SetupFor(OpenMaze(3, 3), kCorner3),
        Program({MISBEHAVING_MOUSE, GetParam().mode, pidFile.string(), GetParam().escape}), limits);
    EXPECT_EQ(report.endedBy, GetParam().end) << Joined(report.log);
    // The descendant may write its pid late, so this is read only after the run and then polled.
    const pid_t pid = PidIn(pidFile);
    fs::remove(pidFile);
    ASSERT_GT(pid, 0) << "no pid written";
    EXPECT_TRUE(LeftNoTrace(pid)) << "descendant " << pid << " outlived the run";
    // A descendant that survived is killed so that it cannot outlast this test.
    if (!LeftNoTrace(pid)) ::kill(pid, SIGKILL);
    // No process this run started may be left unreaped, not even one re-parented to this process.
    EXPECT_EQ(ZombieChildren(), std::vector<pid_t>{}) << "left unreaped";
}

// mode chooses what the descendant does, and escape how it leaves the program's process group.
// Every case expects it gone after the run, whatever ended the run.
INSTANTIATE_TEST_SUITE_P(
    Table, MouseRunDescendant,
    ::testing::Values(
        OrphanCase{"ProgramExits", "grandchild-exits", "", MouseRunEnd::Exit},
        OrphanCase{"TimeLimit", "grandchild-stays", "", MouseRunEnd::Timeout},
        OrphanCase{"SetsidProgramExits", "grandchild-exits", "setsid", MouseRunEnd::Exit},
        OrphanCase{"SetsidTimeLimit", "grandchild-stays", "setsid", MouseRunEnd::Timeout},
        OrphanCase{"SetsidMoveLimit", "grandchild-moves", "setsid", MouseRunEnd::MaxMoves},
        OrphanCase{"DoubleForkProgramExits", "grandchild-exits", "double-fork", MouseRunEnd::Exit},
        OrphanCase{"DoubleForkTimeLimit", "grandchild-stays", "double-fork", MouseRunEnd::Timeout},
        OrphanCase{"DoubleForkMoveLimit", "grandchild-moves", "double-fork", MouseRunEnd::MaxMoves},
        // Ended by itself while the program ran: reaped, not left as a zombie.
        // The middle process, never waited for, ends before any look at the program's tree.
        OrphanCase{"DoubleForkUnwaitedProgramExits", "grandchild-exits", "double-fork-nowait",
                   MouseRunEnd::Exit},
        OrphanCase{"DoubleForkUnwaitedTimeLimit", "grandchild-stays", "double-fork-nowait",
                   MouseRunEnd::Timeout},
        OrphanCase{"DoubleForkEndsByItself", "grandchild-stays", "double-fork-ends",
                   MouseRunEnd::Timeout},
        OrphanCase{"SetpgidProgramExits", "grandchild-exits", "setpgid", MouseRunEnd::Exit},
        OrphanCase{"SetpgidTimeLimit", "grandchild-stays", "setpgid", MouseRunEnd::Timeout},
        OrphanCase{"SetpgidMoveLimit", "grandchild-moves", "setpgid", MouseRunEnd::MaxMoves}),
    [](const auto& info) { return std::string(info.param.name); });

// A child of this process that no run started: it must survive every run.
class UnrelatedChild {
public:
    // The child puts itself in a new session, out of this process's group, and waits for signals
    // forever. It never returns into the test code.
    UnrelatedChild() {
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setsid();
            for (;;) ::pause();
        }
    }
    // Kills and then reaps the child, so it leaves no zombie behind.
    ~UnrelatedChild() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    // Copying is deleted so that only one object kills and reaps the pid.
    UnrelatedChild(const UnrelatedChild&) = delete;
    UnrelatedChild& operator=(const UnrelatedChild&) = delete;
    // waitpid with WNOHANG returns 0 while the child still runs; a child that had ended would be
    // reaped here and reported as dead.
    bool Alive() const { return ::waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_ = -1;
};

TEST(MouseRun, EndsOnlyTheProcessesOfItsOwnProgram) {
    const UnrelatedChild unrelated;
    ASSERT_TRUE(unrelated.Alive());
    // A long run whose program has let a descendant escape, going on in another thread.
    const fs::path longFile = PidFile("long");
    MouseRunReport longReport;
    // The long run, with a three-second limit, goes on in another thread while the short run below
    // runs to its end.
    std::thread longRun([&] {
        longReport = RunMouseHeadless(
            SetupFor(OpenMaze(3, 3), kCorner3),
            Program({MISBEHAVING_MOUSE, "grandchild-stays", longFile.string(), "double-fork"}),
            Limits(3));
    });
    // Waits until the long run's descendant exists before the short run starts.
    const pid_t longPid = PidIn(longFile);
    // Meanwhile a short run whose descendant escapes the same way.
    const fs::path shortFile = PidFile("short");
    RunMouseHeadless(
        SetupFor(OpenMaze(3, 3), kCorner3),
        Program({MISBEHAVING_MOUSE, "grandchild-exits", shortFile.string(), "double-fork"}),
        Limits(3));
    const pid_t shortPid = PidIn(shortFile);
    EXPECT_TRUE(LeftNoTrace(shortPid));
    // Signal 0 only tests that the process still exists.
    EXPECT_EQ(::kill(longPid, 0), 0) << "the other run's descendant was ended";
    EXPECT_TRUE(unrelated.Alive());

    longRun.join();
    // Its descendant stays, so the long run ends by its time limit, and only then is the
    // descendant ended.
    EXPECT_EQ(longReport.endedBy, MouseRunEnd::Timeout);
    EXPECT_TRUE(LeftNoTrace(longPid));
    EXPECT_TRUE(unrelated.Alive());
    fs::remove(longFile);
    fs::remove(shortFile);
}

// The four centre cells of a 16 x 16 maze.
const std::array<int32_t, 4> kCentre16{CellIndex(7, 7), CellIndex(7, 8), CellIndex(8, 7),
                                       CellIndex(8, 8)};

TEST(MouseRun, AFloodFillMouseSearchesReturnsAndRunsFast) {
    const HeadlessRunSetup setup = SetupFor(scenarios::RandomPerfect(16, 16, 3), kCentre16);
    const MouseRunReport report = RunMouseHeadless(setup, Program({FLOODFILL_MOUSE}), Limits(20));
    ASSERT_EQ(report.endedBy, MouseRunEnd::Exit) << Joined(report.log) << Joined(report.errors);
    const MouseStats& stats = report.stats;
    EXPECT_TRUE(stats.GoalReached());
    EXPECT_EQ(stats.crashes, 0);
    // The fast run drives straight stretches in one command: it is the best run, no longer
    // than the search.
    EXPECT_GT(stats.totalHalfSteps, 2 * stats.bestHalfSteps);
    // The best run is driven in longer straight stretches, so it costs fewer effective quarters
    // than twice its half steps.
    EXPECT_LT(stats.bestEffectiveQuarters, 2 * stats.bestHalfSteps);
    // The search visits more cells than half the best run's length.
    EXPECT_GT(2 * stats.cellsVisited, stats.bestHalfSteps);
    EXPECT_EQ(report.log, std::vector<std::string>{"プログラムは終了コード 0 で終了しました"});

    MouseLimits stop = Limits(20);
    // With stopAtGoal the run stops when the mouse first enters the goal, so everything it drove
    // is the best run.
    stop.stopAtGoal = true;
    const MouseRunReport goal = RunMouseHeadless(setup, Program({FLOODFILL_MOUSE}), stop);
    EXPECT_EQ(goal.endedBy, MouseRunEnd::Goal);
    EXPECT_TRUE(goal.stats.GoalReached());
    EXPECT_EQ(goal.stats.bestHalfSteps, goal.stats.totalHalfSteps);
    EXPECT_EQ(goal.log.back(), "マウスがゴール区画に入りました: プログラムを止めました");

    MouseLimits few = Limits(20);
    few.maxMoves = 5;
    const MouseRunReport moves = RunMouseHeadless(setup, Program({FLOODFILL_MOUSE}), few);
    EXPECT_EQ(moves.endedBy, MouseRunEnd::MaxMoves);
    // The five moves allowed come to 10 half steps, and the goal is never reached.
    EXPECT_EQ(moves.stats.totalHalfSteps, 10);
    EXPECT_STREQ(moves.ResultName(), "never_reached_goal");
}

TEST(MouseBuild, RunsWithoutAShellInTheFolderAndStopsTheStartOnFailure) {
    MouseProgram program;
    // With no build command, the build counts as ok but nothing is run.
    EXPECT_TRUE(RunMouseBuild(program).ok);
    EXPECT_FALSE(RunMouseBuild(program).ran);

    program.folder = ::testing::TempDir();
    program.buildCommandLine = "pwd";
    const MouseBuildReport pwd = RunMouseBuild(program);
    EXPECT_TRUE(pwd.ok) << pwd.message;
    // Both paths are made canonical, because the temp folder may be reached through a link or
    // written with a trailing slash.
    EXPECT_EQ(fs::canonical(pwd.output.substr(0, pwd.output.find('\n'))),
              fs::canonical(program.folder));

    // sh is started explicitly here, and its standard output and error output are both collected,
    // in order, in output.
    program.buildCommandLine = "sh -c 'echo out; echo err >&2; exit 2'";
    const MouseBuildReport failed = RunMouseBuild(program);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.ran);
    EXPECT_EQ(failed.output, "out\nerr\n");
    EXPECT_EQ(failed.message, "ビルドは終了コード 2 で終了しました");

    // No shell: the ; is an argument of echo.
    program.buildCommandLine = "echo a; false";
    const MouseBuildReport literal = RunMouseBuild(program);
    EXPECT_TRUE(literal.ok);
    EXPECT_EQ(literal.output, "a; false\n");

    program.buildCommandLine = "sleep 30";
    // The second argument is the build's time limit in seconds.
    const MouseBuildReport slow = RunMouseBuild(program, 0.2);
    EXPECT_FALSE(slow.ok);
    EXPECT_EQ(slow.message, "ビルドが 0.2 秒を超えたので止めました");
}

}  // namespace
}  // namespace varnok
