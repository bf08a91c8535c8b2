#pragma once
// Small helpers for pixel checks on a canvas: colour names and counting in a rectangle.

#include <QColor>
#include <QImage>
#include <QRect>

namespace varnok::testing {

inline const QRgb kBlackPixel = qRgb(0, 0, 0);
inline const QRgb kWhitePixel = qRgb(255, 255, 255);
inline const QRgb kRedPixel = qRgb(255, 0, 0);
inline const QRgb kGreenPixel = qRgb(0, 128, 0);
inline const QRgb kBluePixel = qRgb(0, 0, 255);
inline const QRgb kYellowPixel = qRgb(255, 255, 0);

inline QRgb PixelAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000u;
}

inline int CountPixels(const QImage& image, const QRect& area, QRgb colour) {
    int count = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (PixelAt(image, x, y) == (colour | 0xFF000000u)) ++count;
        }
    }
    return count;
}

}  // namespace varnok::testing
