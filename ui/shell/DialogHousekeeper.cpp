#include "ui/shell/DialogHousekeeper.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include "ui/shell/CaptionFit.h"

namespace varnok {

void CloseCompleterPopups(QWidget& dialog) {
    // A completer's popup is a window of its own; its focus goes to the completer's text box.
    QWidget* popup = QApplication::activePopupWidget();
    const QWidget* owner = popup != nullptr ? popup->focusProxy() : nullptr;
    if (owner != nullptr && dialog.isAncestorOf(owner)) popup->hide();
}

bool DialogHousekeeper::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::WindowTitleChange || type == QEvent::Hide) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->isWindow()) {
            if (type == QEvent::Hide)
                CloseCompleterPopups(*dialog);
            else
                FitCaption(*dialog);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace varnok
