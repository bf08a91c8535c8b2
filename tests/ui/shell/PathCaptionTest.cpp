// A long path as a caption: the folders give way before the file name does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <ostream>

#include "ui/shell/CaptionFit.h"

namespace varnok {
namespace {

// `path` is fitted into the width of `roomFor`, measured in the application font, and `expected`
// is the exact result.
struct PathCase {
    const char* name;
    const char* path;
    const char* roomFor;  // the room given: the width of this text
    const char* expected;
};

void PrintTo(const PathCase& c, std::ostream* out) {
    *out << c.name;
}

class FitPathCaptionTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(FitPathCaptionTest, KeepsTheFileName) {
    const PathCase& c = GetParam();
    const QFontMetrics metrics(QApplication::font());
    // The room is measured from text rather than given in pixels, so each case holds whatever the
    // font's widths are.
    const int room = metrics.horizontalAdvance(QString::fromUtf8(c.roomFor));
    const QString fitted = FitPathCaption(QString::fromUtf8(c.path), metrics, room);
    EXPECT_EQ(fitted, QString::fromUtf8(c.expected));
    // Besides matching the expected text, the result must never exceed the room.
    EXPECT_LE(metrics.horizontalAdvance(fitted), room);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FitPathCaptionTest,
    ::testing::Values(
        PathCase{"FittingPathWhole", "/home/mazes/a.maz", "/home/mazes/a.maz", "/home/mazes/a.maz"},
        PathCase{"FoldersNearestTheFileKept", "/home/user/contest/2024/final.maz",
                 "…/2024/final.maz", "…/2024/final.maz"},
        PathCase{"OnlyTheNameLeft", "/home/user/contest/2024/final.maz", "…/final.maz",
                 "…/final.maz"},
        PathCase{"JapaneseFoldersGiveWayToo", "/home/迷路/大会/決勝.maz", "…/大会/決勝.maz",
                 "…/大会/決勝.maz"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where even the name does not fit, its middle goes and its extension stays.
TEST(FitPathCaption, NameTooLongLosesItsMiddle) {
    const QFontMetrics metrics(QApplication::font());
    const QString name = QStringLiteral("an-extremely-long-maze-name-from-the-archive.maz");
    // Half the name's width cannot hold even the bare name, so the name itself must shrink. Its
    // start and ".maz" stay, with an ellipsis between them.
    const int room = metrics.horizontalAdvance(name) / 2;
    const QString fitted = FitPathCaption(QStringLiteral("/tmp/") + name, metrics, room);
    EXPECT_TRUE(fitted.startsWith(QStringLiteral("an-"))) << fitted.toStdString();
    EXPECT_TRUE(fitted.endsWith(QStringLiteral(".maz"))) << fitted.toStdString();
    EXPECT_TRUE(fitted.contains(QChar(0x2026)));
    EXPECT_LE(metrics.horizontalAdvance(fitted), room);
}

}  // namespace
}  // namespace varnok
