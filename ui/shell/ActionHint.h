#pragma once
// Hints of actions and menu items in the two-part form "short|long": the part before the bar is
// the tooltip, the part after it the status bar text. A hint without a bar serves as both.

#include <QString>

class QAction;

namespace varnok {

void SetHint(QAction* action, const QString& hint);

}  // namespace varnok
