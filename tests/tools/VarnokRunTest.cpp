// The command-line runner, run as a program on maze files written here.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/RandomMaze.h"
#include "files/MazeFile.h"
#include "tests/run/HeadlessSetup.h"
#include "tests/run/ShuttlingMaze.h"
#include "testsupport/Scenarios.h"
#include "testsupport/SpecialFiles.h"

namespace varnok {
namespace {

namespace fs = std::filesystem;

struct ToolResult {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<std::string> lines;
};

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class VarnokRun : public ::testing::Test {
protected:
    void SetUp() override {
        // Unique per process and test: other builds may run these tests at the same time.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = fs::path(::testing::TempDir()) /
               ("varnok-run-" + std::to_string(getpid()) + "-" + name);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A binary maze file in wall-byte order.
    std::string WriteMaze(const std::string& name, const scenarios::TrueMaze& maze) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(maze.walls.data()), maze.walls.size());
        return path;
    }

    ToolResult Run(const std::vector<std::string>& args) {
        const std::string errPath = (dir_ / "stderr.txt").string();
        std::string command = Quoted(VARNOK_RUN_PATH);
        for (const auto& arg : args) command += " " + Quoted(arg);
        command += " 2>" + Quoted(errPath);
        ToolResult result;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return result;
        char buffer[4096];
        size_t got = 0;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, got);
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream err(errPath);
        result.err.assign(std::istreambuf_iterator<char>(err), {});
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) result.lines.push_back(line);
        return result;
    }

    fs::path dir_;
};

const std::vector<std::string> kThreeByThree = {"--size", "3x3", "--goal", "2,2"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST_F(VarnokRun, JsonLinesCarryExactlyTheDocumentedKeys) {
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    const ToolResult all = Run(With(kThreeByThree, {"--all", "--json", maze}));
    EXPECT_EQ(all.status, 0) << all.err;
    ASSERT_EQ(all.lines.size(), 28u);
    EXPECT_EQ(all.lines[0], "{\"file\":\"" + maze +
                                "\",\"algorithm\":0,\"strategy\":-1,\"result\":\"finished\","
                                "\"search_steps\":4,\"route_steps\":4,\"route_turns\":1,"
                                "\"plans\":2,\"proven\":true,\"fast_run_s\":0.742,"
                                "\"fast_run_diag_s\":0.742,\"search_s\":0.973,"
                                "\"contest_s\":1.715,"
                                 "\"fast_run_turns\":{\"small90\":0,\"large90\":1,\"180\":0,\"45in\":0,\"45out\":0,\"135in\":0,\"135out\":0,\"v90\":0}}");
    // By hand, classic mouse: the search drives 3 cells straight and one with a quarter circle
    // of 90 mm at 0.7 m/s. The fast run: 270 mm from rest to 0.7 m/s (a triangle peaking at
    // sqrt(2.405) m/s, 0.300 s), the quarter circle (0.202 s), 270 mm to rest (0.300 s).
    EXPECT_EQ(all.lines[27], "{\"file\":\"" + maze +
                                 "\",\"algorithm\":3,\"strategy\":5,\"result\":\"finished\","
                                 "\"search_steps\":4,\"route_steps\":4,\"route_turns\":1,"
                                 "\"plans\":3,\"proven\":true,\"fast_run_s\":0.742,"
                                 "\"fast_run_diag_s\":0.742,\"search_s\":0.973,"
                                 "\"contest_s\":1.715,"
                                 "\"fast_run_turns\":{\"small90\":0,\"large90\":1,\"180\":0,\"45in\":0,\"45out\":0,\"135in\":0,\"135out\":0,\"v90\":0}}");

    const ToolResult stepMap = Run(With(kThreeByThree, {"--json", "--stepmap", maze}));
    ASSERT_EQ(stepMap.lines.size(), 1u);
    const std::string& line = stepMap.lines[0];
    const size_t at = line.find(",\"step_map\":[0,1,2,");
    ASSERT_NE(at, std::string::npos) << line;
    EXPECT_EQ(std::count(line.begin() + static_cast<long>(at), line.end(), ','), 1024);
    EXPECT_TRUE(line.ends_with(",4095]}"));
}

std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::string CellLine(int run, int step, int x, int y, const char* heading, const char* walls,
                     int leg) {
    return R"({"kind": "cell", "run": )" + std::to_string(run) + R"(, "step": )" +
           std::to_string(step) + R"(, "x": )" + std::to_string(x) + R"(, "y": )" +
           std::to_string(y) + R"(, "heading": ")" + heading + R"(", "walls": )" + walls +
           R"(, "leg": )" + std::to_string(leg) + "}";
}

const char* const kWestOnly = R"({"N": false, "E": false, "S": false, "W": true})";
const char* const kNorthWest = R"({"N": true, "E": false, "S": false, "W": true})";
const char* const kNorthOnly = R"({"N": true, "E": false, "S": false, "W": false})";
const char* const kNorthEast = R"({"N": true, "E": true, "S": false, "W": false})";

TEST_F(VarnokRun, TraceGivesEachLegThenItsCellsWithTheSensedWalls) {
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    const std::string trace = (dir_ / "trace.jsonl").string();
    const ToolResult result = Run(With(kThreeByThree, {"--json", "--trace", trace, maze, maze}));
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.lines.size(), 2u);

    std::vector<std::string> expected;
    for (int run = 0; run < 2; ++run) {
        expected.push_back(R"({"kind": "leg", "run": )" + std::to_string(run) +
                           R"(, "leg": 0, "route": "82 02 82"})");
        expected.push_back(CellLine(run, 1, 0, 1, "N", kWestOnly, 0));
        expected.push_back(CellLine(run, 2, 0, 2, "N", kNorthWest, 0));
        expected.push_back(CellLine(run, 3, 1, 2, "E", kNorthOnly, 0));
        expected.push_back(CellLine(run, 4, 2, 2, "E", kNorthEast, 0));
    }
    EXPECT_EQ(FileLines(trace), expected);
}

// Algorithm 1 replans after every cell: its legs and cells interleave, and a leg may begin
// with a turn.
TEST_F(VarnokRun, TraceInterleavesLegsAndCells) {
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    const std::string trace = (dir_ / "trace.jsonl").string();
    const ToolResult result =
        Run(With(kThreeByThree, {"--algorithm", "1", "--trace", trace, maze}));
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> expected{
        R"({"kind": "leg", "run": 0, "leg": 0, "route": "81"})",
        CellLine(0, 1, 0, 1, "N", kWestOnly, 0),
        R"({"kind": "leg", "run": 0, "leg": 1, "route": "81"})",
        CellLine(0, 2, 0, 2, "N", kNorthWest, 1),
        R"({"kind": "leg", "run": 0, "leg": 2, "route": "42 81"})",
        CellLine(0, 3, 1, 2, "E", kNorthOnly, 2),
        R"({"kind": "leg", "run": 0, "leg": 3, "route": "81"})",
        CellLine(0, 4, 2, 2, "E", kNorthEast, 3),
    };
    EXPECT_EQ(FileLines(trace), expected);
}

TEST_F(VarnokRun, UnwritableTraceIsReportedAfterTheResults) {
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    const std::string trace = (dir_ / "missing-folder" / "trace.jsonl").string();
    const ToolResult result = Run(With(kThreeByThree, {"--trace", trace, maze}));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.lines.size(), 1u);
    EXPECT_NE(result.err.find("varnok-run: " + trace + ": "), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(trace));
}

// A trace never replaces what is not a regular file: a named pipe is written in place, a device
// is refused (nodes made here: a broken save must never replace a real /dev node), a failed
// write in place is reported.
TEST_F(VarnokRun, TraceWritesAPipeInPlaceAndRefusesADevice) {
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    const std::string pipe = (dir_ / "trace.pipe").string();
    ASSERT_TRUE(testing::MakeFifo(pipe));
    // The reader is there first (the small trace fits in the pipe's buffer).
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const ToolResult toPipe = Run(With(kThreeByThree, {"--trace", pipe, maze}));
    std::string piped(65536, '\0');
    const ssize_t got = ::read(reader, piped.data(), piped.size());
    ::close(reader);
    piped.resize(got > 0 ? size_t(got) : 0);
    EXPECT_EQ(toPipe.status, 0) << toPipe.err;
    EXPECT_NE(piped.find(R"({"kind": "leg", "run": 0)"), std::string::npos) << piped;
    EXPECT_TRUE(fs::is_fifo(pipe));

    const ToolResult stdoutFull = Run({"--trace", "/proc/version", maze});
    EXPECT_EQ(stdoutFull.status, 1);
    EXPECT_NE(stdoutFull.err.find("/proc"), std::string::npos) << stdoutFull.err;
    EXPECT_EQ(stdoutFull.err.find("見つかりません"), std::string::npos) << stdoutFull.err;

    if (::geteuid() != 0) GTEST_SKIP() << "only root makes device nodes";
    const std::string full = (dir_ / "full").string();
    ASSERT_TRUE(testing::MakeCharDevice(full, 1, 7));
    const ToolResult toDevice = Run(With(kThreeByThree, {"--random", "1", "--trace", full}));
    EXPECT_EQ(toDevice.status, 1);
    EXPECT_NE(toDevice.err.find("varnok-run: " + full + ": デバイス"), std::string::npos)
        << toDevice.err;
    EXPECT_EQ(fs::status(full).type(), fs::file_type::character);
}

TEST_F(VarnokRun, AFailedTraceWriteToStandardOutputIsReported) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    const std::string err = (dir_ / "err.txt").string();
    // The shell opens /dev/full for writing; nothing renames over it.
    const std::string command = Quoted(VARNOK_RUN_PATH) + " --size 3x3 --goal 2,2 --trace " +
                                "/dev/stdout " + Quoted(maze) + " >/dev/full 2>" + Quoted(err);
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    std::ifstream in(err);
    const std::string said(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(said.find("varnok-run: /dev/stdout: "), std::string::npos) << said;
    EXPECT_EQ(fs::status("/dev/full").type(), fs::file_type::character);
}

// A named pipe as a maze would block the open until someone writes; a link to /dev/zero would
// read without end: both are refused unopened, and the other mazes still run.
TEST_F(VarnokRun, MazesThatAreNotRegularFilesAreRefusedUnopened) {
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    const std::string pipe = (dir_ / "pipe.maz").string();
    ASSERT_TRUE(testing::MakeFifo(pipe));
    const std::string zeros = (dir_ / "zeros.maz").string();
    fs::create_symlink("/dev/zero", zeros);
    ToolResult result;
    ASSERT_TRUE(testing::EndsWithin(
        std::chrono::seconds(30),
        [&] { result = Run(With(kThreeByThree, {pipe, zeros, maze})); }, pipe))
        << "varnok-run waited on the pipe";
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.lines.size(), 1u) << result.out;
    EXPECT_NE(result.err.find("「" + pipe + "」を開けません: 名前付きパイプ"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("「" + zeros + "」を開けません: デバイス"), std::string::npos)
        << result.err;
}

TEST_F(VarnokRun, TextLinesGiveTheFinalMessageOnOneLine) {
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    const ToolResult result = Run(With(kThreeByThree, {maze}));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, maze + "\t2\t1\t探索終了\t探索歩数 4歩 最短経路 4歩1折\n");
}

// --lang en changes the message texts only: the final message, the file errors; keys, names and
// figures are the same.
TEST_F(VarnokRun, EnglishGivesTheMessagesInEnglishAndNothingElseChanges) {
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    const ToolResult english = Run(With(kThreeByThree, {"--lang", "en", maze}));
    EXPECT_EQ(english.status, 0);
    EXPECT_EQ(english.out,
              maze + "\t2\t1\tSearch Finished\tSearch steps: 4 Shortest route: steps 4, turns 1\n");

    const std::string missing = (dir_ / "missing.maz").string();
    const ToolResult error = Run(With(kThreeByThree, {"--lang", "en", missing}));
    EXPECT_EQ(error.status, 1);
    EXPECT_NE(error.err.find("Cannot open file “" + missing + "”: no such file or folder."),
              std::string::npos)
        << error.err;

    EXPECT_EQ(Run(With(kThreeByThree, {"--lang", "en", "--json", maze})).out,
              Run(With(kThreeByThree, {"--lang", "ja", "--json", maze})).out);
}

TEST_F(VarnokRun, TextMazeFilesRunAlike) {
    const auto open = scenarios::OpenMaze(3, 3);
    const std::string text = (dir_ / "open-text.maz").string();
    ASSERT_FALSE(WriteMazeFile(text, open.walls, 2).has_value());
    const ToolResult result = Run(With(kThreeByThree, {text}));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, text + "\t2\t1\t探索終了\t探索歩数 4歩 最短経路 4歩1折\n");
}

TEST_F(VarnokRun, ArchiveDrawingsRunAlike) {
    const std::string drawing = (dir_ / "open.txt").string();
    std::ofstream(drawing) << "o---o---o---o\n|           |\no   o   o   o\n|           |\n"
                              "o   o   o   o\n|   |       |\no---o---o---o\n";
    const ToolResult result = Run(With(kThreeByThree, {drawing}));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, drawing + "\t2\t1\t探索終了\t探索歩数 4歩 最短経路 4歩1折\n");
}

TEST_F(VarnokRun, ArchiveDrawingsBringTheirOwnSizeAndGoals) {
    const std::string drawing = (dir_ / "marked.txt").string();
    std::ofstream(drawing) << "o---o---o---o\n|         G |\no   o   o   o\n|           |\n"
                              "o   o   o   o\n| S |       |\no---o---o---o\n";
    const ToolResult own = Run({drawing});
    EXPECT_EQ(own.status, 0) << own.err;
    EXPECT_EQ(own.out, drawing + "\t2\t1\t探索終了\t探索歩数 4歩 最短経路 4歩1折\n");

    // What the command line gives wins: here a goal the mouse reaches in two cells.
    const ToolResult given = Run({"--goal", "0,2", drawing});
    EXPECT_EQ(given.out, drawing + "\t2\t1\t探索終了\t探索歩数 2歩 最短経路 2歩0折\n");

    // A goal given outside the drawing's own size is refused for that file only.
    const std::string small = (dir_ / "small.txt").string();
    std::ofstream(small) << "o---o---o\n|       |\no   o   o\n|   |   |\no---o---o\n";
    const ToolResult outside = Run({"--goal", "2,2", small, drawing});
    EXPECT_EQ(outside.status, 1);
    EXPECT_NE(outside.err.find("goal 2,2 lies outside its 2x2 maze"), std::string::npos)
        << outside.err;
    ASSERT_EQ(outside.lines.size(), 1u);
    EXPECT_TRUE(outside.lines[0].starts_with(drawing + "\t"));
}

// An open width x height drawing without goal marks, the start cell walled East.
std::string OpenDrawing(int width, int height) {
    std::string walls = "o";
    std::string posts = "o";
    std::string open = "|";
    for (int x = 0; x < width; ++x) {
        walls += "---o";
        posts += "   o";
        open += x + 1 < width ? "    " : "   |";
    }
    std::string drawing = walls + "\n";
    for (int y = height - 1; y >= 0; --y) {
        drawing += (y == 0 ? "|   |" + open.substr(5) : open) + "\n";
        drawing += (y == 0 ? walls : posts) + "\n";
    }
    return drawing;
}

TEST_F(VarnokRun, DrawingsWithoutGoalMarksGetTheGoalsTheApplicationChooses) {
    // The default goal 16,16 lies outside a 2 x 2 drawing: its centre (1,1) stands in.
    const std::string small = (dir_ / "small.txt").string();
    std::ofstream(small) << OpenDrawing(2, 2);
    const ToolResult centre = Run({small});
    EXPECT_EQ(centre.status, 0) << centre.err;
    EXPECT_EQ(centre.out, Run({"--goal", "1,1", small}).out);
    EXPECT_EQ(centre.out, small + "\t2\t1\t探索終了\t探索歩数 2歩 最短経路 2歩1折\n");

    // Inside a 17 x 17 drawing the default goal stays; its centre would be (8,8).
    const std::string large = (dir_ / "large.txt").string();
    std::ofstream(large) << OpenDrawing(17, 17);
    const ToolResult kept = Run({large});
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.out, Run({"--goal", "16,16", large}).out);
    EXPECT_NE(kept.out, Run({"--goal", "8,8", large}).out);
}

TEST_F(VarnokRun, CsvGivesTheComparisonWithAFileColumn) {
    const std::string maze = WriteMaze("a,b.maz", scenarios::OpenMaze(3, 3));
    const ToolResult all = Run(With(kThreeByThree, {"--all", "--csv", maze}));
    EXPECT_EQ(all.status, 0) << all.err;
    ASSERT_EQ(all.lines.size(), 29u);
    EXPECT_EQ(all.lines[0],
              "file,algorithm,strategy,result,search_steps,route_steps,route_turns,plans,proven,"
              "fast_run_s,fast_run_diag_s,search_s,contest_s,fast_run_turns");
    EXPECT_EQ(all.lines[1], "\"" + maze + "\",0,-1,finished,4,4,1,2,true,0.742,0.742,0.973,1.715,"
                             "small90=0;large90=1;180=0;45in=0;45out=0;135in=0;135out=0;v90=0");
    EXPECT_EQ(all.lines[28], "\"" + maze + "\",3,5,finished,4,4,1,3,true,0.742,0.742,0.973,1.715,"
                             "small90=0;large90=1;180=0;45in=0;45out=0;135in=0;135out=0;v90=0");

    auto walled = scenarios::OpenMaze(3, 3);
    scenarios::SetWall(walled, 2, 2, West, true);
    scenarios::SetWall(walled, 2, 2, South, true);
    const std::string noRoute = WriteMaze("walled.maz", walled);
    const ToolResult one = Run(With(kThreeByThree, {"--csv", "--algorithm", "1", noRoute}));
    ASSERT_EQ(one.lines.size(), 2u);
    // No fast run without a final route; the search still took its time.
    EXPECT_EQ(one.lines[1], noRoute + ",1,1,no_route,5,,,6,,,,1.120,,");
}

TEST_F(VarnokRun, RandomMazesRunInPlaceOfFilesWithTheirOwnGoals) {
    const ToolResult random = Run(
        {"--size", "16x16", "--all", "--csv", "--random", "7", "--random=18446744073709551615"});
    EXPECT_EQ(random.status, 0) << random.err;
    ASSERT_EQ(random.lines.size(), 1u + 2 * 28);
    EXPECT_TRUE(random.lines[1].starts_with("random:7,0,-1,")) << random.lines[1];
    EXPECT_TRUE(random.lines[29].starts_with("random:18446744073709551615,0,-1,"));

    // The same maze as a file, with the centre goals it was made with: the same figures.
    const RandomMaze maze = GenerateRandomMaze(16, 16, 7);
    ASSERT_EQ(maze.goals.cells.size(), 4u);
    scenarios::TrueMaze file;
    file.walls = maze.maze;
    const std::string path = WriteMaze("random7.maz", file);
    const ToolResult same = Run({"--size", "16x16", "--all", "--csv", "--goal", "7,7", "--goal",
                                 "7,8", "--goal", "8,7", "--goal", "8,8", path});
    ASSERT_EQ(same.lines.size(), 29u);
    for (size_t i = 1; i < same.lines.size(); ++i) {
        EXPECT_EQ(same.lines[i].substr(path.size()), random.lines[i].substr(8)) << i;
    }
}

TEST_F(VarnokRun, NoRouteAndCycleResults) {
    auto walled = scenarios::OpenMaze(3, 3);
    scenarios::SetWall(walled, 2, 2, West, true);
    scenarios::SetWall(walled, 2, 2, South, true);
    const std::string noRoute = WriteMaze("walled.maz", walled);
    const ToolResult result = Run(With(kThreeByThree, {"--json", "--algorithm", "1", noRoute}));
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_NE(result.lines[0].find("\"result\":\"no_route\""), std::string::npos);
    EXPECT_NE(result.lines[0].find("\"route_steps\":null,\"route_turns\":null"), std::string::npos);
    EXPECT_TRUE(
        result.lines[0].ends_with(",\"proven\":null,\"fast_run_s\":null,"
                                  "\"fast_run_diag_s\":null,\"search_s\":1.120,"
                                  "\"contest_s\":null,\"fast_run_turns\":null}"))
        << result.lines[0];
}

TEST_F(VarnokRun, FileNamesAreEscapedInJson) {
    const std::string maze = WriteMaze("a\"b\\迷路.maz", scenarios::OpenMaze(3, 3));
    const ToolResult result = Run(With(kThreeByThree, {"--json", maze}));
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_TRUE(result.lines[0].starts_with("{\"file\":\"" + (dir_ / "").string() +
                                            "a\\\"b\\\\迷路.maz\","))
        << result.lines[0];
}

TEST_F(VarnokRun, UnreadableFileIsReportedAndTheOthersStillRun) {
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    const std::string missing = (dir_ / "missing.maz").string();
    const ToolResult result = Run(With(kThreeByThree, {missing, maze}));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("missing.maz"), std::string::npos);
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_TRUE(result.lines[0].starts_with(maze + "\t"));
}

const std::vector<std::string> kEightByEight = {"--size", "8x8",    "--goal", "3,3",    "--goal",
                                                "3,4",    "--goal", "4,3",    "--goal", "4,4"};

TEST_F(VarnokRun, MouseProgramGivesItsFiguresAsJson) {
    std::vector<std::string> mazes;
    for (const uint64_t seed : {1, 2, 3}) {
        mazes.push_back(
            WriteMaze("r8-" + std::to_string(seed) + ".maz", scenarios::RandomPerfect(8, 8, seed)));
    }
    const ToolResult result = Run(
        With(kEightByEight, {"--mouse", FLOODFILL_MOUSE, "--json", mazes[0], mazes[1], mazes[2]}));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::string mouse = std::string(",\"mouse\":\"") + FLOODFILL_MOUSE + "\",";
    // Search, back to the start, then a fast run over the cells seen: the best run.
    EXPECT_EQ(result.lines,
              (std::vector<std::string>{
                  "{\"file\":\"" + mazes[0] + "\"" + mouse +
                      "\"result\":\"goal_reached\",\"ended_by\":\"exit\",\"total_distance\":30,"
                      "\"total_turns\":13,\"best_run_distance\":10,\"best_run_turns\":3,"
                      "\"total_effective_distance\":28.5,\"best_run_effective_distance\":8.5,"
                      "\"score\":15.65,\"crashes\":0,\"cells_visited\":11,\"commands\":172,"
                      "\"fast_run_s\":1.419,\"fast_run_diag_s\":1.419,\"search_s\":5.216,"
                      "\"contest_s\":6.634,\"best_run_drive_s\":1.661,\"map_errors\":0,"
                      "\"map_errors_first_step\":null}",
                  "{\"file\":\"" + mazes[1] + "\"" + mouse +
                      "\"result\":\"goal_reached\",\"ended_by\":\"exit\",\"total_distance\":99,"
                      "\"total_turns\":79,\"best_run_distance\":33,\"best_run_turns\":25,"
                      "\"total_effective_distance\":98,\"best_run_effective_distance\":32,"
                      "\"score\":74.7,\"crashes\":0,\"cells_visited\":34,\"commands\":572,"
                      "\"fast_run_s\":6.450,\"fast_run_diag_s\":4.697,\"search_s\":14.616,"
                      "\"contest_s\":19.313,\"best_run_drive_s\":6.450,\"map_errors\":0,"
                      "\"map_errors_first_step\":null}",
                  "{\"file\":\"" + mazes[2] + "\"" + mouse +
                      "\"result\":\"goal_reached\",\"ended_by\":\"exit\",\"total_distance\":54,"
                      "\"total_turns\":37,\"best_run_distance\":18,\"best_run_turns\":11,"
                      "\"total_effective_distance\":52.5,\"best_run_effective_distance\":16.5,"
                      "\"score\":36.45,\"crashes\":0,\"cells_visited\":19,\"commands\":314,"
                      "\"fast_run_s\":3.370,\"fast_run_diag_s\":2.546,\"search_s\":8.447,"
                      "\"contest_s\":10.993,\"best_run_drive_s\":3.370,\"map_errors\":0,"
                      "\"map_errors_first_step\":null}"}));

    // Stopped at the goal, and stopped before it: no best run yet.
    const ToolResult goal = Run(
        With(kEightByEight, {"--mouse", FLOODFILL_MOUSE, "--json", "--stop-at-goal", mazes[0]}));
    ASSERT_EQ(goal.lines.size(), 1u);
    EXPECT_NE(goal.lines[0].find("\"ended_by\":\"goal\",\"total_distance\":10,"), std::string::npos)
        << goal.lines[0];
    const ToolResult short_ = Run(
        With(kEightByEight, {"--mouse", FLOODFILL_MOUSE, "--json", "--max-moves", "4", mazes[0]}));
    ASSERT_EQ(short_.lines.size(), 1u);
    EXPECT_NE(short_.lines[0].find("\"result\":\"never_reached_goal\",\"ended_by\":\"max_moves\","
                                   "\"total_distance\":4,"),
              std::string::npos)
        << short_.lines[0];
    EXPECT_NE(short_.lines[0].find("\"best_run_distance\":null,\"best_run_turns\":null,"),
              std::string::npos);
    EXPECT_NE(short_.lines[0].find("\"best_run_effective_distance\":null,\"score\":2000,"),
              std::string::npos);
}

TEST_F(VarnokRun, MouseProgramBesideTheBuiltInRunsInOneCsv) {
    const std::string maze = WriteMaze("r8.maz", scenarios::RandomPerfect(8, 8, 1));
    const ToolResult all =
        Run(With(kEightByEight, {"--mouse", FLOODFILL_MOUSE, "--all", "--csv", maze}));
    EXPECT_EQ(all.status, 0) << all.err;
    ASSERT_EQ(all.lines.size(), 1u + 28 + 1);
    EXPECT_EQ(all.lines[0],
              "file,mouse,algorithm,strategy,result,search_steps,route_steps,route_turns,plans,"
              "proven,fast_run_s,fast_run_diag_s,search_s,contest_s,fast_run_turns,ended_by,"
              "total_distance,"
              "total_turns,best_run_distance,best_run_turns,total_effective_distance,"
              "best_run_effective_distance,score,crashes,cells_visited,commands,best_run_drive_s,"
              "map_errors,map_errors_first_step");
    // The built-in rows as without the program, with the two empty column groups.
    const ToolResult builtIn = Run(With(kEightByEight, {"--all", "--csv", maze}));
    ASSERT_EQ(builtIn.lines.size(), 29u);
    for (size_t i = 1; i <= 28; ++i) {
        EXPECT_EQ(all.lines[i],
                  maze + ",," + builtIn.lines[i].substr(maze.size() + 1) + ",,,,,,,,,,,,,,");
    }
    EXPECT_EQ(all.lines[29],
              maze + "," + FLOODFILL_MOUSE +
                  ",,,goal_reached,30,10,3,,,1.419,1.419,5.216,6.634,small90=0;large90=1;180=1;"
                  "45in=0;45out=0;135in=0;135out=0;v90=0,exit,30,13,10,3,28.5,8.5,15.65,0,11,172,"
                  "1.661,0,");

    const ToolResult alone = Run(With(kEightByEight, {"--mouse", FLOODFILL_MOUSE, "--csv", maze}));
    ASSERT_EQ(alone.lines.size(), 2u);
    EXPECT_EQ(alone.lines[0],
              "file,mouse,result,ended_by,total_distance,total_turns,best_run_distance,"
              "best_run_turns,total_effective_distance,best_run_effective_distance,score,crashes,"
              "cells_visited,commands,fast_run_s,fast_run_diag_s,search_s,contest_s,"
              "best_run_drive_s,map_errors,map_errors_first_step");
    EXPECT_EQ(alone.lines[1],
              maze + "," + FLOODFILL_MOUSE +
                  ",goal_reached,exit,30,13,10,3,28.5,8.5,15.65,0,11,172,1.419,1.419,5.216,6.634,"
                  "1.661,0,");
}

TEST_F(VarnokRun, JobsKeepTheOrderOfTheCommandLine) {
    std::vector<std::string> args = With(kEightByEight, {"--all", "--csv"});
    for (const uint64_t seed : {5, 1, 4, 2, 3, 6, 9}) {
        args.push_back(
            WriteMaze("r" + std::to_string(seed) + ".maz", scenarios::RandomPerfect(8, 8, seed)));
    }
    args.push_back((dir_ / "missing.maz").string());
    args.insert(args.end(), {"--random", "7"});
    const ToolResult one = Run(With(args, {"--jobs", "1"}));
    const ToolResult three = Run(With(args, {"--jobs", "3"}));
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.lines.size(), 1u + 8 * 28);
    EXPECT_EQ(three.status, 1);
    EXPECT_EQ(three.out, one.out);
    EXPECT_EQ(three.err, one.err);

    // The same with a program's rows among them.
    const std::vector<std::string> mouse = {"--mouse", FLOODFILL_MOUSE};
    const ToolResult mouseOne = Run(With(With(args, mouse), {"--jobs", "1"}));
    const ToolResult mouseThree = Run(With(With(args, mouse), {"--jobs", "3"}));
    EXPECT_EQ(mouseOne.lines.size(), 1u + 8 * 29);
    EXPECT_EQ(mouseThree.out, mouseOne.out);
}

TEST_F(VarnokRun, HalfStepsAndDiagonalsGiveDecimalFigures) {
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    // Half a cell North, then diagonally across (0,1) and the goal cell (1,1).
    const std::string script =
        std::string(SCRIPTED_MOUSE) + " ?moveForwardHalf ?turnRight45 '?moveForwardHalf 2'";
    const std::vector<std::string> options = {"--size", "3x3", "--goal", "1,1", "--mouse", script};
    const ToolResult json = Run(With(options, {"--json", maze}));
    EXPECT_EQ(json.status, 0) << json.err;
    // 1.5 cells and half a turn; effective 0.5 + 1; 0.5 + 1.5 + 0.1 x (0.5 + 1.5).
    EXPECT_EQ(json.out, "{\"file\":\"" + maze + "\",\"mouse\":\"" + script +
                            "\",\"result\":\"goal_reached\",\"ended_by\":\"exit\","
                            "\"total_distance\":1.5,\"total_turns\":0.5,\"best_run_distance\":1.5,"
                            "\"best_run_turns\":0.5,\"total_effective_distance\":1.5,"
                            "\"best_run_effective_distance\":1.5,\"score\":2.2,\"crashes\":0,"
                            "\"cells_visited\":3,\"commands\":3,\"fast_run_s\":0.518,"
                            "\"fast_run_diag_s\":0.518,\"search_s\":0.465,\"contest_s\":0.983,"
                            "\"best_run_drive_s\":0.670,\"map_errors\":null,"
                            "\"map_errors_first_step\":null}\n");
    const ToolResult csv = Run(With(options, {"--csv", maze}));
    ASSERT_EQ(csv.lines.size(), 2u) << csv.err;
    EXPECT_EQ(csv.lines[1],
              maze + "," + script +
                  ",goal_reached,exit,1.5,0.5,1.5,0.5,1.5,1.5,2.2,0,3,3,0.518,0.518,0.465,0.983,"
                  "0.670,,");
}

// Text as a JSON string, for the texts of these tests: quotes, backslashes and tabs escaped.
std::string JsonText(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') json += '\\';
        json += c == '\t' ? std::string("\\t") : std::string(1, c);
    }
    return json + '"';
}

std::string CommandLine(int run, int step, const std::string& command, const char* answer, int x,
                        int y, const char* heading, int cx, int cy, bool visited) {
    return R"({"kind":"command","run":)" + std::to_string(run) + R"(,"step":)" +
           std::to_string(step) + R"(,"command":)" + command + R"(,"answer":)" + answer +
           R"(,"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"heading":")" +
           heading + R"(","cell":[)" + std::to_string(cx) + "," + std::to_string(cy) +
           R"(],"visited":)" + (visited ? "true" : "false") + "}";
}

// Two mazes on two threads: each run's lines stay together, in the order of the command line,
// one command line per counted command (the blank line is none), positions on the half-cell
// lattice, and the end line carries the run's JSON figures.
TEST_F(VarnokRun, TraceOfAProgramGivesEveryCommandBetweenItsRunLines) {
    const std::vector<std::string> mazes = {WriteMaze("b.maz", scenarios::OpenMaze(3, 3)),
                                            WriteMaze("a.maz", scenarios::OpenMaze(3, 3))};
    // A query, a move, half a cell North, 45 degrees right and a diagonal half step into (0,2),
    // a blank line, an unknown command with a quote, a backslash, a tab and non-ASCII bytes,
    // and a query after it.
    const std::string script = std::string(SCRIPTED_MOUSE) +
                               " ?wallLeft ?moveForward ?moveForwardHalf ?turnRight45"
                               " ?moveForwardHalf '' 'dance \"a\\b\"\t\u00e9' ?mazeWidth";
    const std::string trace = (dir_ / "trace.jsonl").string();
    const ToolResult result = Run(With({"--size", "3x3", "--goal", "2,2", "--mouse", script,
                                        "--json", "--jobs", "2", "--trace", trace},
                                       mazes));
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.lines.size(), 2u);

    std::vector<std::string> expected;
    for (int run = 0; run < 2; ++run) {
        const std::string head = R"({"kind":"run","run":)" + std::to_string(run);
        expected.push_back(head + R"(,"event":"start","file":")" + mazes[run] + R"(","mouse":)" +
                           JsonText(script) + R"(,"width":3,"height":3})");
        const std::vector<std::string> commands{
            CommandLine(run, 1, R"("wallLeft")", R"("true")", 1, 1, "N", 0, 0, false),
            CommandLine(run, 2, R"("moveForward")", R"("ack")", 1, 3, "N", 0, 1, true),
            CommandLine(run, 3, R"("moveForwardHalf")", R"("ack")", 1, 4, "N", 0, 1, false),
            CommandLine(run, 4, R"("turnRight45")", R"("ack")", 1, 4, "NE", 0, 1, false),
            CommandLine(run, 5, R"("moveForwardHalf")", R"("ack")", 2, 5, "NE", 0, 2, true),
            CommandLine(run, 6, R"("dance \"a\\x5Cb\"\\x09\\xC3\\xA9")", "null", 2, 5, "NE", 0, 2,
                        false),
            CommandLine(run, 7, R"("mazeWidth")", R"("3")", 2, 5, "NE", 0, 2, false),
        };
        expected.insert(expected.end(), commands.begin(), commands.end());
        expected.push_back(head + R"(,"event":"end",)" + result.lines[run].substr(1));
        EXPECT_NE(result.lines[run].find(R"("commands":7,)"), std::string::npos)
            << result.lines[run];
    }
    EXPECT_EQ(FileLines(trace), expected);
}

// Each slice runs as one machine would, with the mazes listed in its own order; the slices'
// CSV files, merged in any order, give byte for byte the CSV of one run over the sorted mazes.
TEST_F(VarnokRun, ShardsMergedEqualOneRunOverTheSortedMazes) {
    std::vector<std::string> mazes;
    for (const uint64_t seed : {5, 1, 4, 2, 3, 6, 9}) {
        mazes.push_back(
            WriteMaze("r" + std::to_string(seed) + ".maz", scenarios::RandomPerfect(8, 8, seed)));
    }
    mazes.push_back(WriteMaze("a,b.maz", scenarios::OpenMaze(8, 8)));  // a quoted file field
    std::vector<std::string> sorted = mazes;
    std::sort(sorted.begin(), sorted.end());
    const std::vector<std::string> options = With(kEightByEight, {"--all", "--csv"});
    // random:7 sorts after the absolute paths of the files.
    const ToolResult whole = Run(With(With(options, sorted), {"--random", "7"}));
    ASSERT_EQ(whole.status, 0) << whole.err;
    ASSERT_EQ(whole.lines.size(), 1u + 9 * 28);

    std::vector<std::string> parts;
    for (const char* shard : {"3/3", "1/3", "2/3"}) {
        const ToolResult slice =
            Run(With(With(With(options, {"--shard", shard}), mazes), {"--random", "7"}));
        EXPECT_EQ(slice.status, 0) << slice.err;
        EXPECT_EQ(slice.lines.size(), 1u + 3 * 28) << shard;
        parts.push_back((dir_ / ("part" + std::to_string(parts.size()) + ".csv")).string());
        std::ofstream(parts.back(), std::ios::binary) << slice.out;
    }
    const ToolResult merged = Run(With({"--merge"}, parts));
    EXPECT_EQ(merged.status, 0) << merged.err;
    EXPECT_EQ(merged.out, whole.out);

    // More slices than mazes: an empty slice still writes the header, and merges as nothing.
    const ToolResult empty = Run(With(options, {"--shard", "1/9", mazes[0]}));
    EXPECT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(empty.out, whole.lines[0] + "\n");
    const std::string emptyPart = (dir_ / "empty.csv").string();
    std::ofstream(emptyPart, std::ios::binary) << empty.out;
    EXPECT_EQ(Run(With({"--merge", emptyPart}, parts)).out, whole.out);
}

struct MergeRefusal {
    const char* name;
    const char* says;  // after "varnok-run: SECOND: "
    // The second file's content, given the CSV of a run and the CSV of a program's run.
    std::string (*second)(const std::string& runCsv, const std::string& mouseCsv);
};

void PrintTo(const MergeRefusal& c, std::ostream* os) {
    *os << c.name;
}

std::string HeaderOf(const std::string& csv) {
    return csv.substr(0, csv.find('\n') + 1);
}

// Where the n-th comma (from 1) of text is.
size_t NthComma(const std::string& text, int n) {
    size_t at = std::string::npos;
    for (int i = 0; i < n; ++i) at = text.find(',', at + 1);
    return at;
}

class VarnokRunMerge : public VarnokRun, public ::testing::WithParamInterface<MergeRefusal> {};

TEST_P(VarnokRunMerge, RefusesTheFileAndWritesNothing) {
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    const std::string runCsv = Run(With(kThreeByThree, {"--csv", maze})).out;
    const std::string mouseCsv =
        Run(With(kThreeByThree, {"--csv", "--mouse", FLOODFILL_MOUSE, maze})).out;
    const std::string first = (dir_ / "first.csv").string();
    const std::string second = (dir_ / "second.csv").string();
    std::ofstream(first, std::ios::binary) << runCsv;
    if (const std::string content = GetParam().second(runCsv, mouseCsv); content == "(folder)") {
        fs::create_directory(second);
    } else if (content != "(none)") {
        std::ofstream(second, std::ios::binary) << content;
    }
    const ToolResult result = Run({"--merge", first, second});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_NE(result.err.find("varnok-run: " + second + ": " + GetParam().says), std::string::npos)
        << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Files, VarnokRunMerge,
    ::testing::Values(
        MergeRefusal{"HeadersDiffer", "見出しが",
                     [](const std::string&, const std::string& mouse) { return mouse; }},
        MergeRefusal{"JsonLines", "varnok-run の CSV ではありません",
                     [](const std::string&, const std::string&) {
                         return std::string("{\"file\":\"a.maz\",\"algorithm\":2}\n");
                     }},
        MergeRefusal{"Empty", "varnok-run の CSV ではありません",
                     [](const std::string&, const std::string&) { return std::string(); }},
        MergeRefusal{"RowTooShort", "2 行目の値は 2 個で、見出しは 14 個です",
                     [](const std::string& run, const std::string&) {
                         return HeaderOf(run) + "x.maz,1\n";
                     }},
        // A row overwritten by a blank line would vanish from the merge.
        MergeRefusal{"BlankLine", "2 行目が空行です",
                     [](const std::string& run, const std::string&) {
                         return HeaderOf(run) + "\n";
                     }},
        // Every row would come out twice.
        MergeRefusal{"SameSliceTwice", "2 行目の迷路「",
                     [](const std::string& run, const std::string&) { return run; }},
        MergeRefusal{"TextInANumberColumn", "2 行目の列「search_steps」の値が数値ではありません",
                     [](const std::string& run, const std::string&) {
                         std::string row = run.substr(run.find('\n') + 1);
                         row.replace(0, row.find(','), "y.maz");
                         const size_t steps = NthComma(row, 4) + 1;
                         row.replace(steps, NthComma(row, 5) - steps, "many");
                         return HeaderOf(run) + row;
                     }},
        MergeRefusal{"QuoteLeftOpen", "引用符で始まった値が閉じられていません",
                     [](const std::string& run, const std::string&) {
                         return run + "\"x.maz,1\n";
                     }},
        MergeRefusal{"Missing", "", [](const std::string&, const std::string&) {
                         return std::string("(none)");
                     }},
        MergeRefusal{"AFolder", "", [](const std::string&, const std::string&) {
                         return std::string("(folder)");
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VarnokRun, AFailingProgramIsARowAndANote) {
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    const std::string missing = (dir_ / "no-such-mouse").string();
    const ToolResult result = Run(With(kThreeByThree, {"--mouse", missing + " --fast", maze}));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, maze + "\t" + missing +
                              " --fast\tnever_reached_goal\tprogram_failed\tscore 2000, best run "
                              "none, total 0 cells 0 turns (effective 0), crashes 0, cells "
                              "visited 1, commands 0\n");
    EXPECT_EQ(result.err, "varnok-run: " + maze + ": " + missing +
                              " を起動できません: No such file or directory\n");
    // The note in English; the row does not change with the language.
    const ToolResult english =
        Run(With(kThreeByThree, {"--lang", "en", "--mouse", missing + " --fast", maze}));
    EXPECT_EQ(english.out, result.out);
    EXPECT_EQ(english.err, "varnok-run: " + maze + ": could not start " + missing +
                               ": No such file or directory\n");
}

struct LimitCase {
    const char* name;
    std::vector<std::string> args;  // beside the program and the maze
    int status;
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class VarnokRunLimit : public VarnokRun, public ::testing::WithParamInterface<LimitCase> {};

// A script can tell a program that finished from one stopped by a limit, and both from one
// that failed.
TEST_P(VarnokRunLimit, GivesTheEndingItsOwnExitStatus) {
    const std::string maze = WriteMaze("r8.maz", scenarios::RandomPerfect(8, 8, 1));
    std::vector<std::string> args = With(kEightByEight, {"--mouse", FLOODFILL_MOUSE, maze});
    args = With(args, GetParam().args);
    if (GetParam().status == 1) args.push_back((dir_ / "missing.maz").string());
    const ToolResult result = Run(args);
    EXPECT_EQ(result.status, GetParam().status) << result.out << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, VarnokRunLimit,
    ::testing::Values(LimitCase{"ProgramExits", {}, 0},
                      LimitCase{"StoppedAtTheGoal", {"--stop-at-goal"}, 0},
                      LimitCase{"MoveLimit", {"--max-moves", "4"}, 4},
                      LimitCase{"TimeLimit", {"--mouse", "sleep 10", "--timeout", "0.2"}, 4},
                      LimitCase{"FailureOutranksALimit", {"--max-moves", "4"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VarnokRun, NotesPastTheLogsLimitAreCountedWithTheDropped) {
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    const ToolResult result =
        Run(With(kThreeByThree, {"--mouse", "sh -c 'yes frobnicate | head -n 50000'", maze}));
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> notes;
    std::istringstream lines(result.err);
    for (std::string line; std::getline(lines, line);) notes.push_back(line);
    // 50,000 notes on the lines and one on the ending: the log kept the last 10,000.
    const std::string prefix = "varnok-run: " + maze + ": ";
    ASSERT_EQ(notes.size(), 1u + 20 + 1) << result.err;
    EXPECT_EQ(notes[0], prefix +
                            "50001 notes; the oldest 40001 were dropped, the first of the "
                            "last 10000 follow");
    EXPECT_TRUE(notes[21].starts_with(prefix + "... 9980 more notes, the last: ")) << notes[21];
}

// Descendants that left the program's process group, of programs run two at a time: none is
// left when varnok-run has ended, whichever way its runs ended.
TEST_F(VarnokRun, NoDescendantOutlivesABatchOfJobs) {
    for (const char* escape : {"setsid", "double-fork", "setpgid"}) {
        const std::string pids = (dir_ / (std::string("pids-") + escape)).string();
        for (const char* mode : {"grandchild-exits", "grandchild-stays"}) {
            const ToolResult result =
                Run({"--size", "8x8", "--jobs", "2", "--timeout", "0.5", "--mouse",
                     Quoted(MISBEHAVING_MOUSE) + " " + mode + " " + Quoted(pids) + " " + escape,
                     "--random", "1", "--random", "2", "--random", "3", "--random", "4"});
            EXPECT_EQ(result.status, std::string(mode) == "grandchild-exits" ? 0 : 4) << result.err;
        }
        std::ifstream in(pids);
        std::vector<pid_t> started;
        for (pid_t pid = 0; in >> pid;) started.push_back(pid);
        EXPECT_EQ(started.size(), 8u) << escape;
        for (const pid_t pid : started) {
            // Killed before varnok-run ended; its reaping may take a moment.
            for (int i = 0; i < 100 && !testing::ProcessGone(pid); ++i) ::usleep(10000);
            EXPECT_TRUE(testing::ProcessGone(pid)) << escape << ": " << pid << " outlived its run";
            if (!testing::ProcessGone(pid)) ::kill(pid, SIGKILL);
        }
    }
}

struct ExampleCase {
    const char* name;
    std::string mouse;  // its command line
    bool python;
};

void PrintTo(const ExampleCase& c, std::ostream* out) {
    *out << c.name;
}

class VarnokRunExample : public VarnokRun, public ::testing::WithParamInterface<ExampleCase> {};

// The example mice reach the goal whichever centre cell the settings make it: they go on through
// the centre cells until the simulator says a goal was reached; a goal elsewhere they learn from
// their environment. A perfect maze, so that the wall
// follower gets everywhere too.
TEST_P(VarnokRunExample, ReachesAnyCentreGoal) {
    if (GetParam().python && std::system("python3 -c '' 2>/dev/null") != 0) {
        GTEST_SKIP() << "no python3";
    }
    const std::string large = WriteMaze("perfect32.maz", scenarios::RandomPerfect(32, 32, 4));
    for (const char* goal : {"15,15", "15,16", "16,15", "16,16"}) {
        const ToolResult result =
            Run({"--size", "32x32", "--goal", goal, "--json", "--mouse", GetParam().mouse, large});
        EXPECT_EQ(result.status, 0) << goal << ": " << result.err;
        ASSERT_EQ(result.lines.size(), 1u);
        EXPECT_NE(result.lines[0].find("\"result\":\"goal_reached\",\"ended_by\":\"exit\""),
                  std::string::npos)
            << goal << ": " << result.lines[0] << result.err;
    }
    const std::string small = WriteMaze("perfect16.maz", scenarios::RandomPerfect(16, 16, 2));
    const ToolResult centre =
        Run({"--size", "16x16", "--goal", "7,7", "--goal", "7,8", "--goal", "8,7", "--goal", "8,8",
             "--json", "--mouse", GetParam().mouse, small});
    EXPECT_EQ(centre.status, 0) << centre.err;
    EXPECT_NE(centre.out.find("\"result\":\"goal_reached\",\"ended_by\":\"exit\""),
              std::string::npos)
        << centre.out << centre.err;
    // A goal away from the centre, as some contest mazes have: told in VARNOK_GOALS.
    const ToolResult corner = Run({"--size", "16x16", "--goal", "14,1", "--goal", "15,1", "--json",
                                   "--mouse", GetParam().mouse, small});
    EXPECT_EQ(corner.status, 0) << corner.err;
    EXPECT_NE(corner.out.find("\"result\":\"goal_reached\",\"ended_by\":\"exit\""),
              std::string::npos)
        << corner.out << corner.err;
}

INSTANTIATE_TEST_SUITE_P(
    Mice, VarnokRunExample,
    ::testing::Values(
        ExampleCase{"FloodFillCpp", Quoted(EXAMPLE_FLOOD_FILL), false},
        ExampleCase{"LeftHandCpp", Quoted(EXAMPLE_LEFT_HAND), false},
        ExampleCase{"FloodFillPython", "python3 " + Quoted(EXAMPLES_FOLDER "/flood_fill.py"), true},
        ExampleCase{"LeftHandPython", "python3 " + Quoted(EXAMPLES_FOLDER "/left_hand.py"), true}),
    [](const auto& info) { return std::string(info.param.name); });

// A legal 6 x 6 contest maze in the archives' notation, its goal area marked.
const char* const kLegalDrawing =
    "o---o---o---o---o---o---o\n"
    "|       |   |   |       |\n"
    "o---o   o   o   o   o---o\n"
    "|                       |\n"
    "o---o   o   o---o   o---o\n"
    "|       | G   G |       |\n"
    "o---o   o   o   o   o---o\n"
    "|       | G   G |       |\n"
    "o---o   o---o---o   o---o\n"
    "|                       |\n"
    "o   o   o   o   o   o   o\n"
    "| S |   |   |   |   |   |\n"
    "o---o---o---o---o---o---o\n";

TEST_F(VarnokRun, CheckGivesEveryRuleInOrderAndExitsThreeWhenOneFails) {
    const std::string legal = (dir_ / "legal.txt").string();
    std::ofstream(legal) << kLegalDrawing;
    // The same maze as a binary file, its frame open above cell (3,5) (the drawing reader would
    // refuse that); such a file brings no size and goals.
    std::string unmarked = kLegalDrawing;
    std::replace(unmarked.begin(), unmarked.end(), 'G', ' ');
    std::replace(unmarked.begin(), unmarked.end(), 'S', ' ');
    scenarios::TrueMaze broken = scenarios::ParseAscii(unmarked);
    broken.walls[CellIndex(3, 5)] &= 0xDD;
    const std::string open = WriteMaze("open-frame.maz", broken);
    const std::vector<std::string> centre = {"--size", "6x6",    "--goal", "2,2",    "--goal",
                                             "2,3",    "--goal", "3,2",    "--goal", "3,3"};

    const ToolResult text = Run({"--check", legal});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out,
              legal + "\tframe_closed\tpass\t\n" + legal + "\twalls_consistent\tpass\t\n" + legal +
                  "\tstart_cell\tpass\t\n" + legal + "\tall_reachable\tpass\t\n" + legal +
                  "\tgoal_area_hollow\tpass\t\n" + legal + "\tone_goal_entrance\tpass\t\n" + legal +
                  "\tposts_have_walls\tpass\t\n" + legal + "\tno_wall_follower\tpass\t\n");

    const ToolResult json = Run(With(centre, {"--check", "--json", open, legal}));
    EXPECT_EQ(json.status, 3) << json.err;
    ASSERT_EQ(json.lines.size(), 2u);
    EXPECT_EQ(json.lines[0], "{\"file\":\"" + open +
                                 "\",\"passed\":false,\"rules\":["
                                 "{\"rule\":\"frame_closed\",\"passed\":false,\"cells\":[[3,5]]},"
                                 "{\"rule\":\"walls_consistent\",\"passed\":true,\"cells\":[]},"
                                 "{\"rule\":\"start_cell\",\"passed\":true,\"cells\":[]},"
                                 "{\"rule\":\"all_reachable\",\"passed\":true,\"cells\":[]},"
                                 "{\"rule\":\"goal_area_hollow\",\"passed\":true,\"cells\":[]},"
                                 "{\"rule\":\"one_goal_entrance\",\"passed\":true,\"cells\":[]},"
                                 "{\"rule\":\"posts_have_walls\",\"passed\":true,\"cells\":[]},"
                                 "{\"rule\":\"no_wall_follower\",\"passed\":true,\"cells\":[]}]}");
    EXPECT_TRUE(json.lines[1].starts_with("{\"file\":\"" + legal + "\",\"passed\":true,"));

    // The command line's goals win over the marks: a single cell of the marked area has three
    // ways out.
    const ToolResult given = Run({"--check", "--json", "--goal", "2,3", legal});
    EXPECT_EQ(given.status, 3);
    ASSERT_EQ(given.lines.size(), 1u);
    EXPECT_NE(
        given.lines[0].find("{\"rule\":\"one_goal_entrance\",\"passed\":false,\"cells\":[[2,3]]}"),
        std::string::npos)
        << given.lines[0];

    // An unreadable file outranks a broken maze.
    const ToolResult missing =
        Run(With(centre, {"--check", open, (dir_ / "missing.maz").string()}));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.lines.size(), 8u);
}

// A drawing's goal area of nine cells is judged whole; the run keeps only its entrance, and a
// --goal given names what is judged.
TEST_F(VarnokRun, CheckJudgesTheDrawingsWholeGoalArea) {
    const std::string drawing = (dir_ / "centre3x3.txt").string();
    std::ofstream(drawing) << scenarios::kThreeByThreeGoalArea;
    const ToolResult whole = Run({"--check", drawing});
    EXPECT_EQ(whole.status, 0) << whole.out << whole.err;
    EXPECT_EQ(whole.out.find("\tfail\t"), std::string::npos) << whole.out;

    const ToolResult entrance = Run({"--check", "--goal", "3,4", drawing});
    EXPECT_EQ(entrance.status, 3);
    EXPECT_NE(entrance.out.find("\tone_goal_entrance\tfail\t"), std::string::npos);
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* says;
    bool withFile = true;  // a readable maze file after the arguments
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class VarnokRunUsage : public VarnokRun, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(VarnokRunUsage, IsRefusedWithTheUsageText) {
    const std::string maze = WriteMaze("open.maz", scenarios::OpenMaze(3, 3));
    const ToolResult result =
        Run(GetParam().withFile ? With(GetParam().args, {maze}) : GetParam().args);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find(GetParam().says), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Usage: varnok-run"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, VarnokRunUsage,
    ::testing::Values(
        UsageCase{"AlgorithmOutOfRange", {"--algorithm", "4"}, "--algorithm must be 0 to 3"},
        UsageCase{"StrategyOutOfRange", {"--strategy", "-2"}, "--strategy must be -1 to 5"},
        UsageCase{"StrategyNotANumber", {"--strategy", "1x"}, "--strategy must be -1 to 5"},
        UsageCase{"SizeTooLarge", {"--size", "33x32"}, "--size must be WxH"},
        UsageCase{"SizeZero", {"--size", "0x8"}, "--size must be WxH"},
        UsageCase{"DefaultGoalOutsideASmallMaze", {"--size", "16x16"}, "goal 16,16 lies outside"},
        UsageCase{"GoalNegative", {"--goal", "-1,3"}, "goal -1,3 lies outside"},
        UsageCase{"GoalMalformed", {"--goal", "3"}, "--goal must be X,Y"},
        UsageCase{
            "FiveGoals",
            {"--goal", "1,1", "--goal", "1,1", "--goal", "1,1", "--goal", "1,1", "--goal", "1,1"},
            "at most four times"},
        UsageCase{"UnknownOption", {"--fast"}, "unknown option '--fast'"},
        UsageCase{"AllWithAnAlgorithm", {"--all", "--algorithm", "1"}, "--all runs every"},
        UsageCase{"StepMapWithoutJson", {"--stepmap"}, "--stepmap needs --json"},
        UsageCase{"JsonAndCsv", {"--json", "--csv"}, "--json and --csv exclude each other"},
        UsageCase{"RandomSeedNotANumber", {"--random", "-3"}, "--random must be a seed"},
        UsageCase{
            "RandomSeedTooLarge", {"--random", "18446744073709551616"}, "--random must be a seed"},
        UsageCase{"DefaultGoalOutsideASmallMazeWithAFile",
                  {"--size", "8x8", "--random", "1"},
                  "goal 16,16 lies outside"},
        UsageCase{"MouseUnterminatedQuote",
                  {"--mouse", "./m 'a"},
                  "--mouse: 5 桁目の一重引用符が閉じていません"},
        UsageCase{"MouseEmpty", {"--mouse", "  "}, "--mouse needs a command line"},
        UsageCase{"TimeoutWithoutMouse", {"--timeout", "5"}, "need --mouse"},
        UsageCase{"StopAtGoalWithoutMouse", {"--stop-at-goal"}, "need --mouse"},
        UsageCase{"TimeoutZero", {"--mouse", "m", "--timeout", "0"}, "--timeout must be"},
        UsageCase{"TimeoutNotANumber", {"--mouse", "m", "--timeout", "1e3"}, "--timeout must be"},
        UsageCase{"MaxMovesZero", {"--mouse", "m", "--max-moves", "0"}, "--max-moves must be"},
        UsageCase{"JobsZero", {"--jobs", "0"}, "--jobs must be 1 to 1024"},
        UsageCase{"LanguageUnknown", {"--lang", "de"}, "--lang must be ja or en, not 'de'"},
        UsageCase{"MouseWithAnAlgorithm",
                  {"--mouse", "m", "--algorithm", "1"},
                  "--mouse runs the program only"},
        UsageCase{"MouseStepMapWithoutAll",
                  {"--mouse", "m", "--json", "--stepmap"},
                  "--stepmap with --mouse needs --all"},
        UsageCase{"CheckWithAll", {"--check", "--all"}, "--check runs no search"},
        UsageCase{"CheckWithAStrategy", {"--check", "--strategy", "2"}, "--check runs no search"},
        UsageCase{"CheckWithAMouse", {"--check", "--mouse", "m"}, "--check runs no search"},
        UsageCase{"TraceWithoutFile", {"--trace="}, "--trace needs a file"},
        UsageCase{"TraceWithCheck", {"--check", "--trace", "t.jsonl"}, "--trace needs runs"},
        UsageCase{"ShardZero",
                  {"--shard", "0/3"},
                  "--shard must be K/N with 1 <= K <= N, not '0/3'"},
        UsageCase{"ShardBeyondItsCount", {"--shard", "4/3"}, "--shard must be K/N"},
        UsageCase{"ShardWithoutCount", {"--shard", "2"}, "--shard must be K/N"},
        UsageCase{"ShardNotNumbers", {"--shard", "a/b"}, "--shard must be K/N"},
        UsageCase{"MergeWithRunOptions", {"--merge", "--all"}, "--merge joins CSV files only"},
        UsageCase{"MergeNothing", {"--merge"}, "--merge needs the CSV files", false},
        UsageCase{"NoFile", {"--json", "--"}, "no maze file given", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnok
