#pragma once
// A maze file's thumbnail: the maze drawn by the maze view's own drawing, cut to the maze's size
// and made small.

#include <QImage>

namespace varnok {

class Canvas;
struct LibraryEntry;

inline constexpr int kThumbnailSize = 64;  // the longer side, in pixels

// The maze as its maze window draws it, cut to the maze's size (at most 483 pixels square).
// Null for an entry that could not be read. Safe on a worker thread, as is the thumbnail.
QImage DrawMazePicture(const LibraryEntry& entry);
// The picture made small: kThumbnailSize pixels on its longer side.
QImage DrawMazeThumbnail(const LibraryEntry& entry);
// The same, drawn on canvas (kSurfaceSize square, drawn over whole): a scan keeps one canvas
// for all the thumbnails of a worker instead of a fresh megabyte for each.
QImage DrawMazeThumbnail(const LibraryEntry& entry, Canvas& canvas);

}  // namespace varnok
