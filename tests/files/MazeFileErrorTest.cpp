// Files that cannot be read and saves that cannot be made: a typed error naming the file and the
// problem, no maze, and an old file that survives a failed save.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <variant>

#include "TempFolder.h"
#include "TextMazeHelpers.h"
#include "files/MazeFile.h"
#include "testsupport/Scenarios.h"
#include "testsupport/SpecialFiles.h"

namespace varnok {
namespace {

using scenarios::OpenMaze;
using testing::ReadBytes;
using testing::ReplaceWord;
using testing::TempFolder;
using testing::TextOf;
using testing::WriteText;

// Expects the read to fail. If it returns a maze, the failure is recorded and a default error is
// returned, so the test goes on and its field checks fail too, instead of std::get throwing.
MazeFileError ReadFails(const std::string& path) {
    auto result = ReadMazeFile(path);
    if (!std::holds_alternative<MazeFileError>(result)) {
        ADD_FAILURE() << path << " was read as a maze";
        return {};
    }
    return std::get<MazeFileError>(std::move(result));
}

// The text of an open 32 x 32 maze, the base that each malformed case edits one word of.
std::string NewMazeText() {
    return TextOf(OpenMaze(32, 32).walls);
}

// line and number stay 0 for errors that have no place in the text; reason is a fragment the
// message must contain.
struct ReadErrorCase {
    std::string name;
    std::string content;
    MazeFileErrorKind kind;
    int line;
    int number;
    std::string reason;  // a part of the message
};

void PrintTo(const ReadErrorCase& c, std::ostream* os) {
    *os << c.name;
}

// Each test gets its own TempFolder, removed together with the fixture.
class MazeFileReadError : public ::testing::TestWithParam<ReadErrorCase> {
protected:
    TempFolder folder_;
};

TEST_P(MazeFileReadError, NamesTheFileAndTheProblem) {
    const ReadErrorCase& c = GetParam();
    const std::string path = folder_.File("bad.maz");
    WriteText(path, c.content);

    const MazeFileError error = ReadFails(path);
    EXPECT_EQ(error.kind, c.kind);
    // path is expected to equal the path as given.
    EXPECT_EQ(error.path, path);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.number, c.number);
    // The message quotes the full path in 「」 brackets.
    EXPECT_NE(error.message.find("「" + path + "」"), std::string::npos) << error.message;
    EXPECT_NE(error.message.find(c.reason), std::string::npos) << error.message;
    if (c.kind == MazeFileErrorKind::MalformedText) {
        const std::string where =
            std::to_string(c.line) + " 行目、" + std::to_string(c.number) + " 番目の数値";
        EXPECT_NE(error.message.find(where), std::string::npos) << error.message;
    }
}

// Numbers 1 to 4 are the title words on lines 1 and 2; line n >= 3 holds numbers 4n - 7 to 4n - 4.
INSTANTIATE_TEST_SUITE_P(
    Files, MazeFileReadError,
    ::testing::Values(
        ReadErrorCase{"Empty", "", MazeFileErrorKind::Empty, 0, 0, "空です"},
        ReadErrorCase{"OneByte", "\x01", MazeFileErrorKind::ShortBinary, 0, 0, "1 バイト"},
        ReadErrorCase{"ShortBinary", std::string(1023, '\xDD'), MazeFileErrorKind::ShortBinary, 0,
                      0, "1023 バイト"},
        // Any longer file would read as some maze: a binary maze is exactly 1024 bytes.
        ReadErrorCase{"LongBinary", std::string(1025, '\xDD'), MazeFileErrorKind::LongBinary, 0,
                      0, "1025 バイトあり、迷路ファイルではありません"},
        ReadErrorCase{"ReadmeRenamed", "# Varnok\n\n" + std::string(3000, 'x'),
                      MazeFileErrorKind::LongBinary, 0, 0, "3010 バイトあり"},
        // The size named is the whole file's, not the part looked at.
        ReadErrorCase{"BeyondTheReadLimit", std::string(3 << 20, '\x5A'),
                      MazeFileErrorKind::LongBinary, 0, 0, "3145728 バイトあり"},
        ReadErrorCase{"MissingComma", ReplaceWord(NewMazeText(), 5, 2, "0x00000000 "),
                      MazeFileErrorKind::MalformedText, 5, 14, "コンマではなく空白"},
        ReadErrorCase{"Semicolon", ReplaceWord(NewMazeText(), 3, 1, "0x91111111;"),
                      MazeFileErrorKind::MalformedText, 3, 5, "コンマではなく「;」"},
        ReadErrorCase{"BadDigitInsideTheNumber", ReplaceWord(NewMazeText(), 10, 1, "0x8000g000,"),
                      MazeFileErrorKind::MalformedText, 10, 33, "コンマではなく「g」"},
        ReadErrorCase{"NoDigit", ReplaceWord(NewMazeText(), 12, 3, "zz,"),
                      MazeFileErrorKind::MalformedText, 12, 43, "数字ではない「z」"},
        ReadErrorCase{"PrefixWithoutDigits", ReplaceWord(NewMazeText(), 1, 2, "0x,"),
                      MazeFileErrorKind::MalformedText, 1, 2, "数字ではない「,」"},
        ReadErrorCase{"Sign", ReplaceWord(NewMazeText(), 7, 4, "-0x2,"),
                      MazeFileErrorKind::MalformedText, 7, 24, "数字ではない「-」"},
        ReadErrorCase{"LargerThan32Bits", ReplaceWord(NewMazeText(), 34, 4, "0x100000000,"),
                      MazeFileErrorKind::MalformedText, 34, 132, "32 ビット"},
        ReadErrorCase{"EndsAfterLine20", NewMazeText().substr(0, 2 * 24 + 18 * 46),
                      MazeFileErrorKind::MalformedText, 20, 77, "ファイルが終わっています"},
        ReadErrorCase{"EndsInsideTheLastNumber", NewMazeText().substr(0, NewMazeText().size() - 3),
                      MazeFileErrorKind::MalformedText, 34, 132, "途中でファイルが終わって"},
        // A binary file whose first cell byte is 0x30 ('0') is taken for text.
        ReadErrorCase{"BinaryStartingWithDigitZero", "0\x11" + std::string(1022, '\x11'),
                      MazeFileErrorKind::MalformedText, 1, 1, "バイト 0x11"}),
    [](const auto& info) { return info.param.name; });

TEST(MazeFileLineNumbers, LoneCarriageReturnsEndLines) {
    TempFolder folder;
    std::string text = ReplaceWord(NewMazeText(), 6, 1, "0x8000000x,");
    // Each "\r\n" loses its "\n", which leaves lone "\r" line ends. Searching again from at is
    // enough, because the "\r" there is now followed by other text.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at + 1, 1);
    }
    WriteText(folder.File("mac.maz"), text);
    const MazeFileError error = ReadFails(folder.File("mac.maz"));
    EXPECT_EQ(error.line, 6);
    EXPECT_EQ(error.number, 17);
}

TEST(MazeFileSize, OnlyTheFirstMebibyteOfATextFileIsLookedAt) {
    TempFolder folder;
    const std::string padded = folder.File("padded.maz");
    // The 4 bytes of "0x0," followed by 2 MiB of spaces put the second number past the first MiB,
    // so it is reported as number 2 with the limit named.
    WriteText(padded, "0x0," + std::string(2 << 20, ' ') + NewMazeText());
    const MazeFileError error = ReadFails(padded);
    EXPECT_EQ(error.number, 2);
    EXPECT_NE(error.message.find("先頭 1 MiB"), std::string::npos) << error.message;

    const std::string trailing = folder.File("trailing.maz");
    WriteText(trailing, NewMazeText() + std::string(2 << 20, 'x'));
    // A complete maze inside the first MiB reads fine even with 2 MiB of other bytes after it.
    EXPECT_TRUE(std::holds_alternative<MazeFileData>(ReadMazeFile(trailing)));
}

TEST(MazeFileSize, AFileOfExactlyOneMebibyteIsReadWhole) {
    TempFolder folder;
    const std::string start = "0x0,";
    const std::string whole = folder.File("whole.maz");
    // 4 bytes plus (1 << 20) − 4 spaces make exactly 1048576 bytes. All of it is read, so the
    // error is that the file ends with no second number.
    WriteText(whole, start + std::string((1 << 20) - start.size(), ' '));
    const MazeFileError ended = ReadFails(whole);
    EXPECT_EQ(ended.number, 2);
    EXPECT_NE(ended.message.find("数値がないままファイルが終わっています"), std::string::npos)
        << ended.message;

    // One byte more and the reader stops short of the end.
    const std::string longer = folder.File("longer.maz");
    // At 1048577 bytes the last space lies past the limit, so the message names the limit instead.
    WriteText(longer, start + std::string((1 << 20) - start.size() + 1, ' '));
    EXPECT_NE(ReadFails(longer).message.find("先頭 1 MiB"), std::string::npos);
}

// A named pipe would block the open until someone writes, and a device such as /dev/zero
// reports size 0 and never ends: neither is opened.
TEST(MazeFileOpen, WhatIsNotARegularFileIsRefusedUnopened) {
    TempFolder folder;
    const std::string pipe = folder.File("pipe.maz");
    ASSERT_TRUE(testing::MakeFifo(pipe));
    MazeFileError fromPipe;
    // The same ten-second bound keeps a reader that opens the pipe from hanging the test.
    ASSERT_TRUE(testing::EndsWithin(
        std::chrono::seconds(10), [&] { fromPipe = ReadFails(pipe); }, pipe))
        << "the reader waited on the pipe";
    EXPECT_EQ(fromPipe.kind, MazeFileErrorKind::CannotOpen);
    EXPECT_NE(fromPipe.message.find("「" + pipe + "」を開けません: 名前付きパイプ"),
              std::string::npos)
        << fromPipe.message;

    // The skip comes after the pipe checks, so those checks still run without /dev/zero.
    if (!std::filesystem::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
    const std::string zeros = folder.File("zeros.maz");
    // The link in the folder names /dev/zero, so the refusal is decided by what the link names.
    std::filesystem::create_symlink("/dev/zero", zeros);
    const MazeFileError fromDevice = ReadFails(zeros);
    EXPECT_EQ(fromDevice.kind, MazeFileErrorKind::CannotOpen);
    EXPECT_NE(fromDevice.message.find("デバイス"), std::string::npos) << fromDevice.message;
}

TEST(MazeFileOpen, MissingFileAndFolderCannotBeOpened) {
    TempFolder folder;
    const MazeFileError missing = ReadFails(folder.File("none.maz"));
    EXPECT_EQ(missing.kind, MazeFileErrorKind::CannotOpen);
    EXPECT_NE(missing.message.find(folder.File("none.maz")), std::string::npos);
    EXPECT_NE(missing.message.find("見つかりません"), std::string::npos) << missing.message;

    // The folder itself is given as the file to read.
    const MazeFileError directory = ReadFails(folder.path().string());
    EXPECT_EQ(directory.kind, MazeFileErrorKind::CannotOpen);
    EXPECT_NE(directory.message.find("フォルダーです"), std::string::npos) << directory.message;
}

TEST(MazeFileOpen, UnreadableFileCannotBeOpened) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempFolder folder;
    const std::string path = folder.File("secret.maz");
    // An empty result means the write succeeded; mode 0 below then removes every permission.
    ASSERT_FALSE(WriteMazeFile(path, OpenMaze(32, 32).walls, 1));
    ::chmod(path.c_str(), 0);
    EXPECT_EQ(ReadFails(path).kind, MazeFileErrorKind::CannotOpen);
}

// SetUp writes old.maz with argument 2 and keeps its bytes. ExpectOldFileIntact checks that those
// bytes are unchanged and that no temporary file is left beside them. other_ is a different maze,
// so any save that did happen would change the bytes.
class MazeFileSave : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = folder_.File("old.maz");
        ASSERT_FALSE(WriteMazeFile(old_, OpenMaze(32, 32).walls, 2));
        oldBytes_ = ReadBytes(old_);
    }

    void ExpectOldFileIntact() {
        EXPECT_EQ(ReadBytes(old_), oldBytes_);
        EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"old.maz"}) << "temporary file left";
    }

    TempFolder folder_;
    std::string old_;
    std::vector<uint8_t> oldBytes_;
    const WallMap other_ = scenarios::Serpentine().walls;
};

TEST_F(MazeFileSave, FailingMidWriteLeavesTheOldFile) {
    // A file size limit below the text's 1520 bytes makes the write itself fail halfway.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    // 1000 bytes is below the 1520 the text needs, so the limit is hit partway through.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    const std::optional<MazeFileError> error = WriteMazeFile(old_, other_, 2);

    ::setrlimit(RLIMIT_FSIZE, &previous);
    // The limit and the handler are restored before any ASSERT can return, so later tests run
    // without them.
    std::signal(SIGXFSZ, previousHandler);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, MazeFileErrorKind::CannotWrite);
    EXPECT_EQ(error->path, old_);
    EXPECT_NE(error->message.find("「" + old_ + "」を保存できません: ファイルが大きすぎます"),
              std::string::npos)
        << error->message;
    ExpectOldFileIntact();
}

TEST_F(MazeFileSave, MissingFolderIsReported) {
    const std::string path = folder_.File("no-such-folder/new.maz");
    // The folder in the path does not exist; the error must name the full path and say it was not
    // found.
    const std::optional<MazeFileError> error = WriteMazeFile(path, other_, 1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, MazeFileErrorKind::CannotWrite);
    EXPECT_NE(error->message.find(path), std::string::npos);
    EXPECT_NE(error->message.find("見つかりません"), std::string::npos) << error->message;
    ExpectOldFileIntact();
}

TEST_F(MazeFileSave, FolderAsTargetIsReportedAndKept) {
    const std::string path = folder_.File("sub");
    std::filesystem::create_directory(path);
    const std::optional<MazeFileError> error = WriteMazeFile(path, other_, 1);
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find("フォルダーです"), std::string::npos) << error->message;
    // The directory is still a directory after the refused save.
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(MazeFileSave, ReadOnlyFolderLeavesTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    ::chmod(folder_.path().c_str(), 0555);
    const std::optional<MazeFileError> error = WriteMazeFile(old_, other_, 1);
    ::chmod(folder_.path().c_str(), 0755);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, MazeFileErrorKind::CannotWrite);
    ExpectOldFileIntact();
}

TEST_F(MazeFileSave, ReadOnlyFileIsRefusedAndKept) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    ::chmod(old_.c_str(), 0444);
    const std::optional<MazeFileError> error = WriteMazeFile(old_, other_, 1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, MazeFileErrorKind::CannotWrite);
    EXPECT_NE(error->message.find("アクセスが許可されていません"), std::string::npos)
        << error->message;
    ExpectOldFileIntact();
}

TEST_F(MazeFileSave, ReplacesALongerFileAndKeepsItsPermissionBits) {
    ::chmod(old_.c_str(), 0640);
    ASSERT_FALSE(WriteMazeFile(old_, other_, 1));
    // The argument 1 write gives 1024 bytes, fewer than the old file had, and none of the old tail
    // may remain.
    EXPECT_EQ(ReadBytes(old_).size(), 1024u);
    struct stat info {};
    ASSERT_EQ(::stat(old_.c_str(), &info), 0);
    // Masking with 07777 keeps the permission bits, and the 0640 set on the old file must carry
    // over.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"old.maz"});
}

TEST_F(MazeFileSave, ThroughASymbolicLinkReplacesTheFileItNames) {
    const std::string link = folder_.File("link.maz");
    // The link target is the relative name old.maz, resolved inside the folder.
    std::filesystem::create_symlink("old.maz", link);
    ASSERT_FALSE(WriteMazeFile(link, other_, 1));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    const std::vector<uint8_t> saved = ReadBytes(old_);
    // The saved bytes must equal the WallMap's bytes one for one, while the link stays a link.
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), other_.begin(), other_.end()));
}

}  // namespace
}  // namespace varnok
