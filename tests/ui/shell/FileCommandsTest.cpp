/*
 * Drives the main form's file commands through scripted file dialogs and checks the resulting maze
 * windows, files on disk and messages. The fixture replaces the dialog runner so that Open, Save
 * and Save As never block. The runner records the name and 1-based filter each dialog offered and
 * returns whatever `answer` holds at that moment. Tests set `answer`, call an `…Execute` command,
 * then inspect the window's caption, `FileKind` and `Maze`, and the written file's size. Message
 * boxes are collected through `AnswerMessageBoxes`, so failures can be checked by their text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QTemporaryDir>

#include "tests/ui/GuiHelpers.h"
#include "testsupport/Scenarios.h"
#include "ui/maze/TMDIChild.h"
#include "ui/shell/TMainForm.h"

namespace varnok {
namespace {

using namespace varnok::testing;

// The file dialogs answer from a script: each call takes the next answer and records what the
// dialog offered (its file name and its 1-based filter).
class FileCommandsTest : public ::testing::Test {
protected:
    FileCommandsTest() {
        // The runner returns the same stored `answer` on every call until a test changes it. An
        // empty optional acts as Cancel, as the cancel test shows.
        main.SetFileDialogRunner([this](QFileDialog& dialog) -> std::optional<FileChoice> {
            // Only the file name part of the first preselected path is kept, so `offeredName` can
            // be compared without the temporary folder.
            offeredName = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            offeredFilter = SelectedFilterIndex(dialog);
            ++dialogsShown;
            return answer;
        });
    }

    QString PathOf(const QString& name) const { return dir.filePath(name); }
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Always answers with filter 1, and reports success only when a new maze window appears. It
    // returns the newest window, or nullptr when the command refused or did nothing.
    TMDIChild* Open(const QString& path) {
        answer = FileChoice{path, 1};
        const qsizetype before = main.MazeWindows().size();
        main.FileOpen1Execute();
        return main.MazeWindows().size() > before ? main.MazeWindows().last() : nullptr;
    }

    // Declared before `app`, so the folder and its files outlive the application during
    // destruction.
    QTemporaryDir dir;
    StartedApplication app;
    // Must follow `app`, because it is bound to the form owned by that object.
    TMainForm& main = app.main();
    std::optional<FileChoice> answer;
    QString offeredName;
    int offeredFilter = 0;
    int dialogsShown = 0;
};

// New takes its frame size from the search form's `MazeWidth`/`MazeHeight`. With the 32×32 default
// it matches an open 32×32 maze, and after setting 16×16 it matches a 16×16 one.
TEST_F(FileCommandsTest, NewMakesANonameBinaryDocumentWithTheFrameOfTheMazeSize) {
    main.FileNew1Execute();
    TMDIChild* child = main.MazeWindows().last();
    EXPECT_EQ(child->Caption(), "NONAME");
    EXPECT_EQ(child->FileKind, 1);
    EXPECT_EQ(child->Maze, scenarios::OpenMaze(32, 32).walls);
    EXPECT_EQ(main.ActiveMaze.Get(), child);

    main.AdachForm().MazeWidth = 16;
    main.AdachForm().MazeHeight = 16;
    main.FileNew1Execute();
    EXPECT_EQ(main.MazeWindows().last()->Maze, scenarios::OpenMaze(16, 16).walls);
}

struct FormatCase {
    const char* name;
    int filterIndex;
    int32_t fileKind;
    qint64 fileSize;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class FileRoundTripTest : public FileCommandsTest,
                          public ::testing::WithParamInterface<FormatCase> {};

// The wall is toggled before the first save and toggled back before the second. The reopened file
// must therefore equal the plain open maze and differ from `drawn`, which proves the second,
// dialog-free save really wrote.
TEST_P(FileRoundTripTest, NewThenSaveAsThenOpenGivesTheSameMaze) {
    const FormatCase& format = GetParam();
    main.FileNew1Execute();
    TMDIChild* child = main.MazeWindows().last();
    child->Image1MouseDown(232, 247);  // a wall in the middle
    const WallMap drawn = child->Maze;

    // Save on a new document asks for a name, offering NONAME and the binary filter.
    const QString path = PathOf(QStringLiteral("迷路.maz"));
    // The non-ASCII file name also checks that paths survive conversion into the caption and the
    // file system.
    answer = FileChoice{path, format.filterIndex};
    main.FileSave1Execute();
    // The dialog was offered "NONAME" and came back with ".maz" appended, even though a new
    // document is binary whatever filter is answered.
    EXPECT_EQ(offeredName, QStringLiteral("NONAME.maz"));  // the default extension added
    EXPECT_EQ(offeredFilter, 1);
    EXPECT_EQ(child->Caption(), path.toStdString());
    EXPECT_EQ(child->FileKind, format.fileKind);
    EXPECT_EQ(QFileInfo(path).size(), format.fileSize);

    // From now on Save writes to that path without asking.
    child->Image1MouseDown(232, 247);
    main.FileSave1Execute();
    // Still 1: the second Save reused the path from Save As and showed no dialog.
    EXPECT_EQ(dialogsShown, 1);

    TMDIChild* reopened = Open(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->Caption(), path.toStdString());
    EXPECT_EQ(reopened->FileKind, format.fileKind);
    EXPECT_EQ(reopened->Maze, scenarios::OpenMaze(32, 32).walls);
    EXPECT_NE(reopened->Maze, drawn);
    EXPECT_EQ(main.ActiveMaze.Get(), reopened);
}

// Binary is 1024 bytes, 32 × 32. The text size of 1520 fits two lines of two ten-character words
// (24 bytes each with commas and CRLF) plus 32 lines of four (46 bytes each): 2×24 + 32×46.
INSTANTIATE_TEST_SUITE_P(Formats, FileRoundTripTest,
                         ::testing::Values(FormatCase{"Binary", 1, 1, 1024},
                                           FormatCase{"Text", 2, 2, 1520}),
                         [](const auto& info) { return std::string(info.param.name); });

// `kindBefore` and `caption` set up the window, `offeredFilter` is what the dialog must propose,
// and `chosenFilter` is the answer. `kindAfter` and `fileSize` are the expected outcome.
struct SaveAsCase {
    const char* name;
    const char* caption;
    int32_t kindBefore;
    int offeredFilter;
    int chosenFilter;
    int32_t kindAfter;
    qint64 fileSize;
};

void PrintTo(const SaveAsCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveAsFilterTest : public FileCommandsTest,
                         public ::testing::WithParamInterface<SaveAsCase> {};

TEST_P(SaveAsFilterTest, ChosenFilterDecidesTheFileKind) {
    const SaveAsCase& row = GetParam();
    // A bare window, not one from New, so the test itself decides the caption and kind that Save
    // sees.
    TMDIChild* child = main.CreateMazeWindow();
    child->SetCaption(row.caption);
    child->FileKind = row.kindBefore;
    child->Maze = scenarios::OpenMaze(32, 32).walls;
    const QString path = PathOf(QStringLiteral("saved.maz"));
    answer = FileChoice{path, row.chosenFilter};
    // The window's caption is neither a path nor a saved name in any row, so Save goes through the
    // Save As dialog.
    main.FileSave1Execute();
    EXPECT_EQ(offeredFilter, row.offeredFilter);
    EXPECT_EQ(child->FileKind, row.kindAfter);
    EXPECT_EQ(QFileInfo(path).size(), row.fileSize);
    EXPECT_EQ(child->Caption(), path.toStdString());
}

// The offered filter follows the kind: 2 for a text document, 1 otherwise. Filter 3 keeps the
// current kind, and a kind-0 window is still written in the 1520-byte text layout. Filter 1 makes
// any window binary, kind 1.
INSTANTIATE_TEST_SUITE_P(
    Filters, SaveAsFilterTest,
    ::testing::Values(
        SaveAsCase{"AllFilesKeepsBinary", "NONAME", 1, 1, 3, 1, 1024},
        SaveAsCase{"AllFilesWritesAnInfoWindowAsText", "マウス内部情報", 0, 1, 3, 0, 1520},
        SaveAsCase{"InfoWindowAcceptedAsOfferedBecomesBinary", "マウス内部情報", 0, 1, 1, 1, 1024},
        SaveAsCase{"TextDocumentTurnedBinary", "NONAME", 2, 2, 1, 1, 1024}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandsTest, TextFileTitleGoesToTheStatusBarBinaryLeavesIt) {
    // A text file whose first line carries the title words expected below as "ABCDEFGH". It is
    // followed by a zero line and 32 rows of four short-form words, so the reader must accept
    // "0x0" as well as padded words.
    QByteArray text = "0x41424344,0x45464748,\r\n0x00000000,0x00000000,\r\n";
    for (int row = 0; row < 32; ++row) text += "0x0,0x0,0x0,0x0,\r\n";
    WriteFile(PathOf(QStringLiteral("titled.maz")), text);
    ASSERT_NE(Open(PathOf(QStringLiteral("titled.maz"))), nullptr);
    EXPECT_EQ(main.StatusBar->currentMessage(), QStringLiteral("ABCDEFGH"));

    // A 1024-byte zero file is read as binary. The status text set just before must survive the
    // open untouched.
    WriteFile(PathOf(QStringLiteral("plain.maz")), QByteArray(1024, '\0'));
    main.SetStatusText(QStringLiteral("そのまま"));
    ASSERT_NE(Open(PathOf(QStringLiteral("plain.maz"))), nullptr);
    EXPECT_EQ(main.StatusBar->currentMessage(), QStringLiteral("そのまま"));
}

TEST_F(FileCommandsTest, MalformedOrShortFileIsRefusedWithAMessageAndNoWindow) {
    // A non-hex word, a short binary file and an empty file. Each must give exactly one message
    // naming the file and must open no window.
    for (const QByteArray& content :
         {QByteArray("0x00000000,zz"), QByteArray(100, '\x11'), QByteArray()}) {
        const QString path = PathOf(QStringLiteral("bad.maz"));
        WriteFile(path, content);
        const QStringList messages = AnswerMessageBoxes([&] { EXPECT_EQ(Open(path), nullptr); });
        ASSERT_EQ(messages.size(), 1) << content.toStdString();
        EXPECT_TRUE(messages.first().contains(QStringLiteral("bad.maz")))
            << messages.first().toStdString();
        EXPECT_TRUE(main.MazeWindows().isEmpty());
    }
}

TEST_F(FileCommandsTest, NameOfNoExistingFileOrCancelDoesNothing) {
    const QStringList messages = AnswerMessageBoxes([&] {
        EXPECT_EQ(Open(PathOf(QStringLiteral("missing.maz"))), nullptr);
        // A folder path is treated like a missing file: no window and no message.
        EXPECT_EQ(Open(dir.path()), nullptr);
        answer.reset();
        main.FileOpen1Execute();
    });
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(main.MazeWindows().isEmpty());

    // Save As answered with Cancel, because `answer` was reset above, leaves the new document's
    // caption and binary kind alone.
    main.FileNew1Execute();
    main.FileSaveAs1Execute();
    EXPECT_EQ(main.MazeWindows().first()->Caption(), "NONAME");
    EXPECT_EQ(main.MazeWindows().first()->FileKind, 1);
}

TEST_F(FileCommandsTest, FailedSaveSaysSoAndKeepsTheWindowAsItWas) {
    main.FileNew1Execute();
    TMDIChild* child = main.MazeWindows().first();
    // The chosen folder does not exist, so the write fails. The text filter must not change the
    // kind either, because the window is restored as a whole.
    answer = FileChoice{PathOf(QStringLiteral("no/such/folder/x.maz")), 2};
    const QStringList messages = AnswerMessageBoxes([&] { main.FileSaveAs1Execute(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("x.maz")))
        << messages.first().toStdString();
    EXPECT_EQ(child->Caption(), "NONAME");
    EXPECT_EQ(child->FileKind, 1);
}

}  // namespace
}  // namespace varnok
