// Undo and redo of wall edits: one step per press, each window with its own history, the 編集
// menu following the active window, and the saved state.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QUndoStack>

#include "tests/ui/GuiHelpers.h"
#include "tests/ui/PixelProbe.h"
#include "testsupport/Scenarios.h"
#include "ui/maze/TMDIChild.h"
#include "ui/maze/WallEditCommand.h"
#include "ui/maze/WallEditing.h"
#include "ui/shell/EditMenu.h"
#include "ui/shell/TMainForm.h"

namespace varnok {
namespace {

using namespace varnok::testing;

class UndoRedoTest : public ::testing::Test {
protected:
    TMDIChild* NewDocument() {
        main.FileNew1Execute();
        return main.MazeWindows().last();
    }
    QAction* Undo() const { return main.Edit->UndoItem; }
    QAction* Redo() const { return main.Edit->RedoItem; }

    StartedApplication app;
    TMainForm& main = app.main();
};

TEST_F(UndoRedoTest, EditMenuFollowsFileWithUndoAndRedo) {
    const QList<QAction*> menus = main.MainMenu1->actions();
    ASSERT_GE(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("ファイル(&F)"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("編集(&E)"));
    EXPECT_EQ(main.Edit->Menu->actions(), (QList<QAction*>{Undo(), Redo()}));
    EXPECT_EQ(Undo()->text(), QStringLiteral("元に戻す(&U)"));
    EXPECT_EQ(Undo()->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    EXPECT_EQ(Redo()->text(), QStringLiteral("やり直し(&R)"));
    EXPECT_EQ(Redo()->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                   QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    EXPECT_EQ(Undo()->toolTip(), QStringLiteral("元に戻す"));
    EXPECT_FALSE(Undo()->statusTip().isEmpty());
    EXPECT_FALSE(Undo()->isEnabled());
    EXPECT_FALSE(Redo()->isEnabled());
}

// Each press is one step; undo gives back the bytes and the picture the maze had, and
// redo the edited ones.
TEST_F(UndoRedoTest, UndoAndRedoRestoreWallsAndPictureStepByStep) {
    TMDIChild* child = NewDocument();
    const WallMap fresh = child->Maze;
    const QImage freshPicture = child->Image1->image();
    child->Image1MouseDown(232, 247);  // wall between (15,15) and (15,14)
    const WallMap once = child->Maze;
    const QImage oncePicture = child->Image1->image();
    child->Image1MouseDown(8, 478);  // the start cell's South boundary
    ASSERT_EQ(child->UndoStack->count(), 2);
    EXPECT_TRUE(Undo()->isEnabled());

    QTest::keyClick(&main, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(child->Maze, once);
    EXPECT_EQ(child->Image1->image(), oncePicture);
    Undo()->trigger();
    EXPECT_EQ(child->Maze, fresh);
    EXPECT_EQ(child->Image1->image(), freshPicture);
    EXPECT_FALSE(Undo()->isEnabled());
    EXPECT_FALSE(child->IsModified());

    QTest::keyClick(&main, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(child->Maze, once);
    QTest::keyClick(&main, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(child->Maze[0], 0x55);
    EXPECT_FALSE(Redo()->isEnabled());
}

// A wall that only one cell recorded comes back recorded by that cell alone.
TEST_F(UndoRedoTest, UndoGivesBackAOneSidedWallAsItWas) {
    TMDIChild* child = NewDocument();
    child->Maze[CellIndex(15, 15)] = 0x08;  // South, in (15,15) only
    const WallMap before = child->Maze;
    child->Image1MouseDown(232, 247);
    EXPECT_EQ(child->Maze[CellIndex(15, 15)], 0x00);
    Undo()->trigger();
    EXPECT_EQ(child->Maze, before);
}

TEST_F(UndoRedoTest, UndoAfterASaveMakesTheDocumentModifiedAgain) {
    TMDIChild* child = NewDocument();
    child->Image1MouseDown(232, 247);
    child->MarkSaved();  // as a successful File Save does
    EXPECT_FALSE(child->IsModified());
    Undo()->trigger();
    EXPECT_TRUE(child->IsModified());
    Redo()->trigger();
    EXPECT_FALSE(child->IsModified());
    // A new edit from the undone state leaves the saved state out of reach.
    Undo()->trigger();
    child->Image1MouseDown(8, 478);
    EXPECT_TRUE(child->IsModified());
    EXPECT_FALSE(Redo()->isEnabled());
}

TEST_F(UndoRedoTest, EachWindowHasItsOwnHistory) {
    TMDIChild* first = NewDocument();
    first->Image1MouseDown(232, 247);
    TMDIChild* second = NewDocument();
    Settle();
    // The new window is the active one, and it has nothing to undo.
    EXPECT_FALSE(Undo()->isEnabled());
    second->Image1MouseDown(8, 478);
    Undo()->trigger();
    EXPECT_EQ(second->Maze, scenarios::OpenMaze(32, 32).walls);
    EXPECT_EQ(first->UndoStack->index(), 1);

    main.MdiArea->setActiveSubWindow(first);
    Settle();
    EXPECT_TRUE(Undo()->isEnabled());
    EXPECT_FALSE(Redo()->isEnabled());
    Undo()->trigger();
    EXPECT_EQ(first->Maze, scenarios::OpenMaze(32, 32).walls);

    first->close();
    second->close();
    Settle();
    EXPECT_FALSE(Undo()->isEnabled());
    EXPECT_FALSE(Redo()->isEnabled());
}

// Steps pushed as a press pushes them, without the repaint of each.
TEST_F(UndoRedoTest, HistoryKeepsTheLastTenThousandSteps) {
    TMDIChild* child = NewDocument();
    const WallMap fresh = child->Maze;
    for (int i = 0; i < 10001; ++i) {
        WallMap after = child->Maze;
        ToggleWallAt(after, 232, 247);
        child->UndoStack->push(new WallEditCommand(child->Maze, after, [] {}));
    }
    EXPECT_EQ(child->UndoStack->count(), 10000);
    // The oldest step is gone: undoing everything leaves the first toggle made.
    while (child->UndoStack->canUndo()) child->UndoStack->undo();
    EXPECT_NE(child->Maze, fresh);
}

}  // namespace
}  // namespace varnok
