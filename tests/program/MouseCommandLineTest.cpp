// Splitting a mouse program's command line by the shell's quoting rules, without a shell, and
// cutting its output into bounded lines.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "program/BoundedLines.h"
#include "program/MouseCommandLine.h"
#include "program/MouseLineSplitter.h"

namespace varnok {
namespace {

using Args = std::vector<std::string>;

// One row of the splitting table: the name gtest shows, the line given to SplitCommandLine, and
// the arguments it must yield, in order.
struct SplitCase {
    const char* name;
    std::string line;
    Args args;
};

// gtest prints a failing parameter through this overload, so a failure shows the row's name
// instead of a dump of its strings.
void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineSplit : public ::testing::TestWithParam<SplitCase> {};

// SplitCommandLine returns a variant holding either the argument vector or a message string, and
// the assertion prints the message when a line is refused. The second check runs the expected
// arguments through JoinCommandLine and splits them again, so each row also checks that joining
// quotes whatever the splitter would otherwise take apart.
TEST_P(CommandLineSplit, GivesTheArguments) {
    const auto split = SplitCommandLine(GetParam().line);
    ASSERT_TRUE(std::holds_alternative<Args>(split)) << std::get<std::string>(split);
    EXPECT_EQ(std::get<Args>(split), GetParam().args);
    // Joined again, the arguments split the same.
    EXPECT_EQ(std::get<Args>(SplitCommandLine(JoinCommandLine(GetParam().args))), GetParam().args);
}

// The lambda turns each row's name into the test's suffix, so names must stay unique and use only
// letters, digits and underscores. In the Blank row, a line of blanks yields no arguments at all,
// while the empty quotes in other rows each yield one empty argument.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineSplit,
    ::testing::Values(
        SplitCase{"Blank", " \t ", {}},
        SplitCase{"RunsOfBlanks", "  ./mouse \t--fast  x\n", {"./mouse", "--fast", "x"}},
        SplitCase{"SingleQuotesKeepEverything",
                  R"(a 'b c' '$HOME\"x' '')",
                  {"a", "b c", R"($HOME\"x)", ""}},
        SplitCase{
            "DoubleQuotesEscapeFourCharacters", R"("a \" \\ \$ \` \n b")", {R"(a " \ $ ` \n b)"}},
        SplitCase{"BackslashNewlineVanishes", "\"a\\\nb\" c\\\nd", {"ab", "cd"}},
        SplitCase{"BackslashOutsideQuotes", R"(a\ b \' \" \\x)", {"a b", "'", "\"", "\\x"}},
        SplitCase{"QuotesJoinTheTextAround", R"(x"a b"'c'd "")", {"xa bcd", ""}},
        SplitCase{"NoExpansionOfAnyKind",
                  "~/m $HOME * `id` $(id) a;b|c&d>e",
                  {"~/m", "$HOME", "*", "`id`", "$(id)", "a;b|c&d>e"}},
        SplitCase{"OtherBytesPassThrough", "\xE8\xBF\xB7 'a\tb'", {"\xE8\xBF\xB7", "a\tb"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One refusal row: the line and the exact message expected in the variant's string alternative.
struct SplitErrorCase {
    const char* name;
    std::string line;
    const char* says;
};

void PrintTo(const SplitErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineRefused : public ::testing::TestWithParam<SplitErrorCase> {};

// Only the message alternative may come back, and its text is compared byte for byte, so rewording
// a message breaks these rows.
TEST_P(CommandLineRefused, SaysWhy) {
    const auto split = SplitCommandLine(GetParam().line);
    ASSERT_TRUE(std::holds_alternative<std::string>(split));
    EXPECT_EQ(std::get<std::string>(split), GetParam().says);
}

// In UnterminatedDouble the backslash escapes the final double quote, so the quote opened before c
// is still open at the end of the line.
INSTANTIATE_TEST_SUITE_P(Table, CommandLineRefused,
                         ::testing::Values(SplitErrorCase{"UnterminatedSingle", "a 'b c",
                                                          "3 桁目の一重引用符が閉じていません"},
                                           SplitErrorCase{"UnterminatedDouble", "ab \"c \\\"",
                                                          "4 桁目の二重引用符が閉じていません"},
                                           SplitErrorCase{
                                               "TrailingBackslash", "a b\\",
                                               "コマンドラインが \\ で終わっています"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Feeds each chunk in turn to the same splitter, collecting every finished line through the sink,
// and with finish set flushes whatever is still pending. The splitter keeps its partial line
// between calls, so one stream can be split across several calls.
std::vector<MouseLine> Split(MouseLineSplitter& splitter, const std::vector<std::string>& chunks,
                             bool finish) {
    std::vector<MouseLine> lines;
    const auto sink = [&](MouseLine&& line) { lines.push_back(std::move(line)); };
    for (const std::string& chunk : chunks) splitter.Feed(chunk, sink);
    if (finish) splitter.Finish(sink);
    return lines;
}

// The CR before the LF is dropped, and an empty line between two LFs still comes out as an empty
// line. The bytes after the last LF wait: "move" plus "Forward" make the 11 pending bytes. A
// second Finish finds nothing left and emits nothing.
TEST(MouseLineSplitter, JoinsChunksDropsCrAndKeepsTheLastLineAtTheEnd) {
    MouseLineSplitter splitter;
    const auto lines = Split(splitter, {"wall", "Front\r\nack\n\nmove", "Forward"}, false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "wallFront");
    EXPECT_EQ(lines[1].text, "ack");
    EXPECT_EQ(lines[2].text, "");
    EXPECT_EQ(splitter.Pending(), 11u);
    const auto last = Split(splitter, {}, true);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].text, "moveForward");
    EXPECT_TRUE(Split(splitter, {}, true).empty());
}

// With a cap of 8, a thousand 10-byte chunks never leave more than 8 bytes pending. When the LF
// arrives the line keeps its first 8 bytes and counts the rest as cut: 10000 + 2 for "ab" − 8 =
// 9994. The next line starts afresh with nothing cut.
TEST(MouseLineSplitter, CutsLongLinesAndHoldsNoMoreThanTheCap) {
    MouseLineSplitter splitter(8);
    std::vector<MouseLine> lines;
    const auto sink = [&](MouseLine&& line) { lines.push_back(std::move(line)); };
    for (int i = 0; i < 1000; ++i) splitter.Feed("0123456789", sink);
    EXPECT_EQ(splitter.Pending(), 8u);
    splitter.Feed("ab\nshort\n", sink);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "01234567");
    EXPECT_EQ(lines[0].cutBytes, 10000u + 2 - 8);
    EXPECT_EQ(lines[1].text, "short");
    EXPECT_EQ(lines[1].cutBytes, 0u);
}

// Built with 3 and 10, the store keeps at most three lines, and no more bytes than fit in ten.
// Total counts every line ever added and Dropped those pushed out. Since takes an index over all
// lines ever added, so Since(5) is just "f", the sixth line, while Since(0) gives only the lines
// still held.
TEST(BoundedLines, KeepsTheLastLinesWithinBothCaps) {
    BoundedLines lines(3, 10);
    for (const char* text : {"a", "bb", "ccc", "dddd"}) lines.Add(text);
    EXPECT_EQ(lines.Lines(), (std::deque<std::string>{"bb", "ccc", "dddd"}));
    lines.Add("eeeeeeee");  // 8 bytes: only "eeeeeeee" fits the 10 with nothing before it
    EXPECT_EQ(lines.Lines(), (std::deque<std::string>{"eeeeeeee"}));
    EXPECT_EQ(lines.Total(), 5u);
    EXPECT_EQ(lines.Dropped(), 4u);
    lines.Add("f");
    EXPECT_EQ(lines.Since(5), std::vector<std::string>{"f"});
    EXPECT_EQ(lines.Since(0), (std::vector<std::string>{"eeeeeeee", "f"}));
}

}  // namespace
}  // namespace varnok
