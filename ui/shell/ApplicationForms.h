#pragma once
// The application-wide objects, created once in this order and living until exit: the main
// window, the About box, the one search state, the maze settings dialog and the run settings
// dialog. The run settings dialog loads its controls from the main window, so it comes last.

#include <memory>

#include "core/TAdachForm.h"
#include "ui/maze/TFgoal.h"
#include "ui/run/TFRun.h"
#include "ui/shell/TAboutBox.h"
#include "ui/shell/TMainForm.h"

namespace varnok {

class ApplicationForms {
public:
    ApplicationForms();
    ~ApplicationForms();
    ApplicationForms(const ApplicationForms&) = delete;
    ApplicationForms& operator=(const ApplicationForms&) = delete;

    // Declaration order is creation order; destruction runs the other way, so the dialogs
    // (children of the main window) go before it.
    std::unique_ptr<TMainForm> MainForm;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TAdachForm> AdachForm;
    std::unique_ptr<TFgoal> Fgoal;
    std::unique_ptr<TFRun> FRun;
};

}  // namespace varnok
