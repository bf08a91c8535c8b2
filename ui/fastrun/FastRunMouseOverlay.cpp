/*
 * Draws the moving mouse and the clock in a child widget that lies over the maze surface. Show
 * repaints the mouse's old and new squares, and the clock box only when its text changes.
 * paintEvent draws through the static Paint, which the GIF export also calls, so both draw the
 * same picture. Poses become pixels through SurfacePoint with the pitch, at 15 pixels a cell.
 */
#include "ui/fastrun/FastRunMouseOverlay.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "ui/maze/MazeDrawing.h"
#include "ui/run/FastRouteDrawing.h"

namespace varnok {

namespace {

// The body in cells: a mouse is a little over half a cell long and half a cell wide.
constexpr double kLength = 0.6;
constexpr double kWidth = 0.5;
const QColor kBody(255, 255, 0);
const QColor kOutline(0, 0, 0);

}  // namespace

// The overlay takes the surface's rectangle and shows itself at once. WA_TransparentForMouseEvents
// lets clicks reach the surface below, and WA_NoSystemBackground keeps the surface's picture
// visible under it.
FastRunMouseOverlay::FastRunMouseOverlay(QWidget& surface, double pitch)
    : QWidget(&surface), pitch_(pitch) {
    setObjectName(QStringLiteral("FastRunMouseOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(surface.rect());
    show();
}

QRect FastRunMouseOverlay::MouseRect(const PathPose& pose, double pitch) {
    const QPointF centre = SurfacePoint(pose.x, pose.y, pitch);
    // 15 pixels a cell; the body's diagonal and the outline fit in this square.
    const int reach = int(std::ceil(15 * std::hypot(kLength, kWidth) / 2)) + 2;
    return QRect(int(std::floor(centre.x())) - reach, int(std::floor(centre.y())) - reach,
                 2 * reach + 2, 2 * reach + 2);
}

QRect FastRunMouseOverlay::ClockRect() {
    // A 100 × 17 box near the top-right corner, its right edge 4 pixels inside the
    // kSurfaceSize-wide surface.
    return QRect(kSurfaceSize - 104, 3, 100, 17);
}

QString FastRunMouseOverlay::ClockText(double seconds, double duration) {
    return tr("%1 / %2 秒").arg(seconds, 0, 'f', 3).arg(duration, 0, 'f', 3);
}

void FastRunMouseOverlay::Paint(QPainter& painter, const PathPose& pose, double pitch,
                                const QString& clock) {
    // save and restore keep the translation and rotation to the body, so the clock is drawn in
    // plain surface coordinates.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = SurfacePoint(pose.x, pose.y, pitch);
    painter.translate(centre);
    // The surface's y grows downwards: a heading counter-clockwise from East is clockwise here.
    painter.rotate(-pose.heading * 180 / std::numbers::pi);
    const double length = 15 * kLength;
    const double width = 15 * kWidth;
    // Pointed at the front, so the heading shows.
    const QPolygonF body({{-length / 2, -width / 2},
                          {length / 4, -width / 2},
                          {length / 2, 0},
                          {length / 4, width / 2},
                          {-length / 2, width / 2}});
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(kBody);
    painter.drawPolygon(body);
    painter.restore();
    // With an empty clock text, only the mouse is drawn.
    if (clock.isEmpty()) return;
    const QRect box = ClockRect();
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    // Shrinking the box by one pixel keeps the 1-pixel pen inside the area that ClockRect reports.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, clock);
}

void FastRunMouseOverlay::Show(const PathPose& pose, const QString& clock) {
    // The old square must be marked for repaint before pose_ is overwritten, because MouseRect
    // reads pose_; without this the old body would stay on screen. The first call has nothing to
    // erase.
    if (shown_) update(MouseRect(pose_, pitch_));
    pose_ = pose;
    shown_ = true;
    update(MouseRect(pose_, pitch_));
    if (clock != clock_) {
        clock_ = clock;
        update(ClockRect());
    }
}

void FastRunMouseOverlay::paintEvent(QPaintEvent*) {
    // Nothing is drawn until the first Show sets a pose.
    if (!shown_) return;
    QPainter painter(this);
    Paint(painter, pose_, pitch_, clock_);
}

}  // namespace varnok
