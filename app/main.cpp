// Varnok: start-up. Says how to run without a display instead of aborting, speaks the chosen
// language (Japanese unless 表示言語 / Language says English), creates the application-wide
// forms in their order and runs the loop; a terminating signal ends it as 終了 does.
// `varnok FILE...` opens the named maze files once the main window is up.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "ui/shell/ApplicationForms.h"
#include "ui/shell/MainWindowGeometry.h"
#include "ui/shell/TerminationSignals.h"
#include "ui/shell/UiLanguage.h"

namespace {

bool HasDisplay(int argc, char** argv) {
    // An empty variable names no display either.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay(argc, argv)) {
        std::fputs(
            "varnok: no display. Start it in a desktop session, under a virtual one "
            "(xvfb-run -a varnok), or use the headless runner varnok-run.\n",
            stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnok"));

    varnok::InterfaceTranslation translation;
    if (const std::optional<QString> problem = translation.Install(varnok::StoredUiLanguage())) {
        std::fprintf(stderr, "varnok: %s; the interface stays Japanese.\n", qPrintable(*problem));
    }

    varnok::ApplicationForms forms;
    varnok::RestoreMainWindowGeometry(*forms.MainForm);
    // A terminating signal ends every program's tree first, as 終了 does, then the application.
    varnok::EndOnTerminationSignals(*forms.MainForm,
                                    [](int signal) { QCoreApplication::exit(128 + signal); });
    forms.MainForm->show();
    // Qt has taken its own options out of the arguments; the rest name maze files.
    QStringList files = QApplication::arguments();
    files.removeFirst();
    if (!files.isEmpty()) {
        QTimer::singleShot(0, forms.MainForm.get(),
                           [&forms, files] { forms.MainForm->OpenMazeFiles(files); });
    }
    return QApplication::exec();
}
