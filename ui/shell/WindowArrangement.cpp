/*
 * Lays out the sub-windows of a QMdiArea inside its viewport. It can share the viewport in equal
 * strips among the visible, unminimised windows, minimise every window, or pack the minimised ones
 * into rows that grow upward from the bottom edge.
 */
#include "ui/shell/WindowArrangement.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace varnok {

void TileSubWindows(QMdiArea& area, Qt::Orientation strips) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList()) {
        if (window->isVisible() && !window->isMinimized()) windows.append(window);
    }
    if (windows.isEmpty()) return;
    const QRect space = area.viewport()->rect();
    const int count = static_cast<int>(windows.size());
    const bool stacked = strips == Qt::Horizontal;
    // Integer division leaves the remainder unused at the far edge: 500 px over 3 windows gives
    // 166-px strips ending at 498.
    const int step = (stacked ? space.height() : space.width()) / count;
    for (int i = 0; i < count; ++i) {
        // Maximised or minimised windows are restored to normal before their new geometry is set.
        windows[i]->showNormal();
        if (stacked) {
            windows[i]->setGeometry(0, i * step, space.width(), step);
        } else {
            windows[i]->setGeometry(i * step, 0, step, space.height());
        }
    }
}

void MinimizeSubWindows(QMdiArea& area) {
    for (QMdiSubWindow* window : area.subWindowList()) window->showMinimized();
}

void ArrangeIcons(QMdiArea& area) {
    const QRect space = area.viewport()->rect();
    int x = 0;
    int y = space.bottom();
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized()) continue;
        const QSize size = window->size();
        // Wraps to a new row above when the next icon would pass the right edge; the x > 0 test
        // stops an icon wider than the area from leaving an empty row.
        if (x > 0 && x + size.width() > space.width()) {
            x = 0;
            y -= size.height();
        }
        window->move(x, y - size.height() + 1);
        x += size.width();
    }
}

}  // namespace varnok
