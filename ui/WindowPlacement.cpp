#include "ui/WindowPlacement.h"

#include <algorithm>
#include <array>

namespace varnok {

namespace {

// Moves a window's top-left corner so that as much of the window as possible is on screen.
QPoint Clamp(QPoint corner, const QSize& size, const QRect& screen) {
    corner.setX(std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - size.width())));
    corner.setY(std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - size.height())));
    return corner;
}

qint64 Overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

}  // namespace

QPoint PlaceClearOf(const QRect& avoid, const QSize& size, const QRect& screen) {
    const std::array<QPoint, 4> candidates{
        QPoint(avoid.right() + 1, avoid.top()),
        QPoint(avoid.left() - size.width(), avoid.top()),
        QPoint(avoid.left(), avoid.bottom() + 1),
        QPoint(avoid.left(), avoid.top() - size.height()),
    };
    QPoint best = Clamp(candidates[0], size, screen);
    qint64 bestOverlap = Overlap(QRect(best, size), avoid);
    for (const QPoint& candidate : candidates) {
        const QPoint corner = Clamp(candidate, size, screen);
        const qint64 overlap = Overlap(QRect(corner, size), avoid);
        if (overlap < bestOverlap) {
            best = corner;
            bestOverlap = overlap;
        }
        if (overlap == 0) return corner;
    }
    return best;
}

}  // namespace varnok
