// Community maze files through the ordinary reader: the public archives' ASCII drawing and the
// classic 256-byte binary, recognised by content, and the faults a drawing is refused for.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "TempFolder.h"
#include "files/MazeFile.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

using scenarios::RandomPerfect;
using testing::TempFolder;
using testing::WriteText;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::variant<MazeFileData, MazeFileError> Parse(const std::string& content) {
    return ParseMazeBytes(Bytes(content), "maze.txt");
}

MazeFileData ParseOk(const std::string& content) {
    auto result = Parse(content);
    if (const auto* error = std::get_if<MazeFileError>(&result)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<MazeFileData>(std::move(result));
}

// The walls of a test drawing, inside the maze only: the frame stands in the inside cell, as File
// New makes it (the scenario parser also writes the outer twin).
WallMap InsideWalls(std::string_view drawing) {
    const scenarios::TrueMaze maze = scenarios::ParseAscii(drawing);
    WallMap walls{};
    for (int x = 0; x < maze.width; ++x) {
        for (int y = 0; y < maze.height; ++y) walls[CellIndex(x, y)] = maze.walls[CellIndex(x, y)];
    }
    return walls;
}

// 3 x 2 with the start at the bottom left and two goal cells on the top row.
const std::string kSmall =
    "o---o---o---o\n"
    "| G   G |   |\n"
    "o   o---o   o\n"
    "| S |       |\n"
    "o---o---o---o\n";

TEST(AsciiDrawing, LandsInTheLowerLeftWithEveryWallOnBothSidesAndItsMarks) {
    TempFolder folder;
    const std::string path = folder.File("small.txt");
    WriteText(path, kSmall);
    const auto result = ReadMazeFile(path);
    ASSERT_TRUE(std::holds_alternative<MazeFileData>(result));
    const MazeFileData& data = std::get<MazeFileData>(result);

    EXPECT_EQ(data.format, MazeFormat::AsciiDrawing);
    EXPECT_TRUE(data.isImported());
    EXPECT_EQ(data.fileKind, 1);  // saved as binary, once the user has named a file
    EXPECT_EQ(data.width, 3);
    EXPECT_EQ(data.height, 2);
    EXPECT_EQ(data.goals, (std::vector<int32_t>{CellIndex(0, 1), CellIndex(1, 1)}));
    EXPECT_EQ(data.goalOrigin, GoalOrigin::Marked);
    EXPECT_EQ(data.maze, InsideWalls(kSmall));
    // Spelled out for a few cells: start walled West, East, South; (1,0) has the twin of the
    // start's East wall; (1,1) walled North, East and South; the frame of column 2 stays out of
    // column 3.
    EXPECT_EQ(data.maze[CellIndex(0, 0)], 0xDD);
    EXPECT_EQ(data.maze[CellIndex(1, 0)], 0xBB);
    EXPECT_EQ(data.maze[CellIndex(1, 1)], 0xEE);
    EXPECT_EQ(data.maze[CellIndex(3, 0)], 0x00);
}

struct SpellingCase {
    const char* name;
    std::string content;
};

void PrintTo(const SpellingCase& c, std::ostream* os) {
    *os << c.name;
}

class AsciiDrawingSpelling : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(AsciiDrawingSpelling, ReadsTheSameMaze) {
    const MazeFileData data = ParseOk(GetParam().content);
    EXPECT_EQ(data.maze, InsideWalls(kSmall));
    EXPECT_EQ(data.width, 3);
    EXPECT_EQ(data.height, 2);
    EXPECT_EQ(data.goals.size(), 2u);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, AsciiDrawingSpelling,
    ::testing::Values(
        SpellingCase{"CrLf", Replaced(kSmall, "\n", "\r\n")},
        SpellingCase{"LoneCr", Replaced(kSmall, "\n", "\r")},
        SpellingCase{"NoFinalLineEnd", kSmall.substr(0, kSmall.size() - 1)},
        SpellingCase{"ByteOrderMarkAndBlankLinesAround", "\xEF\xBB\xBF\n  \n" + kSmall + "\n\n"},
        SpellingCase{"TrailingBlanks", Replaced(kSmall, "\n", "   \n")},
        SpellingCase{"PlusPostsAndLowerCaseMarks",
                     Replaced(Replaced(Replaced(kSmall, "o", "+"), "G", "g"), "S", "s")},
        // Labels other than 'S' and 'G' inside cells are ignored.
        SpellingCase{"LabelsInsideCells", Replaced(kSmall, "|   |\n", "|  7|\n")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AsciiDrawing, ThirtyTwoByThirtyTwoFillsTheGrid) {
    const scenarios::TrueMaze maze = RandomPerfect(32, 32, 5);
    // Drawn from the walls: post rows and cell rows, North first.
    std::string drawing;
    for (int y = 31; y >= -1; --y) {
        std::string posts = "o";
        for (int x = 0; x < 32; ++x) {
            const bool wall = y == 31 ? true : (maze.walls[CellIndex(x, y + 1)] & South) != 0;
            posts += wall ? "---o" : "   o";
        }
        drawing += posts + "\n";
        if (y < 0) break;
        std::string cells = "|";
        for (int x = 0; x < 32; ++x) {
            cells += (maze.walls[CellIndex(x, y)] & East) != 0 ? "   |" : "    ";
        }
        drawing += cells + "\n";
    }
    const MazeFileData data = ParseOk(drawing);
    EXPECT_EQ(data.width, 32);
    EXPECT_EQ(data.height, 32);
    EXPECT_EQ(data.maze, maze.walls);
    EXPECT_TRUE(data.goals.empty());
    EXPECT_EQ(data.goalOrigin, GoalOrigin::None);
}

struct FaultCase {
    const char* name;
    std::string content;
    int line;
    int column;
    const char* reason;  // a part of the message
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class AsciiDrawingFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(AsciiDrawingFault, IsRefusedWithItsLineAndColumn) {
    const FaultCase& c = GetParam();
    const auto result = Parse(c.content);
    ASSERT_TRUE(std::holds_alternative<MazeFileError>(result)) << "read as a maze";
    const MazeFileError& error = std::get<MazeFileError>(result);
    EXPECT_EQ(error.kind, MazeFileErrorKind::MalformedDrawing);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    const std::string where =
        std::to_string(c.line) + " 行目 " + std::to_string(c.column) + " 桁目";
    EXPECT_NE(error.message.find("「maze.txt」"), std::string::npos) << error.message;
    EXPECT_NE(error.message.find(where), std::string::npos) << error.message;
    EXPECT_NE(error.message.find(c.reason), std::string::npos) << error.message;
}

std::string Row(int cells, const std::string& post, const std::string& wall) {
    std::string row = post;
    for (int i = 0; i < cells; ++i) row += wall + post;
    return row + "\n";
}

// A closed drawing of width x height with no inner walls.
std::string Open(int width, int height) {
    std::string text = Row(width, "o", "---");
    for (int y = 0; y < height; ++y) {
        text += "|" + std::string(4 * static_cast<size_t>(width) - 1, ' ') + "|\n";
        text += Row(width, "o", y + 1 == height ? "---" : "   ");
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, AsciiDrawingFault,
    ::testing::Values(
        FaultCase{"PostMissing", Replaced(kSmall, "o   o---o   o", "o   o---    o"), 3, 9, "柱"},
        FaultCase{"HalfAWall", Replaced(kSmall, "o   o---o", "o   o-- o"), 3, 8, "「---」"},
        FaultCase{"WallInsideACell", Replaced(kSmall, "| S |", "| S||"), 4, 4, "区画の中"},
        FaultCase{"DashInAWallColumn", Replaced(kSmall, "| S |", "| S -"), 4, 5, "縦の壁"},
        FaultCase{"ShortRow", Replaced(kSmall, "| S |       |\n", "| S |   \n"), 4, 6,
                  "途中で終わって"},
        FaultCase{"LongRow", Replaced(kSmall, "| S |       |\n", "| S |       |   |\n"), 4, 14,
                  "長くなって"},
        FaultCase{"TopFrameGap", Replaced(kSmall, "o---o---o---o\n|", "o---o   o---o\n|"), 1, 6,
                  "外枠"},
        FaultCase{"SideFrameGap", Replaced(kSmall, "| S |", "  S |"), 4, 1, "外枠"},
        FaultCase{"BottomFrameGap", Replaced(kSmall, "|\no---o---o---o\n", "|\no---o   o---o\n"), 5,
                  6, "外枠"},
        FaultCase{"ThirtyThreeWide", Open(33, 1), 1, 130, "32 区画"},
        FaultCase{"ThirtyThreeHigh", Open(1, 33), 66, 1, "32 区画"},
        FaultCase{"EndsOnACellRow", kSmall.substr(0, kSmall.size() - 14), 5, 1,
                  "区画の行で終わって"},
        FaultCase{"OnlyAPostRow", "o---o---o\n", 2, 1, "区画の行がありません"},
        FaultCase{"Tab", Replaced(kSmall, "| S |", "| S\t|"), 4, 4, "タブ"},
        FaultCase{"NotAscii", Replaced(kSmall, "| S |", "| S\xE3\x80\x80"), 4, 4, "バイト 0xE3"},
        FaultCase{"TextAfterABlankLine", kSmall + "\nmaze by someone\n", 7, 1, "余分な行"},
        FaultCase{"StartNotAtTheBottomLeft", Replaced(kSmall, "| G   G |   |", "| G   G | S |"), 2,
                  11, "スタート"},
        // Not a whole post row, but nothing but text: still a drawing, refused at the fault.
        FaultCase{"FaultInTheFirstRow", "\n" + Replaced(kSmall, "o---o---o---o\n|", "o---o--o\n|"),
                  2, 8, "「---」"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AsciiDrawing, BinaryMazeFilesAreNeverTakenForDrawings) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const WallMap maze = RandomPerfect(32, 32, seed).walls;
        std::vector<uint8_t> fileOrder;
        for (const uint8_t cell : maze) fileOrder.push_back(FileNibbleFromWallByte(cell));
        for (const auto& bytes : {std::vector<uint8_t>(maze.begin(), maze.end()), fileOrder}) {
            const auto result = ParseMazeBytes(bytes, "maze.maz");
            ASSERT_TRUE(std::holds_alternative<MazeFileData>(result));
            EXPECT_EQ(std::get<MazeFileData>(result).format, MazeFormat::Binary);
            EXPECT_EQ(std::get<MazeFileData>(result).maze, maze);
        }
    }
    // A start like a drawing's, then bytes that are no text: binary as before.
    std::vector<uint8_t> lookalike = Bytes("o--");
    lookalike.resize(1024, 0x99);
    const auto result = ParseMazeBytes(lookalike, "maze.maz");
    ASSERT_TRUE(std::holds_alternative<MazeFileData>(result));
    EXPECT_EQ(std::get<MazeFileData>(result).format, MazeFormat::Binary);
}

// The classic file: 16 x 16 cells at x * 16 + y, North 1, East 2, South 4, West 8.
std::vector<uint8_t> ClassicBytes(const WallMap& maze, uint8_t keep) {
    std::vector<uint8_t> bytes(256);
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 16; ++y) {
            bytes[static_cast<size_t>(x * 16 + y)] =
                FileNibbleFromWallByte(maze[CellIndex(x, y)]) & keep;
        }
    }
    return bytes;
}

TEST(ClassicMaze, WallsRecordedOnOneSideEndUpOnBothAndGoalsAreTheCentre) {
    const WallMap maze = RandomPerfect(16, 16, 7).walls;
    // North and East only, as some writers store them, with noise in the high nibble: the West
    // and South walls, the frame's included, come from the neighbours and the format.
    std::vector<uint8_t> bytes = ClassicBytes(maze, 0x3);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] |= static_cast<uint8_t>((i * 0x30) & 0xF0);
    const auto result = ParseMazeBytes(bytes, "classic.maz");
    ASSERT_TRUE(std::holds_alternative<MazeFileData>(result));
    const MazeFileData& data = std::get<MazeFileData>(result);

    WallMap inside{};
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 16; ++y) inside[CellIndex(x, y)] = maze[CellIndex(x, y)];
    }
    EXPECT_EQ(data.format, MazeFormat::Classic256);
    EXPECT_EQ(data.fileKind, 1);
    EXPECT_EQ(data.maze, inside);
    EXPECT_EQ(data.width, 16);
    EXPECT_EQ(data.height, 16);
    EXPECT_EQ(data.goals, (std::vector<int32_t>{CellIndex(7, 7), CellIndex(7, 8), CellIndex(8, 7),
                                                CellIndex(8, 8)}));
    EXPECT_EQ(data.goalOrigin, GoalOrigin::Standard);
}

TEST(ClassicMaze, OnlyExactly256BytesAndTheOwnFormatsKeepTheirMeaning) {
    const std::vector<uint8_t> classic = ClassicBytes(RandomPerfect(16, 16, 8).walls, 0xF);
    for (const size_t size : {255u, 257u}) {
        std::vector<uint8_t> bytes = classic;
        bytes.resize(size, 0x0F);
        const auto result = ParseMazeBytes(bytes, "short.maz");
        ASSERT_TRUE(std::holds_alternative<MazeFileError>(result));
        EXPECT_EQ(std::get<MazeFileError>(result).kind, MazeFileErrorKind::ShortBinary);
    }
    // A first byte '0' still means the text format.
    std::vector<uint8_t> zero = classic;
    zero[0] = '0';
    const auto text = ParseMazeBytes(zero, "zero.maz");
    ASSERT_TRUE(std::holds_alternative<MazeFileError>(text));
    EXPECT_EQ(std::get<MazeFileError>(text).kind, MazeFileErrorKind::MalformedText);

    const std::vector<uint8_t> own = FormatMazeFile(RandomPerfect(8, 8, 9).walls, 2);
    const MazeFileData data = std::get<MazeFileData>(ParseMazeBytes(own, "own.maz"));
    EXPECT_EQ(data.format, MazeFormat::Text);
    EXPECT_FALSE(data.isImported());
    EXPECT_EQ(data.width, 0);
    EXPECT_TRUE(data.goals.empty());
}

}  // namespace
}  // namespace varnok
