// The empty frame's start page, the recent files and the help windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "files/MazeFile.h"
#include "tests/ui/GuiHelpers.h"
#include "testsupport/Scenarios.h"
#include "ui/maze/DocumentGuard.h"
#include "ui/maze/TMDIChild.h"
#include "ui/program/MouseLiveRun.h"
#include "ui/run/TFRun.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/ToolCommands.h"
#include "ui/start/HelpWindows.h"
#include "ui/start/RecentFiles.h"
#include "ui/start/RecentFilesMenu.h"
#include "ui/start/StartPage.h"

namespace varnok {
namespace {

using namespace varnok::testing;

class StartPageTest : public ::testing::Test {
protected:
    StartPageTest() {
        QSettings().remove(QStringLiteral("ui/recentFiles"));
        main.SetQuestionRunner([](const QString&, const QString&) { return true; });
        main.Documents->SetSaveQuestionRunner([](const QString&) { return SaveAnswer::Discard; });
    }
    ~StartPageTest() override { QSettings().remove(QStringLiteral("ui/recentFiles")); }

    QString WriteMaze(const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_FALSE(
            WriteMazeFile(path.toStdString(), scenarios::OpenMaze(16, 16).walls, 1).has_value());
        return path;
    }
    bool PageShown() {
        Settle();
        return main.Start->isVisible();
    }

    QTemporaryDir dir;
    StartedApplication app;
    TMainForm& main = app.main();
};

// The page lies over the empty frame only: it goes with the first maze window and comes back
// when the last one closes.
TEST_F(StartPageTest, ShownWhileNoMazeWindowIsOpen) {
    EXPECT_TRUE(PageShown());
    EXPECT_EQ(main.Start->size(), main.MdiArea->viewport()->size());
    main.Start->NewButton->click();
    EXPECT_FALSE(PageShown());
    ASSERT_EQ(main.MazeWindows().size(), 1);
    EXPECT_EQ(main.MazeWindows().first()->Caption(), "NONAME");
    main.FileNew1Execute();
    main.MazeWindows().first()->close();
    EXPECT_FALSE(PageShown());
    main.MazeWindows().first()->close();
    EXPECT_TRUE(PageShown());
}

TEST_F(StartPageTest, OpenAndLibraryButtonsRunTheirCommands) {
    int dialogs = 0;
    const QString path = WriteMaze(QStringLiteral("a.maz"));
    main.SetFileDialogRunner([&](QFileDialog& dialog) -> std::optional<FileChoice> {
        ++dialogs;
        EXPECT_EQ(&dialog, main.OpenDialog);
        return FileChoice{path, 1};
    });
    main.Start->OpenButton->click();
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(main.MazeWindows().size(), 1);
    EXPECT_EQ(QString::fromStdString(main.MazeWindows().first()->Caption()), path);

    main.Start->LibraryButton->click();
    Settle();
    QWidget* library = main.findChild<QWidget*>(QStringLiteral("MazeLibrary"));
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->isVisible());
    library->close();
}

// The built-in mouse runs on the maze opened: its info window follows.
TEST_F(StartPageTest, BuiltInMouseRunsOnTheShippedMaze) {
    main.SearchAlgorithm = 2;
    main.RunStrategy = 1;
    app.forms().FRun->UpDown1->setValue(10);
    const QString maze = WriteMaze(QStringLiteral("varnok-16x16-seed127.maz"));
    qsizetype windows = 0;
    AnswerMessageBoxes([&] {
        main.Start->RunBuiltInMouse(maze);
        windows = main.MazeWindows().size();  // the maze and the run's info window
        main.Running = 0;
        Settle();
    });
    EXPECT_EQ(windows, 2);
}

TEST_F(StartPageTest, ExampleMouseRunsLiveOnTheShippedMaze) {
    const MouseProgram example{"flood fill", FLOODFILL_EXAMPLE, "", ""};
    main.Start->RunExampleMouse(WriteMaze(QStringLiteral("shipped.maz")), {example});
    EXPECT_TRUE(main.Tools->MouseRun->IsRunning());
    AnswerMessageBoxes([&] {
        main.Tools->MouseRun->Stop();
        Settle();
    });
}

// Nothing to run with: a message naming what is missing, and no window.
TEST_F(StartPageTest, MissingMazeOrMiceAreNamed) {
    const MouseProgram example{"flood fill", FLOODFILL_EXAMPLE, "", ""};
    const QString gone = dir.filePath(QStringLiteral("gone.txt"));
    const QStringList messages = AnswerMessageBoxes([&] {
        main.Start->RunBuiltInMouse(gone);
        main.Start->RunExampleMouse(WriteMaze(QStringLiteral("a.maz")), {});
        main.Start->RunExampleMouse(QString(), {example});
    });
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[0].contains(gone)) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].contains(QStringLiteral("examples/mice")));
    EXPECT_TRUE(messages[2].contains(QStringLiteral("mazes")));
    EXPECT_TRUE(main.MazeWindows().isEmpty());
}

// Opened and saved files come first, once each, ten at most; the menu and the page list them.
TEST_F(StartPageTest, RecentFilesNewestFirstTenAtMost) {
    QStringList paths;
    for (int i = 0; i < 12; ++i) paths.append(WriteMaze(QStringLiteral("m%1.maz").arg(i)));
    for (const QString& path : paths) main.OpenMazeFile(path);
    main.OpenMazeFile(paths[5]);  // again: moves to the front
    QStringList expected{paths[5], paths[11], paths[10], paths[9], paths[8],
                         paths[7], paths[6],  paths[4],  paths[3], paths[2]};
    EXPECT_EQ(RecentFiles(), expected);

    main.Recent->Fill();
    const QList<QAction*> items = main.Recent->Menu->actions();
    ASSERT_EQ(items.size(), 10);
    EXPECT_TRUE(items.first()->text().endsWith(QStringLiteral("m5.maz")));
    EXPECT_TRUE(items.last()->text().startsWith(QStringLiteral("1&0 ")));

    for (TMDIChild* child : main.MazeWindows()) child->close();
    ASSERT_TRUE(PageShown());
    ASSERT_EQ(main.Start->RecentButtons.size(), 10);
    EXPECT_EQ(main.Start->RecentButtons.first()->text(), QStringLiteral("m5.maz"));
    main.Start->RecentButtons[1]->click();
    EXPECT_FALSE(PageShown());
    EXPECT_EQ(QString::fromStdString(main.MazeWindows().last()->Caption()), paths[11]);

    // A file saved under a new name joins the list too.
    const QString saved = dir.filePath(QStringLiteral("saved.maz"));
    main.SetFileDialogRunner([&](QFileDialog&) { return std::optional<FileChoice>({saved, 1}); });
    main.FileSaveAs1Execute();
    EXPECT_EQ(RecentFiles().first(), saved);
}

// A file moved away since is dropped from the list with a message naming it.
TEST_F(StartPageTest, VanishedRecentFileIsDroppedWithAWord) {
    const QString kept = WriteMaze(QStringLiteral("kept.maz"));
    const QString vanished = WriteMaze(QStringLiteral("vanished.maz"));
    AddRecentFile(kept);
    AddRecentFile(vanished);
    ASSERT_TRUE(QFile::remove(vanished));
    main.Recent->Fill();
    const QStringList messages =
        AnswerMessageBoxes([&] { main.Recent->Menu->actions().first()->trigger(); Settle(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(vanished)) << messages.first().toStdString();
    EXPECT_EQ(RecentFiles(), QStringList{kept});
    EXPECT_TRUE(main.MazeWindows().isEmpty());
}

// The guide shows its text; the keys listed are the actions' own.
TEST_F(StartPageTest, HelpShowsTheGuideAndTheKeys) {
    main.Help->GuideItem->trigger();
    ASSERT_NE(main.Help->GuideBrowser(), nullptr);
    EXPECT_TRUE(main.Help->GuideWindow()->isVisible());
    EXPECT_TRUE(main.Help->GuideBrowser()->toPlainText().contains(QStringLiteral("Ctrl+N")));
    EXPECT_FALSE(main.Help->GuideWindow()->isModal());

    main.Help->ShortcutsItem->trigger();
    const QTableWidget* table = main.Help->ShortcutTable();
    ASSERT_NE(table, nullptr);
    QStringList keys;
    for (int row = 0; row < table->rowCount(); ++row) keys.append(table->item(row, 1)->text());
    for (const QString& key : {QStringLiteral("Ctrl+N"), QStringLiteral("Ctrl+O"),
                               QStringLiteral("Ctrl+R"), QStringLiteral("Ctrl+Z"),
                               QStringLiteral("F10"), QStringLiteral("Shift+F5")}) {
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(),
                                [&](const QString& k) { return k.contains(key); }))
            << key.toStdString() << " in " << keys.join(QStringLiteral(" | ")).toStdString();
    }
}

}  // namespace
}  // namespace varnok
