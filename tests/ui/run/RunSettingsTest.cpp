/*
 * Drives the run settings dialog and reads what it stores on the main form. Settings reach the
 * main form only when Button1 is clicked; Button2 leaves them as they were while the dialog keeps
 * its shown values. Each test gets a fresh application through its fixture, so no choice carries
 * over from another test.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>

#include "tests/ui/GuiHelpers.h"
#include "ui/run/TFRun.h"

namespace varnok {
namespace {

using namespace varnok::testing;

class RunSettingsTest : public ::testing::Test {
protected:
    StartedApplication app;
    TMainForm& main = app.main();
    TFRun& dialog = *app.forms().FRun;
};

TEST_F(RunSettingsTest, ChoicesAreStoredOnlyByTheRunButtonAndKeptBetweenShowings) {
    dialog.ComboBox1->setCurrentIndex(0);
    dialog.ComboBox2->setCurrentIndex(3);
    dialog.UpDown1->setValue(3);
    dialog.CheckBox1->setChecked(true);
    // Button2 stores nothing: the main form keeps 1, 2, 8 and 0 while the speed box still shows 3.
    dialog.Button2Click();
    EXPECT_EQ(main.RunStrategy, 1);
    EXPECT_EQ(main.SearchAlgorithm, 2);
    EXPECT_EQ(main.RunSpeed, 8);
    EXPECT_EQ(main.ShowStepMap, 0);
    EXPECT_EQ(dialog.UpDown1->value(), 3);

    dialog.Button1Click();
    // ComboBox1's index is stored one lower, 0 becoming -1, while ComboBox2's index is stored as
    // it is.
    EXPECT_EQ(main.RunStrategy, -1);
    EXPECT_EQ(main.SearchAlgorithm, 3);
    EXPECT_EQ(main.RunSpeed, 3);
    EXPECT_EQ(main.ShowStepMap, 1);
}

TEST_F(RunSettingsTest, AlgorithmExplanationShowsAtOnce) {
    EXPECT_TRUE(main.StatusBar->currentMessage().isEmpty());  // not at loading
    dialog.ComboBox2->setCurrentIndex(3);
    EXPECT_EQ(
        main.StatusBar->currentMessage(),
        QStringLiteral(
            "最初のゴール後スタートからゴールまでの最短コース上の未探査区画に向かって探索する"));

}

// Only listed items can be chosen: typing into a list selects by the typed start of an item,
// and a text that starts no item changes nothing, so a run never takes a substitute.
TEST_F(RunSettingsTest, ListsTakeNoTypedTextOnlyTheirItems) {
    for (QComboBox* list : {dialog.ComboBox1, dialog.ComboBox2}) {
        EXPECT_FALSE(list->isEditable()) << list->objectName().toStdString();
        EXPECT_EQ(list->lineEdit(), nullptr);
    }
    dialog.ComboBox1->setCurrentIndex(3);
    dialog.ComboBox2->setCurrentIndex(1);
    // The lists must keep indexes 3 and 1 after the typing, stored as 2 and 1.
    QTest::keyClicks(dialog.ComboBox1, QStringLiteral("xyz"));
    QTest::keyClicks(dialog.ComboBox2, QStringLiteral("10"));
    dialog.Button1Click();
    EXPECT_EQ(main.RunStrategy, 2);
    EXPECT_EQ(main.SearchAlgorithm, 1);
}

TEST_F(RunSettingsTest, SpeedStaysWithinOneToTen) {
    dialog.Edit1->selectAll();
    QTest::keyClicks(dialog.Edit1, QStringLiteral("42"));
    // Makes the spin box take the typed 42 before the run button reads it; the stored speed must
    // still fall within 1 to 10.
    dialog.UpDown1->interpretText();
    dialog.Button1Click();
    EXPECT_GE(main.RunSpeed, 1);
    EXPECT_LE(main.RunSpeed, 10);
}

}  // namespace
}  // namespace varnok
