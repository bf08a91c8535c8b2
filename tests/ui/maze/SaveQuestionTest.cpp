// Unsaved wall edits: the modified flag in the caption, the question before a window closes or
// the application ends, and the closes that never ask.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <deque>
#include <ostream>

#include "files/MazeFile.h"
#include "tests/ui/GuiHelpers.h"
#include "testsupport/Scenarios.h"
#include "ui/maze/DocumentGuard.h"
#include "ui/maze/TMDIChild.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/ToolCommands.h"

namespace varnok {
namespace {

using namespace varnok::testing;

// The centre of cell (15,15): a press there toggles its South wall.
constexpr int kWallX = 232;
constexpr int kWallY = 247;

// File dialogs and the save question answer from scripts; both record what they were shown.
class SaveQuestionTest : public ::testing::Test {
protected:
    SaveQuestionTest() {
        main.SetFileDialogRunner([this](QFileDialog&) -> std::optional<FileChoice> {
            ++dialogsShown;
            return fileAnswer;
        });
        main.Documents->SetSaveQuestionRunner([this](const QString& caption) {
            asked.append(caption);
            if (answers.empty()) return SaveAnswer::Cancel;
            const SaveAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }

    QString PathOf(const QString& name) const { return dir.filePath(name); }
    // A binary file holding the new maze, opened as a document.
    TMDIChild* OpenFile(const QString& name) {
        const QString path = PathOf(name);
        EXPECT_FALSE(
            WriteMazeFile(path.toStdString(), scenarios::OpenMaze(32, 32).walls, 1).has_value());
        fileAnswer = FileChoice{path, 1};
        main.FileOpen1Execute();
        return main.MazeWindows().last();
    }
    TMDIChild* NewDocument() {
        main.FileNew1Execute();
        return main.MazeWindows().last();
    }
    bool IsOpen(TMDIChild* child) const { return main.MazeWindows().contains(child); }
    static QByteArray FileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    StartedApplication app;
    TMainForm& main = app.main();
    std::optional<FileChoice> fileAnswer;
    int dialogsShown = 0;
    std::deque<SaveAnswer> answers;
    QStringList asked;
};

TEST_F(SaveQuestionTest, EditsMarkTheCaptionAndSavingClearsIt) {
    TMDIChild* child = OpenFile(QStringLiteral("a.maz"));
    const std::string path = PathOf(QStringLiteral("a.maz")).toStdString();
    EXPECT_FALSE(child->IsModified());
    EXPECT_EQ(child->windowTitle(), QString::fromStdString(path) + QStringLiteral("[*]"));

    child->Image1MouseDown(kWallX, kWallY);
    EXPECT_TRUE(child->IsModified());
    EXPECT_TRUE(child->isWindowModified());  // Qt shows "path*"
    EXPECT_EQ(child->Caption(), path);       // what File Save goes by is unchanged

    main.FileSave1Execute();
    EXPECT_FALSE(child->IsModified());
    EXPECT_EQ(dialogsShown, 1);  // the Open dialog only

    // A press on a post changes nothing, so nothing is unsaved.
    child->Image1MouseDown(16, 466);
    EXPECT_FALSE(child->IsModified());
}

TEST_F(SaveQuestionTest, NewOpenedAndRandomDocumentsStartUnmodified) {
    EXPECT_FALSE(NewDocument()->IsModified());
    EXPECT_FALSE(OpenFile(QStringLiteral("b.maz"))->IsModified());
    EXPECT_FALSE(main.Tools->NewRandomMaze(5, 0, false)->IsModified());
}

TEST_F(SaveQuestionTest, ACaptionHoldingThePlaceholderKeepsIt) {
    TMDIChild* child = NewDocument();
    child->SetCaption("/tmp/a[*]b.maz");
    EXPECT_EQ(child->Caption(), "/tmp/a[*]b.maz");
    EXPECT_EQ(child->windowTitle(), QStringLiteral("/tmp/a[*][*]b.maz[*]"));
}

// A path far longer than the title bar: the title keeps the file name and, after an edit, the
// asterisk in the bar's room; what File Save goes by is still the whole path.
TEST_F(SaveQuestionTest, ALongPathKeepsTheFileNameAndTheMarkInView) {
    QString folder;
    for (int i = 0; i < 6; ++i) folder += QStringLiteral("a-rather-long-folder-name-%1/").arg(i);
    ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
    TMDIChild* child = OpenFile(folder + QStringLiteral("final.maz"));
    const QString path = PathOf(folder + QStringLiteral("final.maz"));
    child->Image1MouseDown(kWallX, kWallY);
    ASSERT_TRUE(child->IsModified());
    EXPECT_EQ(QString::fromStdString(child->Caption()), path);

    const QString title = child->windowTitle();
    EXPECT_TRUE(title.endsWith(QStringLiteral("/final.maz[*]"))) << title.toStdString();
    EXPECT_TRUE(title.startsWith(QChar(0x2026))) << title.toStdString();
    // What the bar shows, the asterisk in place of the mark, fits its label.
    QStyleOptionTitleBar option;
    option.initFrom(child);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = child->windowFlags();
    option.rect = QRect(0, 0, child->width(),
                        child->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, child));
    const int room =
        child->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, child)
            .width();
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const QString shown = title.chopped(3) + QLatin1Char('*');
    EXPECT_LE(QFontMetrics(bold).horizontalAdvance(shown), room) << shown.toStdString();

    // Wider, the window shows more of the path.
    child->resize(child->width() * 2, child->height());
    EXPECT_GT(child->windowTitle().size(), title.size());
}

TEST_F(SaveQuestionTest, UnmodifiedWindowClosesWithoutAQuestion) {
    TMDIChild* child = NewDocument();
    child->close();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(IsOpen(child));
}

struct CloseCase {
    const char* name;
    SaveAnswer answer;
    bool closes;
    bool written;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class CloseQuestionTest : public SaveQuestionTest,
                          public ::testing::WithParamInterface<CloseCase> {};

// Through the File menu's close command, as the user would.
TEST_P(CloseQuestionTest, TheAnswerDecides) {
    const CloseCase& row = GetParam();
    TMDIChild* child = OpenFile(QStringLiteral("c.maz"));
    const QString path = PathOf(QStringLiteral("c.maz"));
    const QByteArray before = FileBytes(path);
    child->Image1MouseDown(kWallX, kWallY);
    answers = {row.answer};
    Settle();  // the close command is enabled once the application is idle

    main.FileClose1->trigger();
    Settle();
    EXPECT_EQ(asked, QStringList{path});
    EXPECT_EQ(!IsOpen(child), row.closes);
    EXPECT_EQ(FileBytes(path) != before, row.written);
    if (!row.closes) {
        EXPECT_TRUE(child->IsModified());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CloseQuestionTest,
    ::testing::Values(CloseCase{"SaveWritesThenCloses", SaveAnswer::Save, true, true},
                      CloseCase{"DiscardClosesWithoutWriting", SaveAnswer::Discard, true, false},
                      CloseCase{"CancelKeepsTheWindow", SaveAnswer::Cancel, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveQuestionTest, SaveOfANewDocumentAsksForANameAndACancelledOneKeepsTheWindow) {
    TMDIChild* child = NewDocument();
    child->Image1MouseDown(kWallX, kWallY);

    answers = {SaveAnswer::Save};
    fileAnswer.reset();  // Save As cancelled
    child->close();
    EXPECT_EQ(asked, QStringList{QStringLiteral("NONAME")});
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_TRUE(IsOpen(child));

    answers = {SaveAnswer::Save};
    fileAnswer = FileChoice{PathOf(QStringLiteral("named.maz")), 1};
    child->close();
    Settle();
    EXPECT_FALSE(IsOpen(child));
    EXPECT_EQ(QFileInfo(PathOf(QStringLiteral("named.maz"))).size(), 1024);
}

TEST_F(SaveQuestionTest, AFailedSaveKeepsTheWindowAndSaysWhy) {
    TMDIChild* child = NewDocument();
    child->Image1MouseDown(kWallX, kWallY);
    answers = {SaveAnswer::Save};
    fileAnswer = FileChoice{PathOf(QStringLiteral("no/such/folder/x.maz")), 1};
    const QStringList messages = AnswerMessageBoxes([&] { child->close(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("x.maz")));
    EXPECT_TRUE(IsOpen(child));
    EXPECT_TRUE(child->IsModified());
    EXPECT_EQ(child->Caption(), "NONAME");
}

TEST_F(SaveQuestionTest, ExitAsksOnceForEachModifiedWindowInTheFramesOrder) {
    TMDIChild* first = OpenFile(QStringLiteral("first.maz"));
    TMDIChild* untouched = NewDocument();
    TMDIChild* second = OpenFile(QStringLiteral("second.maz"));
    first->Image1MouseDown(kWallX, kWallY);
    second->Image1MouseDown(kWallX, kWallY);
    const QStringList both = {PathOf(QStringLiteral("first.maz")),
                              PathOf(QStringLiteral("second.maz"))};

    // キャンセル at the second keeps everything, the first window's answer included.
    answers = {SaveAnswer::Discard, SaveAnswer::Cancel};
    main.FileExit1Execute();
    EXPECT_EQ(asked, both);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.MazeWindows(), (QList<TMDIChild*>{first, untouched, second}));
    EXPECT_TRUE(first->IsModified());
    // The window asked about last is the active one.
    EXPECT_EQ(main.ActiveMazeWindow(), second);

    asked.clear();
    const QByteArray secondBefore = FileBytes(both[1]);
    answers = {SaveAnswer::Discard, SaveAnswer::Save};
    main.FileExit1Execute();
    Settle();
    EXPECT_EQ(asked, both);
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(main.MdiArea->subWindowList().isEmpty());
    EXPECT_NE(FileBytes(both[1]), secondBefore);
}

TEST_F(SaveQuestionTest, AFailedSaveAtExitKeepsTheApplication) {
    TMDIChild* child = NewDocument();
    child->Image1MouseDown(kWallX, kWallY);
    answers = {SaveAnswer::Save};
    fileAnswer.reset();
    main.close();
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(IsOpen(child));
}

// The box itself: its words and buttons, answered by pressing them.
TEST_F(SaveQuestionTest, TheBoxOffersSaveDiscardAndCancel) {
    main.Documents->SetSaveQuestionRunner({});
    TMDIChild* child = NewDocument();
    child->Image1MouseDown(kWallX, kWallY);
    QStringList buttons;
    QString text;
    DialogAnswerer answerer([&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box == nullptr) return;
        text = box->text();
        for (const QMessageBox::StandardButton button :
             {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}) {
            buttons.append(box->button(button)->text());
        }
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Save));
        box->button(QMessageBox::Discard)->click();
    });
    child->close();
    Settle();
    EXPECT_EQ(text, QStringLiteral("「NONAME」への変更を保存しますか?"));
    EXPECT_EQ(buttons, QStringList({QStringLiteral("保存(&S)"), QStringLiteral("保存しない(&N)"),
                                    QStringLiteral("キャンセル")}));
    EXPECT_FALSE(IsOpen(child));
}

}  // namespace
}  // namespace varnok
