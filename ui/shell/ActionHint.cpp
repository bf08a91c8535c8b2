/*
 * Splits the hint at its first bar: the tooltip takes the part before it, the status tip the part
 * after.
 */
#include "ui/shell/ActionHint.h"

#include <QAction>

namespace varnok {

void SetHint(QAction* action, const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

}  // namespace varnok
