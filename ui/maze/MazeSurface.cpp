/*
 * Shows a canvas bitmap as a widget. Drawing happens in canvas_, paintEvent copies the rectangle
 * Qt asks for, and presses go out through the pressed signal as whole surface pixels.
 */
#include "ui/maze/MazeSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "ui/maze/MazeDrawing.h"

namespace varnok {

MazeSurface::MazeSurface(QWidget* parent) : QWidget(parent), canvas_(kSurfaceSize, kSurfaceSize) {
    setMinimumSize(kSurfaceSize, kSurfaceSize);
    // This promises that paintEvent covers every pixel it is given, so Qt skips erasing the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize MazeSurface::sizeHint() const {
    return {kSurfaceSize, kSurfaceSize};
}

void MazeSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    // Opaque painting: only a widget grown beyond the bitmap has a margin to fill.
    if (!canvas_.Image().rect().contains(dirty)) painter.fillRect(dirty, palette().window());
    painter.drawImage(dirty.topLeft(), canvas_.Image(), dirty);
}

void MazeSurface::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // qFloor puts a fractional position, negative ones included, into the pixel it falls in.
    emit pressed(qFloor(at.x()), qFloor(at.y()));
}

}  // namespace varnok
