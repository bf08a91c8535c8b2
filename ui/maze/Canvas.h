#pragma once
// A retained bitmap with the drawing state of a classic GDI-style canvas: a brush, a pen with a
// current point and a font that persist between calls. Lines have round ends, and a line of zero
// length leaves a dot as wide as the pen (Qt paints nothing there, so lines are rasterised here).
// Nothing is antialiased, so drawings are pixel-exact and testable.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

namespace varnok {

class Canvas {
public:
    Canvas(int width, int height);
    Canvas(const Canvas&) = delete;  // tip_ points into this canvas's own tips_
    Canvas& operator=(const Canvas&) = delete;

    const QImage& Image() const { return image_; }

    void SetBrushColor(QColor color) { brush_ = color; }
    QColor BrushColor() const { return brush_; }
    // Fills x1..x2-1 by y1..y2-1 with the brush colour.
    void FillRect(int x1, int y1, int x2, int y2);

    // Copy mode: the pen's colour replaces every pixel it covers.
    void SetPen(QColor color, int width);
    void MoveTo(int x, int y) { current_ = {x, y}; }
    // Draws from the current point to (x, y) and makes it the current point.
    void LineTo(int x, int y);
    QPoint PenPos() const { return current_; }

    // Size in points; the surface is 96 dots per inch, so size 8 is about 11 pixels.
    void SetFont(QColor color, int pointSize);
    // Draws text with its top-left corner at (x, y) on a box of the brush colour.
    void TextOut(int x, int y, const QString& text);

    // Draws text in pixelSize pixels, without a box, clipped to the rectangle (x1..x2-1,
    // y1..y2-1) and centred in it; what does not fit is cut.
    void TextInRect(int x1, int y1, int x2, int y2, const QString& text, int pixelSize);

    // Makes the image picture (of the same size), leaving the drawing tools as they are. Only
    // the pixels that differ are copied, and only their part counts as drawn on, so a window
    // repaints just that. Returns a mark of this showing, never 0.
    uint64_t ShowPicture(const QImage& picture);
    // The same, comparing only the rectangles drawn on since: those drawn on this image since
    // the showing `since` (a mark ShowPicture returned), and `changed`, which must hold every
    // pixel of the picture changed since the image showed it then. When the image has shown
    // another picture since (or since is 0), the whole picture is compared.
    uint64_t ShowPicture(const QImage& picture, uint64_t since, const std::vector<QRect>& changed);

    // The rectangles drawn on since the image last showed a picture or they were last taken:
    // every pixel changed since lies in one of them (a few at most, merged as they come).
    std::vector<QRect> TakeDrawnRects();

    // The part of the image drawn on since the last call (empty when nothing was).
    QRect TakeDirtyRect();

private:
    // One row of the pen's tip: columns from..to (inclusive) at row offset dy.
    struct Span {
        int dy;
        int from;
        int to;
    };
    struct Tip {
        std::vector<Span> spans;
        // Every row spans the whole width: a line along an axis is then one rectangle.
        bool square = false;
    };

    static Tip TipOfWidth(int width);
    // Marks the rectangle (within the image) as drawn on, for the window and for the next showing.
    void Touch(const QRect& rect);
    // Copies the pixels of area that differ from picture; the part that did.
    QRect CopyDifferences(const QImage& picture, const QRect& area);
    void Stamp(int x, int y);
    void Fill(int x1, int y1, int x2, int y2, QRgb rgb);  // x2, y2 excluded; clipped

    QImage image_;
    const int width_;
    const int height_;
    QColor brush_ = Qt::white;
    QColor penColor_ = Qt::black;
    QRgb penRgb_ = 0xFF000000u;
    int penWidth_ = 1;
    std::map<int, Tip> tips_;  // by pen width; map nodes keep tip_ valid
    const Tip* tip_ = nullptr;
    QRect dirty_;
    std::vector<QRect> drawn_;  // since the last showing
    uint64_t shown_ = 0;        // the mark of the last showing
    QPoint current_;
    QColor fontColor_ = Qt::black;
    int fontSize_ = 8;
};

}  // namespace varnok
