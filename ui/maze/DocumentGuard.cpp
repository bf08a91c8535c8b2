#include "ui/maze/DocumentGuard.h"

#include <QMdiArea>
#include <QPointer>

#include "ui/maze/TMDIChild.h"
#include "ui/shell/TMainForm.h"

namespace varnok {

DocumentGuard::DocumentGuard(TMainForm& mainForm) : QObject(&mainForm), mainForm_(mainForm) {
    setObjectName(QStringLiteral("Documents"));
}

bool DocumentGuard::MayClose(TMDIChild& child) {
    if (!child.IsModified()) return true;
    // One question at a time: a second close while it is up waits for its answer.
    if (asking_) return false;
    mainForm_.Running = 0;
    asking_ = true;
    const bool mayGo = Settle(child);
    asking_ = false;
    return mayGo;
}

bool DocumentGuard::MayExit() {
    if (asking_) return false;
    asking_ = true;
    bool mayGo = true;
    // Each question runs an event loop, in which windows may go.
    QList<QPointer<TMDIChild>> windows;
    for (TMDIChild* child : mainForm_.MazeWindows()) windows.append(child);
    for (const QPointer<TMDIChild>& child : windows) {
        if (child == nullptr || !child->IsOpen() || !child->IsModified()) continue;
        if (!Settle(*child)) {
            mayGo = false;
            break;
        }
    }
    asking_ = false;
    if (mayGo) {
        for (TMDIChild* child : mainForm_.MazeWindows()) child->SkipSaveQuestion();
    }
    return mayGo;
}

bool DocumentGuard::Settle(TMDIChild& child) {
    QPointer<TMDIChild> window = &child;
    // The user sees which window the question is about, and Save works on the active one.
    mainForm_.MdiArea->setActiveSubWindow(window);
    const QString caption = QString::fromStdString(window->Caption());
    const SaveAnswer answer = runner_ ? runner_(caption) : AskToSave(&mainForm_, caption);
    // The question ran an event loop: a window closed meanwhile has nothing left to save.
    if (window == nullptr || !window->IsOpen()) return true;
    switch (answer) {
        case SaveAnswer::Discard:
            return true;
        case SaveAnswer::Cancel:
            return false;
        case SaveAnswer::Save:
            break;
    }
    mainForm_.MdiArea->setActiveSubWindow(window);
    if (mainForm_.ActiveMazeWindow() != window) return false;
    mainForm_.FileSave1Execute();
    // A failed or cancelled save leaves the edits unsaved.
    return window != nullptr && !window->IsModified();
}

}  // namespace varnok
