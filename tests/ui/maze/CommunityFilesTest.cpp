// Community maze files through the file commands: File Open of the archives' drawings and the
// classic 256-byte binary, the offer of their size and goals for the maze settings, Save of an
// imported document, files named at start-up and dropped on the main window.
#include <gtest/gtest.h>

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "core/TAdachForm.h"
#include "files/MazeFile.h"
#include "tests/ui/GuiHelpers.h"
#include "ui/maze/TFgoal.h"
#include "ui/maze/TMDIChild.h"
#include "ui/shell/TMainForm.h"

namespace varnok {
namespace {

using namespace varnok::testing;

// 4 x 4, the goal area the 2 x 2 in the North-West corner.
constexpr const char* kSmallDrawing = R"(o---o---o---o---o
| G   G |       |
o   o   o   o   o
| G   G         |
o   o---o---o   o
|   |       |   |
o   o   o---o   o
| S |           |
o---o---o---o---o
)";

// 5 x 5 with an open 3 x 3 goal area entered from six cells: (1,2) West, (1,3), (2,3) and
// (3,3) North, (2,1) South, (3,2) East.
constexpr const char* kWideGoalDrawing = R"(o---o---o---o---o---o
|                   |
o   o   o   o   o   o
|   | G   G   G |   |
o   o   o   o   o   o
|     G   G   G     |
o   o   o   o   o   o
|   | G   G   G |   |
o   o---o   o---o   o
| S |               |
o---o---o---o---o---o
)";

// The fault: a wall of two dashes in the third line.
constexpr const char* kBrokenDrawing = R"(o---o---o
|       |
o--  o   o
| S |   |
o---o---o
)";

QByteArray ClassicFile() {
    QByteArray bytes(256, '\0');
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 16; ++y) {
            int walls = 0;
            if (y == 15) walls |= 0x1;
            if (x == 15 || (x == 0 && y == 0)) walls |= 0x2;
            if (y == 0) walls |= 0x4;
            if (x == 0) walls |= 0x8;
            bytes[x * 16 + y] = static_cast<char>(walls);
        }
    }
    return bytes;
}

struct Question {
    QString caption;
    QString text;
};

class CommunityFilesTest : public ::testing::Test {
protected:
    CommunityFilesTest() {
        main.SetFileDialogRunner([this](QFileDialog& dialog) -> std::optional<FileChoice> {
            offeredPath = dialog.selectedFiles().value(0);
            offeredFilter = SelectedFilterIndex(dialog);
            ++dialogsShown;
            return answer;
        });
        main.SetQuestionRunner([this](const QString& caption, const QString& text) {
            questions.push_back({caption, text});
            return yes;
        });
    }

    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    TMDIChild* Open(const QString& path) {
        answer = FileChoice{path, 3};
        const qsizetype before = main.MazeWindows().size();
        main.FileOpen1Execute();
        return main.MazeWindows().size() > before ? main.MazeWindows().last() : nullptr;
    }
    QStringList GoalEdits() {
        QStringList texts;
        for (int e = 1; e <= 10; ++e) texts.append(app.forms().Fgoal->Edit[e]->text());
        return texts;
    }
    std::array<int32_t, 4> Goals() {
        const TAdachForm& search = main.AdachForm();
        return {search.Goal1, search.Goal2, search.Goal3, search.Goal4};
    }

    QTemporaryDir dir;
    StartedApplication app;
    TMainForm& main = app.main();
    std::optional<FileChoice> answer;
    QString offeredPath;
    int offeredFilter = 0;
    int dialogsShown = 0;
    bool yes = true;
    std::vector<Question> questions;
};

TEST_F(CommunityFilesTest, OpenDialogKeepsItsTwoFiltersAndAddsTheCommunityFormatsThird) {
    const QStringList filters = main.OpenDialog->nameFilters();
    ASSERT_EQ(filters.size(), 3);
    EXPECT_EQ(filters[0], QStringLiteral("迷路データファイル(*.maz) (*.maz)"));
    EXPECT_EQ(filters[1], QStringLiteral("すべてのファイル(*.*) (*)"));
    EXPECT_TRUE(filters[2].contains(QStringLiteral("*.txt")));
}

TEST_F(CommunityFilesTest, DrawingOpensAsAnImportedDocumentAndYesAppliesItsSizeAndGoals) {
    const QString path = Write(QStringLiteral("small.txt"), kSmallDrawing);
    TMDIChild* child = Open(path);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Caption(), path.toStdString());
    EXPECT_EQ(child->FileKind, 1);
    EXPECT_TRUE(child->Imported);
    EXPECT_EQ(main.ActiveMaze.Get(), child);
    EXPECT_EQ(child->Maze, std::get<MazeFileData>(ReadMazeFile(path.toStdString())).maze);
    EXPECT_EQ(child->Maze[0], 0xDD);  // the start cell: West, East, South

    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0].caption, QStringLiteral("迷路設定"));
    EXPECT_TRUE(questions[0].text.contains(QStringLiteral("4 × 4")));
    EXPECT_TRUE(questions[0].text.contains(QStringLiteral("(0,2) (0,3) (1,2) (1,3)")))
        << questions[0].text.toStdString();
    EXPECT_EQ(GoalEdits(), QStringList({"0", "2", "0", "3", "1", "2", "1", "3", "4", "4"}));
    EXPECT_EQ(main.AdachForm().MazeWidth, 4);
    EXPECT_EQ(main.AdachForm().MazeHeight, 4);
    EXPECT_EQ(Goals(), (std::array<int32_t, 4>{2, 3, 34, 35}));

    // The settings are the file's now: opening it again asks nothing.
    ASSERT_NE(Open(path), nullptr);
    EXPECT_EQ(questions.size(), 1U);
}

TEST_F(CommunityFilesTest, NoLeavesTheMazeSettingsAsTheyWere) {
    yes = false;
    const QStringList edits = GoalEdits();
    ASSERT_NE(Open(Write(QStringLiteral("classic.maz"), ClassicFile())), nullptr);
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_TRUE(questions[0].text.contains(QStringLiteral("16 × 16")));
    EXPECT_TRUE(questions[0].text.contains(QStringLiteral("(7,7) (7,8) (8,7) (8,8)")));
    EXPECT_EQ(GoalEdits(), edits);
    EXPECT_EQ(main.AdachForm().MazeWidth, 32);
    EXPECT_EQ(Goals(), (std::array<int32_t, 4>{528, 528, 528, 528}));

    yes = true;
    TMDIChild* child = Open(Write(QStringLiteral("classic.bin"), ClassicFile()));
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->Imported);
    EXPECT_EQ(Goals(), (std::array<int32_t, 4>{231, 232, 263, 264}));
    EXPECT_EQ(main.AdachForm().MazeWidth, 16);
}

TEST_F(CommunityFilesTest, LargeGoalAreaIsOfferedByFourOfItsEntrancesAndSaysSo) {
    ASSERT_NE(Open(Write(QStringLiteral("wide.txt"), kWideGoalDrawing)), nullptr);
    ASSERT_EQ(questions.size(), 1U);
    const QString& text = questions[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("9 区画"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("外から入れる区画"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("残りの入口は省きます"))) << text.toStdString();
    // The first four entrances in cell order.
    EXPECT_EQ(Goals(), (std::array<int32_t, 4>{CellIndex(1, 2), CellIndex(1, 3), CellIndex(2, 1),
                                               CellIndex(2, 3)}));
}

TEST_F(CommunityFilesTest, DrawingWithoutGoalMarksOffersItsCentreWhenTheGoalsFallOutside) {
    QByteArray unmarked(kSmallDrawing);
    unmarked.replace('G', ' ');
    ASSERT_NE(Open(Write(QStringLiteral("plain.txt"), unmarked)), nullptr);
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_TRUE(questions[0].text.contains(QStringLiteral("中央")))
        << questions[0].text.toStdString();
    EXPECT_EQ(Goals(), (std::array<int32_t, 4>{33, 34, 65, 66}));
}

TEST_F(CommunityFilesTest, OwnFormatsAskNothing) {
    QByteArray binary(1024, '\0');
    binary[0] = static_cast<char>(0xDD);
    ASSERT_NE(Open(Write(QStringLiteral("own.maz"), binary)), nullptr);
    EXPECT_TRUE(questions.empty());
    EXPECT_FALSE(main.MazeWindows().last()->Imported);
}

TEST_F(CommunityFilesTest, SaveOfAnImportedDocumentAsksForANameAndNeverWritesOverTheFile) {
    const QString path = Write(QStringLiteral("small.txt"), kSmallDrawing);
    TMDIChild* child = Open(path);
    ASSERT_NE(child, nullptr);

    answer.reset();  // cancelled: nothing written, still imported
    main.FileSave1Execute();
    EXPECT_EQ(dialogsShown, 2);
    EXPECT_EQ(QFileInfo(offeredPath).fileName(), QStringLiteral("small.maz"));
    EXPECT_EQ(offeredFilter, 1);
    EXPECT_TRUE(child->Imported);
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), QByteArray(kSmallDrawing));

    const QString saved = dir.filePath(QStringLiteral("small.maz"));
    answer = FileChoice{saved, 1};
    main.FileSave1Execute();
    EXPECT_EQ(dialogsShown, 3);
    EXPECT_EQ(QFileInfo(saved).size(), 1024);
    EXPECT_EQ(child->Caption(), saved.toStdString());
    EXPECT_FALSE(child->Imported);

    main.FileSave1Execute();  // saved under a name: written there without a dialog
    EXPECT_EQ(dialogsShown, 3);
}

TEST_F(CommunityFilesTest, ClassicFileNamedMazNeverOffersItsOwnName) {
    TMDIChild* child = Open(Write(QStringLiteral("old.maz"), ClassicFile()));
    ASSERT_NE(child, nullptr);
    answer.reset();
    main.FileSaveAs1Execute();
    EXPECT_EQ(QFileInfo(offeredPath).fileName(), QStringLiteral("old-1.maz"));
}

TEST_F(CommunityFilesTest, MalformedDrawingIsRefusedWithLineAndColumnAndNoWindow) {
    const QString path = Write(QStringLiteral("broken.txt"), kBrokenDrawing);
    const QStringList messages = AnswerMessageBoxes([&] { EXPECT_EQ(Open(path), nullptr); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("broken.txt")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("3 行目 4 桁目"))) << messages[0].toStdString();
    EXPECT_TRUE(main.MazeWindows().isEmpty());
    EXPECT_TRUE(questions.empty());
}

TEST_F(CommunityFilesTest, FilesNamedAtStartUpOpenInOrderAndEachFailureIsReported) {
    const QString drawing = Write(QStringLiteral("small.txt"), kSmallDrawing);
    const QString broken = Write(QStringLiteral("broken.txt"), kBrokenDrawing);
    const QString classic = Write(QStringLiteral("classic.maz"), ClassicFile());
    const QString missing = dir.filePath(QStringLiteral("missing.maz"));
    const QStringList messages = AnswerMessageBoxes([&] {
        main.OpenMazeFiles({drawing, missing, broken, classic, dir.path()});
    });
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("missing.maz")));
    EXPECT_TRUE(messages[1].contains(QStringLiteral("broken.txt")));
    EXPECT_TRUE(messages[2].contains(QStringLiteral("フォルダー")));
    const QList<TMDIChild*> windows = main.MazeWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0]->Caption(), drawing.toStdString());
    EXPECT_EQ(windows[1]->Caption(), classic.toStdString());
    EXPECT_EQ(questions.size(), 2U);  // one per file that brings settings
}

TEST_F(CommunityFilesTest, RelativeNamesBecomeFullPathsInTheCaption) {
    Write(QStringLiteral("small.txt"), kSmallDrawing);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    main.OpenMazeFiles({QStringLiteral("small.txt")});
    QDir::setCurrent(previous);
    ASSERT_EQ(main.MazeWindows().size(), 1);
    EXPECT_EQ(
        main.MazeWindows()[0]->Caption(),
        QFileInfo(dir.filePath(QStringLiteral("small.txt"))).absoluteFilePath().toStdString());
}

TEST_F(CommunityFilesTest, DroppedFilesAreOpened) {
    const QString drawing = Write(QStringLiteral("small.txt"), kSmallDrawing);
    const QString classic = Write(QStringLiteral("classic.maz"), ClassicFile());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(drawing), QUrl::fromLocalFile(classic),
                  QUrl(QStringLiteral("https://example.org/maze.txt"))});
    const QPoint at = main.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &drop);
    Settle();
    const QList<TMDIChild*> windows = main.MazeWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0]->Caption(), drawing.toStdString());
    EXPECT_EQ(windows[1]->Caption(), classic.toStdString());

    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/maze.txt"))});
    QDragEnterEvent refused(at, Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    refused.setAccepted(false);
    QApplication::sendEvent(&main, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

}  // namespace
}  // namespace varnok
