#pragma once
// Pictures of a maze window: its retained surface, enlarged by whole pixels, written as PNG.

#include <QImage>
#include <QString>
#include <optional>

namespace varnok {

// The surface at scale 1 or 2: each pixel becomes a scale x scale square, so lines stay sharp.
QImage MazePicture(const QImage& surface, int scale);

// Writes image as a PNG file all at once: a failure leaves an existing file as it was. Returns
// the reason on failure, in the user interface's language.
std::optional<QString> WritePng(const QString& path, const QImage& image);

}  // namespace varnok
