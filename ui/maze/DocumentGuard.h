#pragma once
// Keeps unsaved wall edits from being lost: before a maze window with unsaved edits goes at the
// user's request, or the application ends with such windows open, it asks whether to save them.
// Closes the program makes itself (a new run closing the old info window) never ask.

#include <QObject>

#include "ui/maze/SaveQuestion.h"

namespace varnok {

class TMainForm;
class TMDIChild;

class DocumentGuard : public QObject {
    Q_OBJECT
public:
    explicit DocumentGuard(TMainForm& mainForm);

    void SetSaveQuestionRunner(SaveQuestionRunner runner) { runner_ = std::move(runner); }

    // The user asks to close child. A window without unsaved edits may go at once. Otherwise any
    // run stops first (as every close stops it), then the question: 保存 saves as File Save does
    // (Save As where that asks for a name) and lets the window go only when the save succeeded,
    // 保存しない lets it go, キャンセル keeps it.
    bool MayClose(TMDIChild& child);
    // The user asks to end the application: the question once for each window with unsaved
    // edits, in the frame's order, each shown as the active window. True when every one was
    // saved or given up; the windows then close without asking again. A failed or cancelled
    // save, or キャンセル, keeps everything open.
    bool MayExit();

private:
    // Asks about child and saves on 保存; whether the window may go.
    bool Settle(TMDIChild& child);

    TMainForm& mainForm_;
    SaveQuestionRunner runner_;
    bool asking_ = false;
};

}  // namespace varnok
