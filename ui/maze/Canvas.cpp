#include "ui/maze/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace varnok {

namespace {
// 96 dots per inch, so point sizes map to the same pixels on every screen.
constexpr int kDotsPerMeter = 3780;
}  // namespace

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.setDotsPerMeterX(kDotsPerMeter);
    image_.setDotsPerMeterY(kDotsPerMeter);
    image_.fill(Qt::white);
    SetPen(penColor_, penWidth_);
}

QRect Canvas::TakeDirtyRect() {
    return std::exchange(dirty_, QRect());
}

void Canvas::Fill(int x1, int y1, int x2, int y2, QRgb rgb) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, image_.width());
    y2 = std::min(y2, image_.height());
    if (x1 >= x2 || y1 >= y2) return;
    for (int y = y1; y < y2; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + x1, row + x2, rgb);
    }
    dirty_ |= QRect(x1, y1, x2 - x1, y2 - y1);
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
    Fill(x1, y1, x2, y2, brush_.rgb());
}

// The pen's round tip: a disc `width` pixels across. Odd widths centre on the point; even
// widths reach one pixel further right and down, as a GDI pen does.
std::vector<Canvas::Span> Canvas::TipOfWidth(int width) {
    std::vector<Span> tip;
    const int lo = -((width - 1) / 2);
    const int hi = width / 2;
    const double centre = (lo + hi) / 2.0;
    const double radius2 = width * width / 4.0 + 1e-9;
    for (int dy = lo; dy <= hi; ++dy) {
        int from = hi + 1;
        int to = lo - 1;
        for (int dx = lo; dx <= hi; ++dx) {
            const double ex = dx - centre;
            const double ey = dy - centre;
            if (ex * ex + ey * ey <= radius2) {
                from = std::min(from, dx);
                to = std::max(to, dx);
            }
        }
        if (from <= to) tip.push_back({dy, from, to});
    }
    return tip;
}

// The maze drawing switches between a few widths for every marked cell, so each tip is made once.
void Canvas::SetPen(QColor color, int width) {
    penColor_ = color;
    penWidth_ = std::max(width, 1);
    auto found = tips_.find(penWidth_);
    if (found == tips_.end()) found = tips_.emplace(penWidth_, TipOfWidth(penWidth_)).first;
    tip_ = &found->second;
}

void Canvas::Stamp(int x, int y) {
    const QRgb rgb = penColor_.rgb();
    for (const Span& span : *tip_)
        Fill(x + span.from, y + span.dy, x + span.to + 1, y + span.dy + 1, rgb);
}

void Canvas::LineTo(int x, int y) {
    int x0 = current_.x();
    int y0 = current_.y();
    current_ = {x, y};
    if (x0 == x || y0 == y) {
        // Straight along an axis: the tip at both ends and the full width of the tip between
        // them, which is exactly what stamping every point would cover.
        const int lo = -((penWidth_ - 1) / 2);
        const int hi = penWidth_ / 2;
        const QRgb rgb = penColor_.rgb();
        if (x0 == x) {
            Fill(x + lo, std::min(y0, y), x + hi + 1, std::max(y0, y) + 1, rgb);
        } else {
            Fill(std::min(x0, x), y + lo, std::max(x0, x) + 1, y + hi + 1, rgb);
        }
        Stamp(x0, y0);
        Stamp(x, y);
        return;
    }
    // Bresenham, the pen's tip stamped on every step.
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
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    painter.fillRect(box, brush_);
    painter.setPen(fontColor_);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    dirty_ |= box.intersected(image_.rect());
}

void Canvas::TextInRect(int x1, int y1, int x2, int y2, const QString& text, int pixelSize) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    QPainter painter(&image_);
    painter.setFont(font);
    painter.setClipRect(box);
    painter.setPen(fontColor_);
    painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
    dirty_ |= box.intersected(image_.rect());
}

}  // namespace varnok
