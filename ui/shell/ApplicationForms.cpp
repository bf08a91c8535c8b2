#include "ui/shell/ApplicationForms.h"

#include <QApplication>

#include "ui/shell/DialogHousekeeper.h"

namespace varnok {

ApplicationForms::ApplicationForms()
    : MainForm(std::make_unique<TMainForm>(*this)),
      AboutBox(std::make_unique<TAboutBox>(MainForm.get())),
      AdachForm(std::make_unique<TAdachForm>()),
      Fgoal(std::make_unique<TFgoal>(MainForm.get())),
      FRun(std::make_unique<TFRun>(*MainForm)) {
    // Owned by the main window, so the filter goes with it.
    qApp->installEventFilter(new DialogHousekeeper(MainForm.get()));
}

ApplicationForms::~ApplicationForms() = default;

}  // namespace varnok
