// The maze library's scan: which files it finds below a folder, what it reads from each, and
// that a broken file is an entry with its error.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/MazeModel.h"
#include "core/RandomMaze.h"
#include "files/LibraryScan.h"
#include "files/MazeFileName.h"
#include "files/ShippedMazes.h"

namespace varnok {
namespace {

using testing::TempFolder;
using testing::WriteText;
namespace fs = std::filesystem;

// 3 x 2, goals on the top row; the cells East of the start cannot be reached.
const std::string kSmall =
    "o---o---o---o\n"
    "| G   G |   |\n"
    "o   o---o   o\n"
    "| S |       |\n"
    "o---o---o---o\n";

// Collects entry names in scan order, so one comparison checks both which files were found and
// their order.
std::vector<std::string> Names(const std::vector<LibraryEntry>& entries) {
    std::vector<std::string> names;
    for (const LibraryEntry& entry : entries) names.push_back(entry.name);
    return names;
}

// Runs the steps of a library scan. It lists the maze files below each folder, with folder-level
// problems appended to problems. It reads each file as an entry against its root. Then it marks
// duplicates, which needs every entry read first because entries are compared with one another.
std::vector<LibraryEntry> Scan(const std::vector<fs::path>& folders,
                               std::vector<std::string>& problems) {
    std::vector<LibraryEntry> entries;
    for (const LibraryFile& file : ListLibraryFiles(folders, problems)) {
        entries.push_back(ReadLibraryEntry(file.path, file.root));
    }
    MarkDuplicates(entries);
    return entries;
}

TEST(LibraryScan, FindsMazeFilesBelowTheFolderAndListsBrokenOnesWithTheirError) {
    TempFolder folder;
    fs::create_directories(folder.path() / "classic" / "old");
    fs::create_directories(folder.path() / ".git" / "objects");
    WriteText(folder.File("classic/small.txt"), kSmall);
    WriteText(folder.File("classic/old/copy.MAZE"), kSmall);  // the same maze again
    WriteText(folder.File("classic/broken.txt"), "o---o---o\n| S   \no---o---o\n");
    WriteText(folder.File("empty.maz"), "");
    WriteText(folder.File("README.md"), "not a maze");
    WriteText(folder.File(".git/objects/x.txt"), kSmall);

    std::vector<std::string> problems;
    const std::vector<LibraryEntry> entries = Scan({folder.path()}, problems);
    EXPECT_TRUE(problems.empty());
    // The maze inside .git and README.md are not listed; the upper-case .MAZE and the empty and
    // broken files are. The order follows the path relative to the root: classic/broken.txt,
    // classic/old/copy.MAZE, classic/small.txt, empty.maz.
    ASSERT_EQ(Names(entries),
              (std::vector<std::string>{"broken.txt", "copy.MAZE", "small.txt", "empty.maz"}));

    const LibraryEntry& broken = entries[0];
    EXPECT_FALSE(broken.Readable());
    // The error names the file it came from, and folder is the entry's folder relative to the
    // scanned root.
    EXPECT_NE(broken.error.find("broken.txt"), std::string::npos) << broken.error;
    EXPECT_EQ(broken.folder, "classic");
    // The empty file is still an entry: unreadable, with a non-empty error.
    EXPECT_FALSE(entries[3].Readable());
    EXPECT_FALSE(entries[3].error.empty());

    const LibraryEntry& small = entries[2];
    EXPECT_TRUE(small.Readable()) << small.error;
    EXPECT_EQ(small.width, 3);
    EXPECT_EQ(small.height, 2);
    // The goals drawn on the top row are cells (0,1) and (1,1), so y counts up from the start's
    // row, y = 0.
    EXPECT_EQ(small.goalCells, (std::vector<int32_t>{CellIndex(0, 1), CellIndex(1, 1)}));
    // Two rules fail, so Passed is false while the entry stays readable and counts as classic.
    EXPECT_EQ(small.failedRules, (std::vector<std::string>{"all_reachable", "no_wall_follower"}));
    EXPECT_FALSE(small.Passed());
    EXPECT_TRUE(small.Classic());
    // bytes is the size of the file as written.
    EXPECT_EQ(small.bytes, kSmall.size());

    // The copy comes first in path order, so the original is the one marked.
    EXPECT_EQ(entries[1].folder, (fs::path("classic") / "old").string());
    EXPECT_TRUE(entries[1].duplicateOf.empty());
    // duplicateOf holds the full path of the earlier entry, and the first entry of a matching set
    // keeps it empty.
    EXPECT_EQ(small.duplicateOf, entries[1].path);
}

TEST(LibraryScan, AMissingFolderIsAProblemAndTheOthersAreStillScanned) {
    TempFolder folder;
    WriteText(folder.File("small.txt"), kSmall);
    std::vector<std::string> problems;
    // The missing folder is listed first; its problem must not stop the second folder from being
    // scanned.
    const auto entries = Scan({folder.path() / "missing", folder.path()}, problems);
    EXPECT_EQ(Names(entries), std::vector<std::string>{"small.txt"});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("missing"), std::string::npos) << problems[0];
}

// A subfolder the scan cannot look into is a row of its own that says so, not a silent gap; a
// README renamed .maz is no maze however long it is.
TEST(LibraryScan, AnUnreadableSubfolderAndAFileOfNoMazeSizeAreListedAsUnreadable) {
    TempFolder folder;
    fs::create_directories(folder.path() / "locked");
    WriteText(folder.File("locked/inside.txt"), kSmall);
    WriteText(folder.File("README.maz"), "# Mazes\n\n" + std::string(2000, '.'));
    // With every permission removed, the scan cannot list locked. Permissions are restored right
    // after Scan, before any assertion can return, so TempFolder can delete the folder.
    fs::permissions(folder.path() / "locked", fs::perms::none);
    std::vector<std::string> problems;
    const std::vector<LibraryEntry> entries = Scan({folder.path()}, problems);
    fs::permissions(folder.path() / "locked", fs::perms::owner_all);

    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "README.maz");
    EXPECT_FALSE(entries[0].Readable());
    // "# Mazes\n\n" is 9 bytes, plus 2000 dots, which makes 2009. The message gives the whole file
    // size.
    EXPECT_NE(entries[0].error.find("2009 バイト"), std::string::npos) << entries[0].error;
    // Root can list the locked folder, so only its row is left unchecked.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    // The row is named after the folder, not after the file inside it.
    EXPECT_EQ(entries[1].name, "locked");
    EXPECT_FALSE(entries[1].Readable());
    EXPECT_NE(entries[1].error.find("アクセスが許可されていません"), std::string::npos)
        << entries[1].error;
}

// Each maze Varnok ships reads back as the generator made it, with its size and centre goals,
// and passes every rule of the maze check: ten of each contest size.
TEST(ShippedMazes, ReadBackAsGeneratedAndPassEveryRule) {
    TempFolder folder;
    int classic = 0;
    // Each shipped maze is written under its shipped file name and read back as a library scan
    // would read it.
    for (const ShippedMaze& shipped : kShippedMazes) {
        SCOPED_TRACE(ShippedMazeFileName(shipped));
        WriteText(folder.File(ShippedMazeFileName(shipped)), ShippedMazeDrawing(shipped));
        const LibraryEntry entry =
            ReadLibraryEntry(folder.File(ShippedMazeFileName(shipped)), folder.path());
        ASSERT_TRUE(entry.Readable()) << entry.error;
        EXPECT_EQ(entry.width, shipped.size);
        EXPECT_EQ(entry.height, shipped.size);
        // The message, and so front(), is evaluated only when the check fails, that is, when the
        // list is non-empty.
        EXPECT_TRUE(entry.failedRules.empty()) << entry.failedRules.front();
        // Generating again from the same size and seed gives the goal area and cells to compare
        // against.
        const RandomMaze made = GenerateRandomMaze(shipped.size, shipped.size, shipped.seed);
        EXPECT_EQ(entry.goalCells, made.goalArea);
        for (int32_t x = 0; x < shipped.size; ++x) {
            for (int32_t y = 0; y < shipped.size; ++y) {
                // Only the low four bits of each cell are compared, at every x and y.
                EXPECT_EQ(entry.maze[CellIndex(x, y)] & 0x0F, made.maze[CellIndex(x, y)] & 0x0F)
                    << x << "," << y;
            }
        }
        classic += entry.Classic() ? 1 : 0;
    }
    // Exactly ten of the shipped mazes must count as classic.
    EXPECT_EQ(classic, 10);
}

// A test name, the file name to parse, and the expected contest and year. An empty contest and
// year 0 mean nothing was found.
struct NameCase {
    const char* name;
    const char* file;
    const char* contest;
    int32_t year;
};

// Lets googletest print a case by its test name.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class MazeFileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(MazeFileNames, GiveTheContestAndTheYear) {
    // Only a bare file name is parsed, with no folder.
    const MazeFileName parsed = ParseMazeFileName(GetParam().file);
    EXPECT_EQ(parsed.contest, GetParam().contest);
    EXPECT_EQ(parsed.year, GetParam().year);
}

// The cases map 89 to 1989 and 03 to 2003, and korea94x to Korea. A three-digit number such as 033
// or 005 is passed over for the year after it, while 20161, a number glued to seed, and 13 give no
// year.
INSTANTIATE_TEST_SUITE_P(
    Archive, MazeFileNames,
    ::testing::Values(NameCase{"NumberedAllJapan", "alljapan-033-2012-frsh-fin.txt", "All Japan",
                               2012},
                      NameCase{"YearGlued", "apec2016.txt", "APEC", 2016},
                      NameCase{"HalfSizeJapan", "japan2019hef.txt", "All Japan", 2019},
                      NameCase{"UkNovember", "uknov2011q.txt", "UK", 2011},
                      NameCase{"TwoDigitYear", "minos03f.txt", "Minos", 2003},
                      NameCase{"TwoDigitLastCentury", "us89.txt", "US", 1989},
                      NameCase{"UpperCase", "AAMC24Maze.txt", "AAMC", 2024},
                      NameCase{"Taiwan", "taiwan2013hef.txt", "Taiwan", 2013},
                      NameCase{"CapitalisedWithWords", "Portugal-2024-Final.txt", "Portugal", 2024},
                      NameCase{"RegionalJapan", "kyushu-015-1996.txt", "Kyushu", 1996},
                      NameCase{"LongerPrefixWins", "korea94x.txt", "Korea", 1994},
                      NameCase{"ShortPrefixTwoDigits", "kor88.txt", "Korea", 1988},
                      NameCase{"YearOnly", "maze-1998.maz", "", 1998},
                      NameCase{"NumberNotAYear", "alljapan-005-1984.txt", "All Japan", 1984},
                      NameCase{"NothingToSay", "13ye.txt", "", 0},
                      NameCase{"LongNumber", "maze20161.txt", "", 0},
                      NameCase{"SeedNotAYear", "varnok-16x16-seed2040.txt", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnok
