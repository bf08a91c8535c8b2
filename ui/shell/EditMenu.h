#pragma once
// The "編集" menu after "ファイル": undo and redo of the wall edits of the frame's current maze
// window, each window with its own undo stack. The items are enabled by that window's stack.

#include <QObject>

class QAction;
class QMenu;
class QUndoGroup;

namespace varnok {

class TMainForm;

class EditMenu : public QObject {
    Q_OBJECT
public:
    // The frame's MDI area must exist: the menu follows its current window.
    explicit EditMenu(TMainForm& mainForm);

    QMenu* Menu = nullptr;
    QAction* UndoItem = nullptr;  // 元に戻す, Ctrl+Z
    QAction* RedoItem = nullptr;  // やり直し, Ctrl+Y and Ctrl+Shift+Z
    // The stacks of the windows shown so far; the current window's is the active one.
    QUndoGroup* Stacks = nullptr;

    // The items now act on the frame's current maze window, or on none.
    void FollowActiveWindow();

private:
    TMainForm& mainForm_;
};

}  // namespace varnok
