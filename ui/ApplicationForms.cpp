#include "ui/ApplicationForms.h"

namespace varnok {

ApplicationForms::ApplicationForms()
    : MainForm(std::make_unique<TMainForm>(*this)),
      AboutBox(std::make_unique<TAboutBox>(MainForm.get())),
      AdachForm(std::make_unique<TAdachForm>()),
      Fgoal(std::make_unique<TFgoal>(MainForm.get())),
      FRun(std::make_unique<TFRun>(*MainForm)) {}

ApplicationForms::~ApplicationForms() = default;

}  // namespace varnok
