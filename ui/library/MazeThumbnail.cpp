#include "ui/library/MazeThumbnail.h"

#include "files/LibraryEntry.h"
#include "ui/maze/Canvas.h"
#include "ui/maze/MazeDrawing.h"

namespace varnok {

namespace {

// Draws the maze on canvas; the part that shows it. The maze lies in the lower-left corner of
// the view: cell (x, y) spans X 15x + 1 and Y 481 - 15y, and the lines are up to three pixels
// wide.
QRect DrawMazeOn(Canvas& canvas, const LibraryEntry& entry) {
    const CellBytes noMarks{};
    DrawMaze(canvas, entry.maze, noMarks, entry.goals);
    const int width = 15 * entry.width + 3;
    const int height = 15 * entry.height + 3;
    return {0, kSurfaceSize - height, width, height};
}

}  // namespace

QImage DrawMazePicture(const LibraryEntry& entry) {
    if (!entry.Readable()) return {};
    Canvas canvas(kSurfaceSize, kSurfaceSize);
    return canvas.Image().copy(DrawMazeOn(canvas, entry));
}

QImage DrawMazeThumbnail(const LibraryEntry& entry) {
    if (!entry.Readable()) return {};
    Canvas canvas(kSurfaceSize, kSurfaceSize);
    return DrawMazeThumbnail(entry, canvas);
}

QImage DrawMazeThumbnail(const LibraryEntry& entry, Canvas& canvas) {
    if (!entry.Readable()) return {};
    const QRect part = DrawMazeOn(canvas, entry);
    // Made small straight from the canvas's own pixels, without a copy of the part first.
    const QImage& image = canvas.Image();
    const QImage view(image.constScanLine(part.top()) + part.left() * sizeof(QRgb), part.width(),
                      part.height(), image.bytesPerLine(), image.format());
    // Never the view itself (a part already at the size), which the next drawing would change.
    QImage small =
        view.scaled(kThumbnailSize, kThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return small.constBits() == view.constBits() ? small.copy() : small;
}

}  // namespace varnok
