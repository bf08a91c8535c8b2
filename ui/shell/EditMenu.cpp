/*
 * Ties the undo and redo items to a QUndoGroup that holds the undo stacks of the maze windows. The
 * constructor wires the items and the group to each other in both directions and listens for MDI
 * activation. FollowActiveWindow then makes the activated window's stack the active one, adding it
 * to the group the first time.
 */
#include "ui/shell/EditMenu.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QUndoGroup>
#include <QUndoStack>

#include "ui/maze/TMDIChild.h"
#include "ui/shell/ActionHint.h"
#include "ui/shell/TMainForm.h"

namespace varnok {

EditMenu::EditMenu(TMainForm& mainForm) : QObject(&mainForm), mainForm_(mainForm) {
    setObjectName(QStringLiteral("Edit"));
    Stacks = new QUndoGroup(this);

    Menu = new QMenu(tr("編集(&E)"), &mainForm);
    Menu->setObjectName(QStringLiteral("EditMenu"));
    Menu->menuAction()->setStatusTip(tr("編集関連の機能"));

    UndoItem = Menu->addAction(tr("元に戻す(&U)"));
    UndoItem->setObjectName(QStringLiteral("UndoItem"));
    UndoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    SetHint(UndoItem, tr("元に戻す|直前の壁の変更を取り消す"));

    RedoItem = Menu->addAction(tr("やり直し(&R)"));
    RedoItem->setObjectName(QStringLiteral("RedoItem"));
    RedoItem->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    SetHint(RedoItem, tr("やり直し|取り消した壁の変更をやり直す"));

    // Off at first, because the group has no active stack yet; from then on only the group's
    // canUndoChanged and canRedoChanged turn them on or off.
    for (QAction* item : {UndoItem, RedoItem}) item->setEnabled(false);
    connect(Stacks, &QUndoGroup::canUndoChanged, UndoItem, &QAction::setEnabled);
    connect(Stacks, &QUndoGroup::canRedoChanged, RedoItem, &QAction::setEnabled);
    connect(UndoItem, &QAction::triggered, Stacks, &QUndoGroup::undo);
    connect(RedoItem, &QAction::triggered, Stacks, &QUndoGroup::redo);
    connect(mainForm.MdiArea, &QMdiArea::subWindowActivated, this, &EditMenu::FollowActiveWindow);
}

void EditMenu::FollowActiveWindow() {
    TMDIChild* child = mainForm_.ActiveMazeWindow();
    QUndoStack* stack = child != nullptr ? child->UndoStack : nullptr;
    // A stack is added once, on its window's first activation. No maze window, or a window without
    // a stack, leaves the group with no active stack, which turns both items off.
    if (stack != nullptr && !Stacks->stacks().contains(stack)) Stacks->addStack(stack);
    Stacks->setActiveStack(stack);
}

}  // namespace varnok
