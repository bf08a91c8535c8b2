// What every dialog and message box owes the user whatever the window manager: a caption that
// shows whole, a final box that cannot get lost behind the main window, no stray popup after a
// file dialog, and the focus where the tab order starts.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>

#include "tests/ui/GuiHelpers.h"
#include "ui/maze/RandomMazeDialog.h"
#include "ui/maze/TFgoal.h"
#include "ui/maze/TMDIChild.h"
#include "ui/run/StrategyComparisonWindow.h"
#include "ui/run/TFRun.h"
#include "ui/shell/CaptionFit.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/ToolCommands.h"

namespace varnok {
namespace {

using namespace varnok::testing;

struct CaptionCase {
    const char* name;
    std::function<void(TMainForm&)> open;  // shows the window; an answerer closes it
};

void PrintTo(const CaptionCase& c, std::ostream* out) {
    *out << c.name;
}

class CaptionWidthTest : public ::testing::TestWithParam<CaptionCase> {};

// The box or dialog, once on screen, is at least as wide as its caption needs.
TEST_P(CaptionWidthTest, WindowIsWideEnoughForItsWholeCaption) {
    StartedApplication app;
    QStringList seen;
    DialogAnswerer answerer([&](QDialog& dialog) {
        const QString title = dialog.windowTitle();
        seen.append(title);
        EXPECT_GE(dialog.width(), CaptionWidth(title)) << title.toStdString();
        EXPECT_GT(CaptionWidth(title), CaptionAllowance());
        dialog.done(QDialog::Rejected);
    });
    GetParam().open(app.main());
    Settle();
    EXPECT_FALSE(seen.isEmpty());
}

void ShowRunBox(TMainForm& main, const char* caption) {
    main.Host().ShowMessageBox("探索歩数 12歩", caption);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CaptionWidthTest,
    ::testing::Values(
        CaptionCase{"SearchComplete", [](TMainForm& m) { ShowRunBox(m, "探索終了"); }},
        CaptionCase{"NoRoute", [](TMainForm& m) { ShowRunBox(m, "探索不能"); }},
        CaptionCase{"CutOff", [](TMainForm& m) { ShowRunBox(m, "探索打ち切り"); }},
        CaptionCase{"AboutBox", [](TMainForm& m) { m.HelpAbout1Execute(); }},
        CaptionCase{"MazeSettings", [](TMainForm& m) { m.Forms().Fgoal->exec(); }},
        CaptionCase{"RunSettings", [](TMainForm& m) { m.Forms().FRun->exec(); }},
        CaptionCase{"RandomMaze", [](TMainForm& m) { m.Tools->RandomDialog->exec(); }},
        CaptionCase{"FileError", [](TMainForm& m) { m.ShowFileError(QStringLiteral("x")); }},
        CaptionCase{"Question",
                    [](TMainForm& m) { m.AskQuestion(QStringLiteral("迷路設定"), "?"); }},
        CaptionCase{"NoMazeToCompare", [](TMainForm& m) { m.Tools->CompareStrategiesExecute(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The About box is laid out by hand at a fixed size: widened, its contents stay centred.
TEST(AboutBoxTest, WidenedForItsCaptionWithItsPanelCentred) {
    StartedApplication app;
    TAboutBox& about = *app.forms().AboutBox;
    about.show();
    Settle();
    EXPECT_GE(about.width(), CaptionWidth(about.windowTitle()));
    EXPECT_EQ(about.minimumWidth(), about.maximumWidth());
    const int left = about.Panel1->x();
    const int right = about.width() - about.Panel1->geometry().right() - 1;
    EXPECT_LE(std::abs(left - right), 1);
    about.hide();
}

// The final box stays usable beside every other window but always above the main window.
TEST(RunMessageBoxTest, IsANonModalTransientOfTheMainWindow) {
    StartedApplication app;
    TMainForm& main = app.main();
    bool checked = false;
    DialogAnswerer answerer([&](QDialog& dialog) {
        EXPECT_EQ(dialog.parentWidget(), &main);
        EXPECT_TRUE(dialog.isWindow());
        EXPECT_EQ(dialog.windowModality(), Qt::NonModal);
        ASSERT_NE(dialog.windowHandle(), nullptr);
        EXPECT_EQ(dialog.windowHandle()->transientParent(), main.windowHandle());
        checked = true;
        dialog.done(QDialog::Accepted);
    });
    main.Host().ShowMessageBox("探索歩数 3歩", "探索終了");
    EXPECT_TRUE(checked);
}

// However it was left, the maze settings dialog opens in the first goal's X.
TEST(MazeSettingsFocusTest, OpensInEdit1) {
    StartedApplication app;
    TFgoal& goals = *app.forms().Fgoal;
    QList<QWidget*> focused;
    DialogAnswerer answerer([&](QDialog& dialog) {
        focused.append(dialog.focusWidget());
        goals.Edit[9]->setFocus();  // left in the size box this time
        dialog.reject();
    });
    goals.exec();
    QTest::qWait(20);  // the answerer sees the dialog hidden before its next showing
    goals.exec();
    EXPECT_EQ(focused, (QList<QWidget*>{goals.Edit[1], goals.Edit[1]}));
}

// File-name suggestions shown while typing go away with the dialog.
TEST(FileDialogPopupTest, CompletionPopupClosesWithTheDialog) {
    StartedApplication app;
    QTemporaryDir dir;
    for (const char* name : {"maze1.maz", "maze2.maz"}) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFileDialog& dialog = *app.main().OpenDialog;
    dialog.setDirectory(dir.path());
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->completer(), nullptr);
    edit->setFocus();
    QAbstractItemView* popup = edit->completer()->popup();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QTest::keyClicks(edit, QStringLiteral("m"));
            if (!popup->isVisible()) edit->clear();
            return popup->isVisible();
        },
        3000));
    static_cast<QDialog&>(dialog).done(QDialog::Accepted);
    Settle();
    EXPECT_FALSE(popup->isVisible());
}

// A mistyped name and Return: the dialog says the file does not exist and stays, showing at
// first every kind of maze file the reader takes.
TEST(FileDialogPopupTest, OpenDialogRefusesANameOfNoFileAndListsEveryMazeFile) {
    StartedApplication app;
    QTemporaryDir dir;
    QFileDialog& dialog = *app.main().OpenDialog;
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(SelectedFilterIndex(dialog), 3);
    for (const char* pattern : {"*.maz", "*.txt", "*.maze", "*.bin"}) {
        EXPECT_TRUE(dialog.selectedNameFilter().contains(QString::fromUtf8(pattern))) << pattern;
    }
    dialog.setDirectory(dir.path());
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    const QStringList messages = AnswerMessageBoxes([&] {
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("mistyped.maz"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::qWait(50);
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("mistyped.maz"))) << messages[0].toStdString();
    EXPECT_TRUE(dialog.isVisible());
    static_cast<QDialog&>(dialog).done(QDialog::Rejected);
    Settle();
}

}  // namespace
}  // namespace varnok
