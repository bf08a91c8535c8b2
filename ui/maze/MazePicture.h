#pragma once
// Pictures of a maze window: its retained surface, enlarged by whole pixels, written as PNG.

#include <QImage>
#include <QString>
#include <optional>

namespace varnok {

// The surface at scale 1 or 2: each pixel becomes a scale x scale square, so lines stay sharp.
QImage MazePicture(const QImage& surface, int scale);

// The name offered for a picture of the maze captioned mazeCaption: its own name with suffix,
// in the folder of its file, or, for a maze without a file (NONAME, an info window), in the
// user's pictures folder.
QString PictureFileName(const QString& mazeCaption, const QString& suffix);

// Writes image as a PNG file all at once: a failure leaves an existing file as it was. Returns
// the reason on failure, in the user interface's language.
std::optional<QString> WritePng(const QString& path, const QImage& image);

}  // namespace varnok
