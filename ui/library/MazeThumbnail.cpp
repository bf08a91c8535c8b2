#include "ui/library/MazeThumbnail.h"

#include "files/LibraryEntry.h"
#include "ui/maze/Canvas.h"
#include "ui/maze/MazeDrawing.h"

namespace varnok {

QImage DrawMazePicture(const LibraryEntry& entry) {
    if (!entry.Readable()) return {};
    Canvas canvas(kSurfaceSize, kSurfaceSize);
    const CellBytes noMarks{};
    DrawMaze(canvas, entry.maze, noMarks, entry.goals);
    // The maze lies in the lower-left corner of the view: cell (x, y) spans X 15x + 1 and
    // Y 481 - 15y, and the lines are up to three pixels wide.
    const int width = 15 * entry.width + 3;
    const int height = 15 * entry.height + 3;
    return canvas.Image().copy(0, kSurfaceSize - height, width, height);
}

QImage DrawMazeThumbnail(const LibraryEntry& entry) {
    const QImage picture = DrawMazePicture(entry);
    if (picture.isNull()) return picture;
    return picture.scaled(kThumbnailSize, kThumbnailSize, Qt::KeepAspectRatio,
                          Qt::SmoothTransformation);
}

}  // namespace varnok
