#include <gtest/gtest.h>

#include <QLineEdit>
#include <map>
#include <string>

#include "core/TAdachForm.h"
#include "tests/ui/GuiHelpers.h"
#include "ui/maze/GoalSettings.h"
#include "ui/maze/TFgoal.h"

namespace varnok {
namespace {

using namespace varnok::testing;

struct SettingsCase {
    std::string name;
    std::map<int, const char*> texts;  // edit number -> text typed; the others keep the design
    int32_t height, width;
    std::array<int32_t, 4> goals;
    const char* message;  // nullptr: applied without a message; else a part of the message
};

void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class GoalSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(GoalSettingsTest, AppliesInOrderAndStopsAtTheFirstBadText) {
    const SettingsCase& row = GetParam();
    TFgoal dialog(nullptr);
    for (const auto& [edit, text] : row.texts) dialog.Edit[edit]->setText(QString::fromUtf8(text));
    TAdachForm search;
    search.MazeHeight = 5;
    search.MazeWidth = 6;
    search.Goal1 = 1;
    search.Goal2 = 2;
    search.Goal3 = 3;
    search.Goal4 = 4;
    const std::optional<QString> message = ApplyGoalSettings(dialog, search);
    EXPECT_EQ(search.MazeHeight, row.height);
    EXPECT_EQ(search.MazeWidth, row.width);
    EXPECT_EQ((std::array{search.Goal1, search.Goal2, search.Goal3, search.Goal4}), row.goals);
    if (row.message == nullptr) {
        EXPECT_FALSE(message.has_value()) << message->toStdString();
    } else {
        ASSERT_TRUE(message.has_value());
        EXPECT_TRUE(message->contains(QString::fromUtf8(row.message))) << message->toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, GoalSettingsTest,
    ::testing::Values(
        SettingsCase{"DesignedTexts", {}, 32, 32, {528, 528, 528, 528}, nullptr},
        SettingsCase{"FourGoalCells",
                     {{1, "15"}, {2, "15"}, {3, "15"}, {4, "16"}, {5, "16"}, {6, "15"}},
                     32,
                     32,
                     {495, 496, 527, 528},
                     nullptr},
        SettingsCase{
            "SixteenByEight", {{9, "16"}, {10, "8"}}, 8, 16, {528, 528, 528, 528}, nullptr},
        SettingsCase{
            "SignedAndPaddedNumbers", {{1, " +0"}, {2, "0 "}}, 32, 32, {0, 528, 528, 528}, nullptr},
        SettingsCase{"NotAnIntegerStopsAtItsGoal",
                     {{3, "abc"}},
                     32,
                     32,
                     {528, 2, 3, 4},
                     "'abc' は整数ではありません"},
        SettingsCase{"SizeOutsideOneToThirtyTwoIsRefused",
                     {{10, "40"}},
                     5,
                     6,
                     {1, 2, 3, 4},
                     "迷路サイズ（縦） の値 40 は範囲外です。1 から 32"},
        SettingsCase{"ZeroWidthIsRefused", {{9, "0"}}, 32, 6, {1, 2, 3, 4}, "迷路サイズ（横）"},
        SettingsCase{"GoalCoordinateOutsideTheGridIsRefused",
                     {{2, "32"}},
                     32,
                     32,
                     {1, 2, 3, 4},
                     "ゴール位置１のY の値 32 は範囲外です。0 から 31"},
        SettingsCase{"NegativeGoalCoordinateIsRefused",
                     {{7, "-1"}},
                     32,
                     32,
                     {528, 528, 528, 4},
                     "ゴール位置４のX"}),
    [](const auto& info) { return info.param.name; });

TEST(MazeSettingsMenu, ClosingTheDialogAppliesItAndReportsABadText) {
    StartedApplication app;
    TMainForm& main = app.main();
    TFgoal& dialog = *app.forms().Fgoal;
    QStringList messages;
    DialogAnswerer answerer([&](QDialog& shown) {
        if (&shown == &dialog) {
            dialog.Edit[9]->setText(QStringLiteral("16"));
            dialog.Edit[4]->setText(QStringLiteral("x1"));
            dialog.reject();  // closed by its frame: applied all the same
        } else if (auto* box = qobject_cast<QMessageBox*>(&shown)) {
            messages.append(box->text());
            box->done(QMessageBox::Ok);
        }
    });
    main.N5Click();
    EXPECT_EQ(main.AdachForm().MazeWidth, 16);
    EXPECT_EQ(main.AdachForm().Goal1, 528);
    EXPECT_EQ(messages, QStringList{QStringLiteral("'x1' は整数ではありません")});
}

}  // namespace
}  // namespace varnok
