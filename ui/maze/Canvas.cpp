#include "ui/maze/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace varnok {

namespace {
// 96 dots per inch, so point sizes map to the same pixels on every screen.
constexpr int kDotsPerMeter = 3780;
}  // namespace

Canvas::Canvas(int width, int height)
    : image_(width, height, QImage::Format_RGB32), width_(width), height_(height) {
    image_.setDotsPerMeterX(kDotsPerMeter);
    image_.setDotsPerMeterY(kDotsPerMeter);
    image_.fill(Qt::white);
    SetPen(penColor_, penWidth_);
}

QRect Canvas::TakeDirtyRect() {
    return std::exchange(dirty_, QRect());
}

uint64_t Canvas::ShowPicture(const QImage& picture) {
    return ShowPicture(picture, 0, {});
}

uint64_t Canvas::ShowPicture(const QImage& picture, uint64_t since,
                             const std::vector<QRect>& changed) {
    Q_ASSERT(picture.size() == image_.size() && picture.format() == image_.format());
    static std::atomic<uint64_t> showings{0};
    if (picture.constBits() != image_.constBits()) {  // else the very same pixels
        if (since == 0 || since != shown_) {
            dirty_ |= CopyDifferences(picture, image_.rect());
        } else {
            // A frame of a run draws a mouse and a route over the maze and adds a wall or two
            // to it: those rectangles are all that can differ.
            for (const QRect& rect : drawn_) dirty_ |= CopyDifferences(picture, rect);
            for (const QRect& rect : changed) dirty_ |= CopyDifferences(picture, rect);
        }
    }
    drawn_.clear();
    shown_ = ++showings;
    return shown_;
}

std::vector<QRect> Canvas::TakeDrawnRects() {
    return std::exchange(drawn_, {});
}

QRect Canvas::CopyDifferences(const QImage& picture, const QRect& area) {
    const QRect part = area & image_.rect();
    if (part.isEmpty()) return {};
    // Row by row, only the span that differs is copied: a new leg of a run changes a few
    // walls and takes the last leg's lines away, far less than the whole picture.
    const uchar* const from = picture.constBits();
    const qsizetype fromStride = picture.bytesPerLine();
    uchar* const to = image_.bits();
    const qsizetype toStride = image_.bytesPerLine();
    const size_t rowBytes = static_cast<size_t>(part.width()) * sizeof(QRgb);
    int left = part.right() + 1;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(from + y * fromStride);
        auto* b = reinterpret_cast<QRgb*>(to + y * toStride);
        if (std::memcmp(a + part.left(), b + part.left(), rowBytes) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        int first = part.left();
        while (a[first] == b[first]) ++first;
        int last = part.right();
        while (a[last] == b[last]) --last;
        std::copy(a + first, a + last + 1, b + first);
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) return {};
    return QRect(left, top, right - left + 1, bottom - top + 1);
}

namespace {
int64_t Area(const QRect& rect) {
    return static_cast<int64_t>(rect.width()) * rect.height();
}
// Few enough that comparing them costs nothing beside the pixels they hold.
constexpr size_t kMostDrawnRects = 64;
}  // namespace

// Neighbouring rectangles (the steps of a slanting line, a wall beside the last) merge while the
// merged one is hardly bigger than the two; at the bound, pairs merge.
void Canvas::Touch(const QRect& rect) {
    if (rect.isEmpty()) return;
    dirty_ |= rect;
    if (!drawn_.empty()) {
        QRect& last = drawn_.back();
        const QRect both = last | rect;
        if (Area(both) <= Area(last) + Area(rect)) {
            last = both;
            return;
        }
    }
    if (drawn_.size() == kMostDrawnRects) {
        // Each pair drawn one after the other lies close together: merged, they halve the list.
        for (size_t i = 0; i < kMostDrawnRects / 2; ++i) {
            drawn_[i] = drawn_[2 * i] | drawn_[2 * i + 1];
        }
        drawn_.resize(kMostDrawnRects / 2);
    }
    drawn_.push_back(rect);
}

// One detach check and one look-up of the rows per fill: walls and tips are thousands of small
// fills, so nothing here may cost per pixel or per row beyond the stores themselves.
void Canvas::Fill(int x1, int y1, int x2, int y2, QRgb rgb) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_);
    y2 = std::min(y2, height_);
    if (x1 >= x2 || y1 >= y2) return;
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = y1; y < y2; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(row + x1, row + x2, rgb);
    }
    Touch(QRect(x1, y1, x2 - x1, y2 - y1));
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
    Fill(x1, y1, x2, y2, brush_.rgb());
}

// The pen's round tip: a disc `width` pixels across. Odd widths centre on the point; even
// widths reach one pixel further right and down, as a GDI pen does.
Canvas::Tip Canvas::TipOfWidth(int width) {
    Tip tip;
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
        if (from <= to) tip.spans.push_back({dy, from, to});
    }
    tip.square = std::ssize(tip.spans) == width &&
                 std::all_of(tip.spans.begin(), tip.spans.end(),
                             [&](const Span& span) { return span.from == lo && span.to == hi; });
    return tip;
}

// The maze drawing switches between a few widths for every marked cell, so each tip is made once.
void Canvas::SetPen(QColor color, int width) {
    penColor_ = color;
    penRgb_ = color.rgb();
    penWidth_ = std::max(width, 1);
    auto found = tips_.find(penWidth_);
    if (found == tips_.end()) found = tips_.emplace(penWidth_, TipOfWidth(penWidth_)).first;
    tip_ = &found->second;
}

void Canvas::Stamp(int x, int y) {
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    int left = width_;
    int right = -1;
    int top = height_;
    int bottom = -1;
    for (const Span& span : tip_->spans) {
        const int row = y + span.dy;
        if (row < 0 || row >= height_) continue;
        const int from = std::max(x + span.from, 0);
        const int to = std::min(x + span.to + 1, width_);
        if (from >= to) continue;
        QRgb* line = reinterpret_cast<QRgb*>(bits + row * stride);
        std::fill(line + from, line + to, penRgb_);
        left = std::min(left, from);
        right = std::max(right, to);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
    }
    if (right >= 0) Touch(QRect(left, top, right - left, bottom - top + 1));
}

void Canvas::LineTo(int x, int y) {
    int x0 = current_.x();
    int y0 = current_.y();
    current_ = {x, y};
    if (x0 == x || y0 == y) {
        // Straight along an axis: the tip at both ends and the full width of the tip between
        // them, which is exactly what stamping every point would cover.
        // A square tip adds its own rows and columns at the ends: one rectangle in all.
        const int lo = -((penWidth_ - 1) / 2);
        const int hi = penWidth_ / 2;
        const int end = tip_->square ? hi : 0;
        const int start = tip_->square ? lo : 0;
        if (x0 == x) {
            Fill(x + lo, std::min(y0, y) + start, x + hi + 1, std::max(y0, y) + end + 1, penRgb_);
        } else {
            Fill(std::min(x0, x) + start, y + lo, std::max(x0, x) + end + 1, y + hi + 1, penRgb_);
        }
        if (tip_->square) return;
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
    // Glyphs may reach past their advance: a margin of the line's height holds them.
    const int margin = metrics.height();
    Touch(box.adjusted(-margin, -margin, margin, margin).intersected(image_.rect()));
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
    Touch(box.intersected(image_.rect()));
}

}  // namespace varnok
