// Names under the library's thumbnails: what tells neighbours apart survives the elision.

#include <gtest/gtest.h>

#include "ui/library/NameElision.h"

namespace varnok {
namespace {

struct ElisionCase {
    const char* name;
    QString file;
    QString before;
    QString after;
    int width;  // in characters
    QString shown;
};

void PrintTo(const ElisionCase& c, std::ostream* out) {
    *out << c.name;
}

class NameElision : public ::testing::TestWithParam<ElisionCase> {};

TEST_P(NameElision, KeepsWhatTellsNeighboursApart) {
    const ElisionCase& c = GetParam();
    const auto characters = [](const QString& text) { return int(text.size()); };
    const QString shown =
        ElideKeeping(c.file, DistinguishingPart(c.file, c.before, c.after), c.width, characters);
    EXPECT_EQ(shown.toStdString(), c.shown.toStdString());
    EXPECT_LE(shown.size(), c.width);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameElision,
    ::testing::Values(
        ElisionCase{"FitsWhole", "apec2010.txt", "alljapan-2012-fin.txt", "", 16, "apec2010.txt"},
        ElisionCase{"YearBetweenCommonParts", "alljapan-2013-fin.txt", "alljapan-2012-fin.txt",
                    "alljapan-2014-fin.txt", 16, "all…2013-fin.txt"},
        ElisionCase{"EndShortenedOnceTheStartIsGone", "alljapan-2013-final-round.txt",
                    "alljapan-2012-final-round.txt", "", 12, "…2013…nd.txt"},
        // Nothing to tell apart: an ordinary middle elision.
        ElisionCase{"NoNeighbour", "a-very-long-maze-name.txt", "", "", 10, "a-ver….txt"},
        ElisionCase{"DistinguishingPartWiderThanAll", "x-abcdefghijklmnop.txt", "x-z.txt", "", 8,
                    "…abcdef…"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnok
