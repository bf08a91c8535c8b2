// The benchmark: mazes x contestants on worker threads, its figures against varnok-run's own
// rows, failures that stay local, a cancel in the middle, and what the tables and charts read.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "program/BenchmarkBatch.h"
#include "program/BenchmarkResults.h"
#include "program/MouseCommandLine.h"
#include "program/MouseCsv.h"

namespace varnok {
namespace {

namespace fs = std::filesystem;

// Five small archive drawings: S the start, G the goal.
const std::vector<std::string> kDrawings = {
    "o---o---o---o\n"
    "|         G |\n"
    "o   o   o   o\n"
    "|           |\n"
    "o   o   o   o\n"
    "| S |       |\n"
    "o---o---o---o\n",

    "o---o---o---o---o\n"
    "|             G |\n"
    "o---o---o---o   o\n"
    "|               |\n"
    "o   o---o---o---o\n"
    "|               |\n"
    "o---o---o---o   o\n"
    "| S             |\n"
    "o---o---o---o---o\n",

    "o---o---o---o---o\n"
    "|   |         G |\n"
    "o   o   o---o   o\n"
    "|   |   |       |\n"
    "o   o   o   o---o\n"
    "|       |       |\n"
    "o   o---o---o   o\n"
    "| S             |\n"
    "o---o---o---o---o\n",

    "o---o---o---o---o---o\n"
    "|                 G |\n"
    "o   o---o---o---o   o\n"
    "|   |           |   |\n"
    "o   o   o---o   o   o\n"
    "|       |   |       |\n"
    "o---o   o   o---o   o\n"
    "|           |       |\n"
    "o   o---o---o   o---o\n"
    "| S                 |\n"
    "o---o---o---o---o---o\n",

    // The goal is walled in: no route.
    "o---o---o---o\n"
    "|       | G |\n"
    "o   o   o---o\n"
    "|           |\n"
    "o   o   o   o\n"
    "| S         |\n"
    "o---o---o---o\n",
};

// Wraps text in single quotes for a POSIX shell, writing each quote as '\'' (close, escaped quote,
// reopen), so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class Benchmark : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The process id and the test name keep parallel test processes and different tests out of
        // each other's folders.
        dir_ = fs::path(::testing::TempDir()) /
               ("varnok-benchmark-" + std::to_string(getpid()) + "-" + name);
        fs::create_directories(dir_);
        // paths_ keeps the drawings in order, so maze index i is kDrawings[i]; the last one, with
        // the walled-in goal, has index 4.
        for (size_t i = 0; i < kDrawings.size(); ++i) {
            const std::string path = (dir_ / ("maze" + std::to_string(i) + ".txt")).string();
            std::ofstream(path) << kDrawings[i];
            paths_.push_back(path);
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<BenchmarkMaze> Mazes() const {
        std::vector<BenchmarkMaze> mazes;
        for (const std::string& path : paths_) mazes.push_back({path, std::nullopt});
        return mazes;
    }

    // varnok-run's standard output, one entry per line.
    std::vector<std::string> VarnokRun(const std::vector<std::string>& args) const {
        std::string command = Quoted(VARNOK_RUN_PATH);
        for (const std::string& arg : args) command += " " + Quoted(arg);
        // Standard error is discarded, so only the CSV lines that the test compares are read.
        command += " 2>/dev/null";
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        // If popen fails, the returned list is empty, and the callers' size assertions then fail.
        if (pipe == nullptr) return {};
        char buffer[4096];
        for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, got);
        pclose(pipe);
        std::vector<std::string> lines;
        std::istringstream stream(out);
        // getline drops each '\n', so lines compare equal to rows without a line end.
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

    fs::path dir_;
    std::vector<std::string> paths_;
};

MouseProgram Program(const std::string& name, std::vector<std::string> argv) {
    MouseProgram program;
    program.name = name;
    // JoinCommandLine turns the argument vector into the single command-line string that
    // MouseProgram holds.
    program.commandLine = JoinCommandLine(argv);
    return program;
}

BenchmarkOptions TwoThreads() {
    BenchmarkOptions options;
    // Two worker threads, so runs overlap, and a 30-second limit for each run.
    options.threads = 2;
    options.limits.timeoutSeconds = 30;
    return options;
}

TEST_F(Benchmark, RowsAreVarnokRunsRowsForEveryMazeAndContestant) {
    const MouseProgram mouse = Program("flood", {FLOODFILL_MOUSE});
    const std::vector<BenchmarkContestant> contestants = {
        BenchmarkContestant::BuiltIn("2/1", {2, 1}),
        BenchmarkContestant::BuiltIn("0/-1", {0, -1}),
        BenchmarkContestant::Program(mouse),
    };
    const std::vector<BenchmarkRun> runs = RunBenchmark(Mazes(), contestants, TwoThreads());
    // Five mazes × three contestants gives 15 runs.
    ASSERT_EQ(runs.size(), paths_.size() * contestants.size());

    // varnok-run prints, per maze, the 28 built-in rows in comparison order, then the mouse's.
    std::vector<std::string> args = {"--csv", "--all", "--mouse", mouse.commandLine};
    args.insert(args.end(), paths_.begin(), paths_.end());
    const std::vector<std::string> lines = VarnokRun(args);
    ASSERT_EQ(lines.size(), 1 + paths_.size() * (kComparisonRuns + 1));
    EXPECT_EQ(lines[0], MixedCsvHeader());
    // varnok-run prints a block of kComparisonRuns + 1 lines per maze after one header line. A
    // built-in takes the index k of its algorithm and strategy in kComparisonOrder; a program
    // keeps the last index, kComparisonRuns. Maze 2 with k = 3, for example, is lines[1 + 2 ×
    // (kComparisonRuns + 1) + 3].
    const auto lineOf = [&](size_t maze, const BenchmarkContestant& contestant) {
        size_t within = kComparisonRuns;
        for (size_t k = 0; contestant.builtIn && k < kComparisonOrder.size(); ++k) {
            if (kComparisonOrder[k].algorithm == contestant.builtIn->algorithm &&
                kComparisonOrder[k].strategy == contestant.builtIn->strategy) {
                within = k;
            }
        }
        return lines[1 + maze * (kComparisonRuns + 1) + within];
    };

    BenchmarkResults results(paths_, {"2/1", "0/-1", "flood"});
    for (const BenchmarkRun& run : runs) {
        // Each row must match varnok-run's row for the same maze and contestant, whichever worker
        // thread produced it.
        EXPECT_EQ(run.row, lineOf(run.maze, contestants[run.contestant]))
            << paths_[run.maze] << " " << contestants[run.contestant].name;
        EXPECT_EQ(run.problem, "");
        results.Add(run);
    }
    // Exported, the table is varnok-run's output for these rows.
    std::string expected = lines[0] + '\n';
    // The expected CSV lists the rows maze by maze and, within a maze, in contestant order.
    for (size_t maze = 0; maze < paths_.size(); ++maze) {
        for (const BenchmarkContestant& contestant : contestants) {
            expected += lineOf(maze, contestant) + '\n';
        }
    }
    EXPECT_EQ(results.Csv(), expected);
    // The walled-in goal is the one maze the built-in mouse does not solve.
    for (size_t c = 0; c < contestants.size(); ++c) {
        if (contestants[c].builtIn) {
            // Only the built-ins are checked for solves: four of the five mazes, since maze 4 has
            // no route.
            EXPECT_EQ(results.Summary(c).solved, paths_.size() - 1) << contestants[c].name;
        }
        EXPECT_EQ(results.Summary(c).runs, paths_.size()) << contestants[c].name;
        EXPECT_EQ(results.Summary(c).failures, 0u) << contestants[c].name;
    }
}

TEST_F(Benchmark, AFailingProgramOrAnUnreadableMazeStopsOnlyItsOwnRuns) {
    const std::string broken = (dir_ / "broken.txt").string();
    std::ofstream(broken) << "this is no maze\n";
    std::vector<BenchmarkMaze> mazes = Mazes();
    // The broken file becomes maze 2, so the drawings after it move up one index; the result is 6
    // mazes × 2 contestants = 12 runs.
    mazes.insert(mazes.begin() + 2, {broken, std::nullopt});
    const std::vector<BenchmarkContestant> contestants = {
        BenchmarkContestant::Program(Program("crash", {MISBEHAVING_MOUSE, "abort"})),
        BenchmarkContestant::BuiltIn("2/1", {2, 1}),
    };
    const std::vector<BenchmarkRun> runs = RunBenchmark(mazes, contestants, TwoThreads());
    ASSERT_EQ(runs.size(), mazes.size() * contestants.size());
    std::vector<std::string> names;
    for (const BenchmarkMaze& maze : mazes) names.push_back(maze.name);
    BenchmarkResults results(names, {"crash", "2/1"});
    for (const BenchmarkRun& run : runs) results.Add(run);

    for (const BenchmarkRun& run : runs) {
        // An unreadable maze gives no row at all, and its problem names the file.
        if (run.maze == 2) {
            EXPECT_EQ(run.row, "");
            EXPECT_NE(run.problem.find("broken.txt"), std::string::npos) << run.problem;
        } else if (run.contestant == 0) {
            EXPECT_NE(run.row.find(",program_failed,"), std::string::npos) << run.row;
            EXPECT_NE(run.problem, "");
        }
    }
    const BenchmarkSummary crash = results.Summary(0);
    EXPECT_EQ(crash.runs, mazes.size());
    // Every one of the crashing program's six runs counts as a failure, including the one on the
    // unreadable maze.
    EXPECT_EQ(crash.failures, mazes.size());
    EXPECT_EQ(crash.solved, 0u);
    const BenchmarkSummary builtIn = results.Summary(1);
    EXPECT_EQ(builtIn.failures, 1u);  // the unreadable maze
    // The built-in still solves the four drawings that have a route, despite the failures beside
    // it.
    EXPECT_EQ(builtIn.solved, paths_.size() - 1);
}

TEST_F(Benchmark, ACancelInTheMiddleKeepsOnlyWholeRunsAndFiguresAgreeWithThem) {
    // Many mazes, so that the cancel comes while most are still to run.
    std::vector<BenchmarkMaze> mazes;
    // 8 copies of 5 mazes × 3 contestants gives 120 runs.
    for (int copy = 0; copy < 8; ++copy) {
        for (const BenchmarkMaze& maze : Mazes()) mazes.push_back(maze);
    }
    const std::vector<BenchmarkContestant> contestants = {
        BenchmarkContestant::BuiltIn("2/1", {2, 1}),
        BenchmarkContestant::Program(Program("flood", {FLOODFILL_MOUSE})),
        BenchmarkContestant::BuiltIn("3/5", {3, 5}),
    };
    std::atomic<int> seen{0};
    const std::vector<BenchmarkRun> runs = RunBenchmark(
        mazes, contestants, TwoThreads(), [&](const BenchmarkRun&) { return ++seen < 7; });
    EXPECT_GE(runs.size(), 7u);
    // At least the seven reported runs are kept, but fewer than all 120.
    EXPECT_LT(runs.size(), mazes.size() * contestants.size());

    std::vector<std::string> names;
    for (const BenchmarkMaze& maze : mazes) names.push_back(maze.name);
    BenchmarkResults results(names, {"2/1", "flood", "3/5"});
    std::set<std::pair<size_t, size_t>> pairs;
    for (const BenchmarkRun& run : runs) {
        // Each maze and contestant pair may be reported only once.
        EXPECT_TRUE(pairs.insert({run.maze, run.contestant}).second) << "reported twice";
        EXPECT_NE(run.row, "") << "a cut-short run was reported";
        // A run ended by the cancel must not appear, neither as an empty row nor as a row ended by
        // stopped.
        EXPECT_EQ(run.row.find(",stopped,"), std::string::npos) << run.row;
        results.Add(run);
    }
    size_t summed = 0;
    for (size_t c = 0; c < contestants.size(); ++c) summed += results.Summary(c).runs;
    EXPECT_EQ(summed, runs.size());
    // The CSV holds exactly the runs held, under the header.
    const std::string csv = results.Csv();
    // One header line plus one '\n'-ended line per run; this only holds if no row contains a line
    // break.
    EXPECT_EQ(static_cast<size_t>(std::count(csv.begin(), csv.end(), '\n')), runs.size() + 1);
}

// A row under the mixed header with only the named columns filled.
std::string Row(const std::map<std::string, std::string>& values) {
    // Splits the header at its commas, then fills the named columns and leaves the others empty,
    // e.g. for a header a,b,c and {b: 1} the row is ,1,.
    std::vector<std::string> names;
    std::stringstream header(MixedCsvHeader());
    for (std::string name; std::getline(header, name, ',');) names.push_back(name);
    std::string row;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i != 0) row += ',';
        if (const auto found = values.find(names[i]); found != values.end()) row += found->second;
    }
    return row;
}

TEST(BenchmarkFigures, AreReadByColumnNameAndSayWhatSolvedAndFailedMean) {
    const BenchmarkColumns columns(MixedCsvHeader());
    // The file value holds a comma inside quotes, so Figures must split the row as CSV, or every
    // later column would shift by one.
    const BenchmarkFigures finished = columns.Figures(Row({{"file", "\"a,b.txt\""},
                                                           {"result", "finished"},
                                                           {"search_steps", "41"},
                                                           {"search_s", "12.5"},
                                                           {"fast_run_s", "3.1"},
                                                           {"fast_run_diag_s", "2.9"},
                                                           {"contest_s", "15.4"}}));
    EXPECT_TRUE(finished.solved);
    EXPECT_FALSE(finished.failed);
    EXPECT_EQ(finished.searchSteps, 41.0);
    EXPECT_EQ(finished.searchSeconds, 12.5);
    EXPECT_EQ(finished.fastRunSeconds, 2.9);  // the diagonal run, as the contest time counts it
    EXPECT_EQ(finished.contestSeconds, 15.4);

    const BenchmarkFigures orthogonalOnly =
        columns.Figures(Row({{"result", "goal_reached"}, {"fast_run_s", "4"}}));
    EXPECT_TRUE(orthogonalOnly.solved);
    EXPECT_EQ(orthogonalOnly.fastRunSeconds, 4.0);
    EXPECT_EQ(orthogonalOnly.contestSeconds, std::nullopt);

    const BenchmarkFigures crashed =
        columns.Figures(Row({{"result", "never_reached_goal"}, {"ended_by", "program_failed"}}));
    EXPECT_FALSE(crashed.solved);
    EXPECT_TRUE(crashed.failed);
    const BenchmarkFigures noRoute = columns.Figures(Row({{"result", "no_route"}}));
    EXPECT_FALSE(noRoute.solved);
    EXPECT_FALSE(noRoute.failed);
    EXPECT_TRUE(columns.Figures("").failed);
}

TEST(BenchmarkFigures, CsvLinesSplitAsRfc4180QuotesThem) {
    // Commas inside quotes stay in the field, "" inside quotes becomes one quote, and the two
    // trailing commas give two empty fields, five in all.
    EXPECT_EQ(SplitCsvLine("a,\"b,c\",\"say \"\"hi\"\"\",,"),
              (std::vector<std::string>{"a", "b,c", "say \"hi\"", "", ""}));
}

struct BoxCase {
    const char* name;
    std::vector<double> values;
    BoxFigures box;
};

void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.name;
}

class BoxOfValues : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxOfValues, GivesExtremesMedianAndQuartiles) {
    const auto box = BoxOf(GetParam().values);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->least, GetParam().box.least);
    EXPECT_EQ(box->lowerQuartile, GetParam().box.lowerQuartile);
    EXPECT_EQ(box->median, GetParam().box.median);
    EXPECT_EQ(box->upperQuartile, GetParam().box.upperQuartile);
    EXPECT_EQ(box->greatest, GetParam().box.greatest);
}

INSTANTIATE_TEST_SUITE_P(
    Benchmark, BoxOfValues,
    ::testing::Values(BoxCase{"One", {7}, {7, 7, 7, 7, 7}}, BoxCase{"Two", {4, 2}, {2, 2, 3, 4, 4}},
                      BoxCase{"OddCountUnsorted", {9, 1, 5, 3, 7}, {1, 2, 5, 8, 9}},
                      BoxCase{"EvenCount", {1, 2, 3, 4, 5, 6}, {1, 2, 3.5, 5, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BenchmarkResults, HeadToHeadListsOneSidedSolvesAndLargestContestGapsFirst) {
    BenchmarkResults results({"m0", "m1", "m2", "m3", "m4"}, {"A", "B"});
    const auto add = [&](size_t maze, size_t contestant, const char* result, const char* contest) {
        results.Add({maze, contestant, Row({{"result", result}, {"contest_s", contest}}), {}});
    };
    add(0, 0, "finished", "10");
    add(0, 1, "finished", "11");
    add(1, 0, "finished", "20");
    add(1, 1, "no_route", "");
    add(2, 0, "cycle", "30");
    add(2, 1, "finished", "24");
    add(3, 0, "finished", "9");  // B has not run m3: it counts for nothing
    add(4, 0, "no_route", "");
    add(4, 1, "no_route", "");
    // Only mazes both contestants ran count, so m3 is left out. A alone solves m1 and B alone
    // solves m2, because a cycle is not a solve.
    const HeadToHead duel = results.Compare(0, 1);
    EXPECT_EQ(duel.onlyFirstSolves, std::vector<size_t>{1});
    EXPECT_EQ(duel.onlySecondSolves, std::vector<size_t>{2});
    // Gaps are taken where both have a contest time: m2 (30 vs 24, a gap of 6) before m0 (10 vs
    // 11, a gap of 1). m1 has no time for B.
    ASSERT_EQ(duel.contestDifferences.size(), 2u);
    EXPECT_EQ(duel.contestDifferences[0].maze, 2u);
    EXPECT_EQ(duel.contestDifferences[1].maze, 0u);
    // m0 (faster) and m1 (only A solves) won, m2 (a time, but not solved) lost, m4 tied.
    EXPECT_EQ(duel.wins, 2u);
    EXPECT_EQ(duel.losses, 1u);
    EXPECT_EQ(duel.ties, 1u);
    EXPECT_EQ(results.Summary(0).runs, 5u);
    // A's finished runs are m0, m1 and m3; m2 ended in a cycle.
    EXPECT_EQ(results.Summary(0).solved, 3u);
    // Over A's solved runs only: the cycle's 30 s is no contest time of a solved maze.
    EXPECT_EQ(results.Summary(0).meanContestSeconds, (10.0 + 20 + 9) / 3);
}

// The wall follower solves only the easiest maze, and fast: its own mean beats everyone's, yet
// it must rank last. Contestants of one solved share are compared over the mazes all of them
// solved: A and B over all four, not over the one maze the wall follower solved too.
TEST(BenchmarkResults, RanksBySolvedShareThenByTheMazesTheirPeersSolved) {
    BenchmarkResults results({"easy", "m1", "m2", "m3"}, {"wall", "A", "B", "C"});
    const auto add = [&](size_t contestant, std::vector<const char*> contest) {
        for (size_t maze = 0; maze < contest.size(); ++maze) {
            // An empty time string marks a maze as unsolved: its row gets no_route and an empty
            // contest_s.
            const bool solved = contest[maze][0] != '\0';
            results.Add({maze, contestant,
                         Row({{"result", solved ? "finished" : "no_route"},
                              {"contest_s", contest[maze]}}),
                         {}});
        }
    };
    add(0, {"5", "", "", ""});
    add(1, {"9", "30", "40", "50"});
    add(2, {"8", "25", "45", "70"});
    add(3, {"8", "25", "45", ""});
    const BenchmarkStandings standings = results.Standings();
    ASSERT_EQ(standings.rows.size(), 4u);
    const BenchmarkSummary& wall = standings.rows[0];
    // rows stays in contestant order, so rows[0] is the wall follower. Its share is 1 of 4; as the
    // only contestant with that share, it is compared over its one solved maze.
    EXPECT_EQ(wall.SolvedShare(), 0.25);
    EXPECT_EQ(wall.meanContestSeconds, 5.0);
    EXPECT_EQ(wall.commonContestSeconds, 5.0);
    EXPECT_EQ(wall.commonMazes, 1u);
    EXPECT_EQ(wall.rank, 4u);
    // A and B solve all: A is faster over the four, though slower on the easy maze.
    EXPECT_EQ(standings.rows[1].commonMazes, 4u);
    // A averages 129 / 4 = 32.25 and B averages 148 / 4 = 37 over the four mazes both solve, so A
    // ranks ahead of B.
    EXPECT_EQ(standings.rows[1].commonContestSeconds, (9.0 + 30 + 40 + 50) / 4);
    EXPECT_EQ(standings.rows[2].commonContestSeconds, (8.0 + 25 + 45 + 70) / 4);
    EXPECT_EQ(standings.rows[1].rank, 1u);
    EXPECT_EQ(standings.rows[2].rank, 2u);
    EXPECT_EQ(standings.rows[3].rank, 3u);
    // C solves three of four, a share below A and B, so it ranks third whatever its times, over
    // the three mazes it solved.
    EXPECT_EQ(standings.rows[3].commonMazes, 3u);

    // Equal in both keys: the same rank.
    BenchmarkResults twins({"m"}, {"X", "Y"});
    twins.Add({0, 0, Row({{"result", "finished"}, {"contest_s", "7"}}), {}});
    twins.Add({0, 1, Row({{"result", "finished"}, {"contest_s", "7"}}), {}});
    // Both solve their only maze in 7 s, so neither key separates them, and both take rank 1.
    EXPECT_EQ(twins.Standings().rows[0].rank, 1u);
    EXPECT_EQ(twins.Standings().rows[1].rank, 1u);
}

}  // namespace
}  // namespace varnok
