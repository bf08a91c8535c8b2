/*
 * Checks that mouse profiles survive a write and read of their JSON file with every figure kept,
 * and that damaged files are refused with one exact message each. Each bad case starts from the
 * JSON of the classic profile and replaces the first occurrence of one fragment, or the whole text
 * when no fragment is given, then parses it without touching disk. Unreadable and unwritable paths
 * must be named by their file name, and a pipe or device must be refused without being opened. The
 * dialog test loads a file into the boxes, saves what the boxes show, and checks that a broken
 * file leaves the boxes as they were.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>

#include "testsupport/SpecialFiles.h"
#include "tests/ui/GuiHelpers.h"
#include "ui/run/MouseProfileDialog.h"
#include "ui/run/MouseProfileFile.h"

namespace varnok {
namespace {

using namespace varnok::testing;

// A half-size profile with figures moved off their defaults, including one turn speed and one turn
// radius, so a round trip that kept only defaults would fail.
MouseProfile Tuned() {
    MouseProfile p = MouseProfile::HalfSize();
    p.maxSpeed = 2.25;
    p.diagMaxSpeed = 1.75;
    p.accel = 9.5;
    p.speed[size_t(TurnKind::Turn180)] = 0.85;
    p.radius[size_t(TurnKind::V90)] = 0.04;
    return p;
}

TEST(MouseProfileFile, RoundTripKeepsEveryFigure) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("team.json"));
    // A write returns nothing on success and an error message otherwise, so ASSERT_FALSE means it
    // wrote.
    ASSERT_FALSE(WriteMouseProfileFile(path, Tuned()));
    const MouseProfileRead read = ReadMouseProfileFile(path);
    ASSERT_TRUE(read.profile) << read.problem.toStdString();
    EXPECT_EQ(*read.profile, Tuned());
    EXPECT_TRUE(read.problem.isEmpty());
}

struct BadFile {
    const char* name;
    QByteArray change;  // replaces the first occurrence of `from` in a good file
    QByteArray from;
    const char* problem;
};

void PrintTo(const BadFile& c, std::ostream* out) {
    *out << c.name;
}

class MouseProfileFileRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(MouseProfileFileRefuses, WithAMessageNamingTheProblem) {
    const BadFile& bad = GetParam();
    QByteArray json = MouseProfileJson(MouseProfile::Classic());
    // An empty from replaces the whole text, as for NotJson and OtherJson, which are not edits of
    // a good file.
    if (bad.from.isEmpty()) {
        json = bad.change;
    } else {
        const qsizetype at = json.indexOf(bad.from);
        // Fails loudly if the good file no longer holds the fragment, rather than parsing an
        // unchanged file and reporting a misleading result.
        ASSERT_GE(at, 0) << json.toStdString();
        json.replace(at, bad.from.size(), bad.change);
    }
    const MouseProfileRead read = ParseMouseProfileJson(json);
    EXPECT_FALSE(read.profile);
    EXPECT_EQ(read.problem.toStdString(), bad.problem);
}

// The expected messages also fix where errors are found: the first "speed": 1.05 in the classic
// file is reported as turns.135in.speed, and a max_speed of 0.9 fails because the large 90 turn
// speed is then above it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MouseProfileFileRefuses,
    ::testing::Values(
        BadFile{"NotJson", "{\"format\": ", "", "JSON として読めません (12 バイト目: unterminated object)。"},
        BadFile{"OtherJson", "[1, 2]", "",
                "機体設定のファイルではありません (\"format\": \"varnok-mouse-profile\" がありません)。"},
        BadFile{"LaterVersion", "\"version\": 2", "\"version\": 1",
                "この版では読めない形式の版です (\"version\" は 1 だけ読めます)。"},
        BadFile{"OddPitch", "\"pitch_mm\": 120", "\"pitch_mm\": 180",
                "\"pitch_mm\" は 180 (クラシック) か 90 (ハーフサイズ) です: 120。"},
        BadFile{"MissingAccel", "\"acceleration\"", "\"accel\"",
                "\"accel\" がないか、数値ではありません。"},
        BadFile{"TextForASpeed", "\"speed\": \"fast\"", "\"speed\": 1.05",
                "\"turns.135in.speed\" がないか、数値ではありません。"},
        BadFile{"NegativeRadius", "\"radius_mm\": -90", "\"radius_mm\": 90",
                "速度、加速度、半径はどれも正の数でなければなりません。"},
        BadFile{"TurnFasterThanStraights", "\"max_speed\": 0.9", "\"max_speed\": 2",
                "大回り90°の速度が直線の最高速度を超えています。"},
        // The window's boxes end at 20 m/s: loading more must not cut it there unsaid.
        BadFile{"SpeedBeyondTheBoxes", "\"max_speed\": 1000000", "\"max_speed\": 2",
                "\"max_speed\" は 0.05 から 20 までです: 1e+06。"},
        // The figure as given, not rounded to "180".
        BadFile{"PitchAlmost180", "\"pitch_mm\": 180.0000000001", "\"pitch_mm\": 180",
                "\"pitch_mm\" は 180 (クラシック) か 90 (ハーフサイズ) です: 180.0000000001。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MouseProfileFile, UnreadableAndUnwritablePathsAreNamed) {
    QTemporaryDir dir;
    const MouseProfileRead missing = ReadMouseProfileFile(dir.filePath(QStringLiteral("no.json")));
    EXPECT_FALSE(missing.profile);
    // The message starts with the file's name only, not the folder it was looked for in.
    EXPECT_TRUE(missing.problem.startsWith(QStringLiteral("no.json を開けません: ")));
    const auto unwritable =
        WriteMouseProfileFile(dir.filePath(QStringLiteral("no/such/folder/a.json")), Tuned());
    ASSERT_TRUE(unwritable);
    EXPECT_TRUE(unwritable->startsWith(QStringLiteral("a.json に書き込めません: ")));
}

// A named pipe would block the window in its open, /dev/zero would fill the memory: neither is
// opened.
TEST(MouseProfileFile, WhatIsNotARegularFileIsRefusedUnopened) {
    QTemporaryDir dir;
    const std::string pipe = dir.filePath(QStringLiteral("pipe.json")).toStdString();
    ASSERT_TRUE(MakeFifo(pipe));
    MouseProfileRead fromPipe;
    // Bounded by ten seconds, so a reader that blocks opening the pipe fails the test instead of
    // hanging it.
    ASSERT_TRUE(EndsWithin(
        std::chrono::seconds(10),
        [&] { fromPipe = ReadMouseProfileFile(QString::fromStdString(pipe)); }, pipe))
        << "the reader waited on the pipe";
    EXPECT_FALSE(fromPipe.profile);
    EXPECT_TRUE(fromPipe.problem.startsWith(QStringLiteral("pipe.json を開けません: 名前付きパイプ")))
        << fromPipe.problem.toStdString();

    const QString zeros = dir.filePath(QStringLiteral("zeros.json"));
    // A link to the device, so the refusal has to look at what the link points to, not at the link
    // itself.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeros));
    const MouseProfileRead fromDevice = ReadMouseProfileFile(zeros);
    EXPECT_FALSE(fromDevice.profile);
    EXPECT_TRUE(fromDevice.problem.contains(QStringLiteral("デバイス")))
        << fromDevice.problem.toStdString();
}

TEST(MouseProfileDialog, LoadsAFileIntoItsClassAndSavesTheShownOne) {
    MouseProfileDialog dialog(nullptr);
    QTemporaryDir dir;
    const QString shared = dir.filePath(QStringLiteral("shared.json"));
    ASSERT_FALSE(WriteMouseProfileFile(shared, Tuned()));
    ASSERT_EQ(dialog.ClassBox->currentIndex(), 0);
    EXPECT_TRUE(dialog.LoadFile(shared));
    EXPECT_EQ(dialog.ClassBox->currentIndex(), 1);  // the half-size pitch
    EXPECT_DOUBLE_EQ(dialog.SpeedBoxes[size_t(TurnKind::Turn180)]->value(), 0.85);
    EXPECT_DOUBLE_EQ(dialog.DiagMaxSpeedBox->value(), 1.75);

    // Changes one box after loading, so the saved file can only match if SaveFile writes what the
    // boxes show.
    dialog.SpeedBoxes[size_t(TurnKind::Large90)]->setValue(1.2);
    const QString mine = dir.filePath(QStringLiteral("mine.json"));
    EXPECT_TRUE(dialog.SaveFile(mine));
    MouseProfile expected = Tuned();
    expected.speed[size_t(TurnKind::Large90)] = 1.2;
    EXPECT_EQ(*ReadMouseProfileFile(mine).profile, expected);

    // A bad file changes nothing and says why.
    QFile broken(dir.filePath(QStringLiteral("broken.json")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not json");
    broken.close();
    const QStringList messages =
        AnswerMessageBoxes([&] { EXPECT_FALSE(dialog.LoadFile(broken.fileName())); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("broken.json: JSON として読めません")))
        << messages[0].toStdString();
    // The value set by hand before the broken load is still shown.
    EXPECT_DOUBLE_EQ(dialog.SpeedBoxes[size_t(TurnKind::Large90)]->value(), 1.2);
}

}  // namespace
}  // namespace varnok
