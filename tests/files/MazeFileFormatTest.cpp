// The two maze file formats as written and read: layout byte for byte, bit orders, round trips,
// the lenient number syntax and the title.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "TempFolder.h"
#include "TextMazeHelpers.h"
#include "files/MazeFile.h"
#include "testsupport/Scenarios.h"

namespace varnok {
namespace {

using scenarios::OpenMaze;
using scenarios::RandomPerfect;
using scenarios::Serpentine;
using testing::ReadBytes;
using testing::TempFolder;
using testing::TextOf;
using testing::WriteBytes;
using testing::WriteText;

// Reads a maze file that the test expects to be valid; a read error is reported as a test failure
// and a default MazeFileData is returned so the test goes on, and its later comparisons then fail
// instead of the test crashing.
MazeFileData ReadOk(const std::string& path) {
    auto result = ReadMazeFile(path);
    if (const auto* error = std::get_if<MazeFileError>(&result)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    // The error case has returned already, so the variant holds MazeFileData; moving it out avoids
    // copying the wall map.
    return std::get<MazeFileData>(std::move(result));
}

// Concatenates line times over, e.g. Repeat("ab", 3) is "ababab"; a count of zero or less gives an
// empty string.
std::string Repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += line;
    return text;
}

// Each test gets its own TempFolder, so the files are gone when the fixture is destroyed.
class MazeFile : public ::testing::Test {
protected:
    TempFolder folder_;
};

TEST_F(MazeFile, NewMazeAsTextIsTheDocumentedLayout) {
    const std::string path = folder_.File("new.maz");
    // Kind 2 asks for the text format; WriteMazeFile returns something false on success, so the
    // assertion stops the test if writing failed.
    ASSERT_FALSE(WriteMazeFile(path, OpenMaze(32, 32).walls, 2));

    // Two title lines of two words each, then 32 maze lines of four words each.
    const std::string expected = Repeat("0x00000000,0x00000000,\r\n", 2) +
                                 "0x91111111,0x11111111,0x11111111,0x11111113,\r\n" +
                                 Repeat("0x80000000,0x00000000,0x00000000,0x00000002,\r\n", 30) +
                                 "0xec444444,0x44444444,0x44444444,0x44444446,\r\n";
    const std::vector<uint8_t> bytes = ReadBytes(path);
    // 2 lines × 24 bytes (two 10-character words, two commas, CR LF) plus 32 lines × 46 bytes
    // (four words, four commas, CR LF) gives 48 + 1472 = 1520.
    EXPECT_EQ(bytes.size(), 1520u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

TEST_F(MazeFile, NewMazeAsBinaryIsItsWallBytesColumnByColumn) {
    const std::string path = folder_.File("new.maz");
    const WallMap maze = OpenMaze(32, 32).walls;
    // Kind 1 asks for the binary format: one byte for each of the 32 × 32 cells, hence the 1024
    // bytes checked below.
    ASSERT_FALSE(WriteMazeFile(path, maze, 1));

    const std::vector<uint8_t> bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 1024u);
    EXPECT_EQ(bytes[0], 0xDD);
    EXPECT_EQ(bytes[1], 0x11);
    EXPECT_EQ(bytes[2], 0x11);
    EXPECT_EQ(bytes[31], 0x33);
    EXPECT_EQ(bytes[32], 0x99);
    // The whole file must equal the wall map itself, so the binary writer copies the wall bytes
    // unchanged in map order.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), maze.begin()));
}

// One write-then-read case: writtenKind is passed to WriteMazeFile, and readKind is the fileKind
// the reader must report.
struct RoundTripCase {
    std::string name;
    WallMap maze;
    int32_t writtenKind;
    int32_t readKind;
};

// Lets gtest print a failing case by its name rather than by its raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class MazeFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {
protected:
    TempFolder folder_;
};

TEST_P(MazeFileRoundTrip, ReadsBackTheSameWalls) {
    const RoundTripCase& c = GetParam();
    const std::string path = folder_.File("maze.maz");
    ASSERT_FALSE(WriteMazeFile(path, c.maze, c.writtenKind));

    // Neither format written here carries a title, so the title read back must be empty.
    const MazeFileData data = ReadOk(path);
    EXPECT_EQ(data.maze, c.maze);
    EXPECT_EQ(data.fileKind, c.readKind);
    EXPECT_EQ(data.title, "");
}

INSTANTIATE_TEST_SUITE_P(
    BothFormats, MazeFileRoundTrip,
    ::testing::Values(RoundTripCase{"OpenBinary", OpenMaze(32, 32).walls, 1, 1},
                      RoundTripCase{"OpenText", OpenMaze(32, 32).walls, 2, 2},
                      RoundTripCase{"SerpentineBinary", Serpentine().walls, 1, 1},
                      RoundTripCase{"SerpentineText", Serpentine().walls, 2, 2},
                      RoundTripCase{"Random32Text", RandomPerfect(32, 32, 1).walls, 2, 2},
                      RoundTripCase{"Random16Binary", RandomPerfect(16, 16, 2).walls, 1, 1},
                      // The run's info window has no format yet: it is saved as text.
                      RoundTripCase{"NoKindWritesText", RandomPerfect(8, 5, 3).walls, 0, 2}),
    [](const auto& info) { return info.param.name; });

// Binary keeps the whole byte, but the text format stores only the low nibble and the reader
// copies it into the high nibble, so 0x12 comes back as 0x22.
TEST_F(MazeFile, UnequalNibblesSurviveBinaryButTextKeepsTheLowNibbleOnly) {
    WallMap maze = OpenMaze(32, 32).walls;
    const int cell = CellIndex(3, 4);
    maze[cell] = 0x12;  // sensed North wall below a frame West wall

    const std::string binary = folder_.File("binary.maz");
    ASSERT_FALSE(WriteMazeFile(binary, maze, 1));
    EXPECT_EQ(ReadOk(binary).maze, maze);

    const std::string text = folder_.File("text.maz");
    ASSERT_FALSE(WriteMazeFile(text, maze, 2));
    const MazeFileData read = ReadOk(text);
    EXPECT_EQ(read.maze[cell], 0x22);
    // Apart from that one cell, the text round trip must leave every wall unchanged.
    maze[cell] = 0x22;
    EXPECT_EQ(read.maze, maze);
}

TEST_F(MazeFile, BinaryInFileOrderIsConvertedAndSavedInWallByteOrder) {
    const WallMap maze = RandomPerfect(32, 32, 4).walls;
    std::vector<uint8_t> fileOrder;
    // Builds the file in file order: the low nibble is FileNibbleFromWallByte of each cell, and
    // the high nibble is (i × 0x50) & 0xF0, e.g. 0x50, 0xA0, 0xF0, 0x40 for i = 1 to 4.
    for (size_t i = 0; i < maze.size(); ++i) {
        // The high nibble of a file-order byte carries nothing; give it noise.
        fileOrder.push_back(static_cast<uint8_t>((i * 0x50) & 0xF0) |
                            FileNibbleFromWallByte(maze[i]));
    }
    const std::string path = folder_.File("file-order.maz");
    WriteBytes(path, fileOrder);

    // The reader has to recognise file order by itself, ignore the noisy high nibbles and convert
    // the result to wall bytes.
    const MazeFileData data = ReadOk(path);
    EXPECT_EQ(data.fileKind, 1);
    EXPECT_EQ(data.maze, maze);

    // Writing back with the kind that was read gives wall-byte order, not the file order that was
    // read.
    ASSERT_FALSE(WriteMazeFile(path, data.maze, data.fileKind));
    const std::vector<uint8_t> saved = ReadBytes(path);
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), maze.begin(), maze.end()));
}

TEST_F(MazeFile, StartCellWithNorthWallMakesAWallByteFileReadAsFileOrder) {
    WallMap maze = OpenMaze(32, 32).walls;
    // Setting North on the start cell is what makes the reader take this wall-byte file for a
    // file-order file.
    maze[0] |= North;
    maze[CellIndex(7, 9)] = 0x10;  // a West wall in the high nibble only
    const std::string path = folder_.File("north.maz");
    ASSERT_FALSE(WriteMazeFile(path, maze, 1));

    const MazeFileData data = ReadOk(path);
    EXPECT_EQ(data.fileKind, 1);
    EXPECT_EQ(data.maze[CellIndex(0, 5)], North);  // was a West wall
    EXPECT_EQ(data.maze[CellIndex(7, 9)], 0x00);   // the high nibble is dropped
    // Read as file order, each byte's low nibble is turned by Rotate(…, 1) and its high nibble is
    // lost, as the 0x10 cell shows.
    for (int cell = 0; cell < kCellCount; ++cell) {
        ASSERT_EQ(data.maze[cell], Rotate(maze[cell], 1)) << "cell " << cell;
    }
}

// Text after the 132nd number is ignored; a binary file has no end marker, so one byte more
// makes it no maze file (MazeFileReadError.LongBinary).
TEST_F(MazeFile, TextAfterTheMazeIsIgnored) {
    const WallMap maze = RandomPerfect(32, 32, 5).walls;
    // A malformed word and raw control bytes follow all 132 numbers (4 title words plus 32 × 4
    // maze words), and they must not disturb the maze that was read.
    WriteText(folder_.File("long-text.maz"), TextOf(maze) + "0xzz, not a number\r\n\x01\x02");
    EXPECT_EQ(ReadOk(folder_.File("long-text.maz")).maze, maze);
}

// rewrite turns a correctly formatted text file into a variant that the lenient parser must read
// as the same maze.
struct SyntaxCase {
    std::string name;
    std::string (*rewrite)(std::string);
};

void PrintTo(const SyntaxCase& c, std::ostream* os) {
    *os << c.name;
}

class MazeFileTextSyntax : public ::testing::TestWithParam<SyntaxCase> {
protected:
    TempFolder folder_;
};

// The search resumes after the inserted text, so a replacement that contains from, such as "0x" →
// "0x000", is not scanned again and the loop ends.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

TEST_P(MazeFileTextSyntax, ReadsTheSameMaze) {
    const WallMap maze = Serpentine().walls;
    const std::string path = folder_.File("syntax.maz");
    // The file is written as raw bytes, so the rewritten line ends reach the reader unchanged.
    WriteText(path, GetParam().rewrite(TextOf(maze)));
    const MazeFileData data = ReadOk(path);
    EXPECT_EQ(data.maze, maze);
    EXPECT_EQ(data.fileKind, 2);
}

// Each variant changes one aspect of the syntax: letter case, the hex prefix, line ends, blanks
// and tabs between words, and the number of digits.
INSTANTIATE_TEST_SUITE_P(
    Lenient, MazeFileTextSyntax,
    ::testing::Values(
        SyntaxCase{"UpperCaseDigitsAndPrefix",
                   [](std::string t) {
                       // Upper-cases the hex digits and turns each "0x" into "0X".
                       for (char& ch : t) ch = static_cast<char>(std::toupper(ch));
                       return t;
                   }},
        SyntaxCase{"NoPrefix", [](std::string t) { return Replaced(t, "0x", ""); }},
        SyntaxCase{"LineFeedsOnly", [](std::string t) { return Replaced(t, "\r\n", "\n"); }},
        SyntaxCase{
            "AllOnOneLineWithBlanksAndTabs",
            [](std::string t) { return Replaced(Replaced(t, "\r\n", " \t"), ",0", ",  0"); }},
        SyntaxCase{"LeadingZeros", [](std::string t) { return Replaced(t, "0x", "0x000"); }}),
    [](const auto& info) { return info.param.name; });

// line1 and line2 replace the two title lines of a text file; title is the decoded text the reader
// must report.
struct TitleCase {
    std::string name;
    std::string line1;
    std::string line2;
    std::string title;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class MazeFileTitle : public ::testing::TestWithParam<TitleCase> {
protected:
    TempFolder folder_;
};

TEST_P(MazeFileTitle, IsTheTitleWordsUpToTheFirstZeroByte) {
    const TitleCase& c = GetParam();
    const WallMap maze = OpenMaze(32, 32).walls;
    const std::string path = folder_.File("titled.maz");
    // Only the title lines change, so the maze read back must still be the open maze.
    WriteText(path, testing::WithTitleLines(TextOf(maze), c.line1, c.line2));

    const MazeFileData data = ReadOk(path);
    // The title is taken from the words' bytes in the order they are written (0x41424344 gives
    // "ABCD"), stops at the first zero byte, and is decoded with U+FFFD for bytes that cannot be
    // decoded.
    EXPECT_EQ(data.title, c.title);
    EXPECT_EQ(data.maze, maze);
}

INSTANTIATE_TEST_SUITE_P(
    TextFiles, MazeFileTitle,
    ::testing::Values(
        TitleCase{"AtoH", "0x41424344,0x45464748,", "0x00000000,0x00000000,", "ABCDEFGH"},
        TitleCase{"AtoPAcrossBothLines", "0x41424344,0x45464748,", "0x494a4b4c,0x4d4e4f50,",
                  "ABCDEFGHIJKLMNOP"},
        TitleCase{"FirstByteZeroIsEmpty", "0x00424344,0x45464748,", "0x494a4b4c,0x4d4e4f50,", ""},
        TitleCase{"ZeroByteInsideAWordEndsIt", "0x41420044,0x45464748,", "0x00000000,0x00000000,",
                  "AB"},
        TitleCase{"ShiftJis", "0x96c09848,0x00000000,", "0x00000000,0x00000000,", "迷路"},
        // Code page 932 keeps 0x5C a backslash where strict Shift_JIS makes it a yen sign.
        TitleCase{"BackslashStaysABackslash", "0x5c000000,0x00000000,", "0x00000000,0x00000000,",
                  "\\"},
        TitleCase{"InvalidByteIsReplaced", "0x41804243,0x00000000,", "0x00000000,0x00000000,",
                  "A\uFFFDBC"},
        TitleCase{"LoneLeadByteAtTheEndIsReplaced", "0x41414141,0x41414141,",
                  "0x41414141,0x41414196,", "AAAAAAAAAAAAAAA\uFFFD"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace varnok
