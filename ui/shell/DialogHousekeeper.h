#pragma once
// Care that every dialog of the application needs, applied in one place as dialogs come and go:
// a caption the window manager can show whole, and no completion popup left behind a file
// dialog (it would float over the maze windows and swallow the next click).

#include <QObject>

class QWidget;

namespace varnok {

// Hides the completion popups that belong to dialog (a file dialog's file-name suggestions).
void CloseCompleterPopups(QWidget& dialog);

// Installed on the application for the life of the object: fits the caption of each dialog
// and message box when it is shown or retitled, and closes its popups when it is hidden.
class DialogHousekeeper : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace varnok
