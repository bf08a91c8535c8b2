#include "ui/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cstdlib>

namespace varnok {

namespace {
// 96 dots per inch, so point sizes map to the same pixels on every screen.
constexpr int kDotsPerMeter = 3780;
}  // namespace

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.setDotsPerMeterX(kDotsPerMeter);
    image_.setDotsPerMeterY(kDotsPerMeter);
    image_.fill(Qt::white);
}

void Canvas::SetPixel(int x, int y, QRgb rgb) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = rgb;
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
    const QRgb rgb = brush_.rgb();
    for (int y = std::max(y1, 0); y < std::min(y2, image_.height()); ++y) {
        for (int x = std::max(x1, 0); x < std::min(x2, image_.width()); ++x) {
            SetPixel(x, y, rgb);
        }
    }
}

void Canvas::SetPen(QColor color, int width) {
    penColor_ = color;
    penWidth_ = std::max(width, 1);
}

// The pen's round tip: a disc penWidth_ pixels across. Odd widths centre on the point; even
// widths reach one pixel further right and down, as a GDI pen does.
void Canvas::Stamp(int x, int y) {
    const int lo = -((penWidth_ - 1) / 2);
    const int hi = penWidth_ / 2;
    const double centre = (lo + hi) / 2.0;
    const double radius = penWidth_ / 2.0;
    const QRgb rgb = penColor_.rgb();
    for (int dy = lo; dy <= hi; ++dy) {
        for (int dx = lo; dx <= hi; ++dx) {
            const double ex = dx - centre;
            const double ey = dy - centre;
            if (ex * ex + ey * ey <= radius * radius + 1e-9) SetPixel(x + dx, y + dy, rgb);
        }
    }
}

void Canvas::LineTo(int x, int y) {
    // Bresenham from the current point, the pen's tip stamped on every step: round ends, and
    // a dot for a line of zero length.
    int x0 = current_.x();
    int y0 = current_.y();
    const int dx = std::abs(x - x0);
    const int dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Stamp(x0, y0);
        if (x0 == x && y0 == y) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
    current_ = {x, y};
}

void Canvas::SetFont(QColor color, int pointSize) {
    fontColor_ = color;
    fontSize_ = pointSize;
}

void Canvas::TextOut(int x, int y, const QString& text) {
    QFont font;
    font.setPointSize(fontSize_);
    font.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&image_);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), brush_);
    painter.setPen(fontColor_);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

}  // namespace varnok
