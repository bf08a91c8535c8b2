/*
 * Builds one fixed GIF palette and maps each pixel colour to the index of the nearest palette
 * entry by squared RGB distance. Copy walks a rectangle of a picture and writes those indices into
 * a frame buffer at a column offset, leaving every other index as it was.
 */
#include "ui/replay/GifFrameIndexer.h"

namespace varnok {

GifFrameIndexer::GifFrameIndexer() {
    // The maze view draws in these colours only (no antialiasing anywhere).
    palette_ = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 128, 0}, {0, 0, 255}, {255, 255, 0}};
    // The cell colours a mouse program can set that the cube below lacks (MouseCellColor.h).
    palette_.insert(palette_.end(), {{128, 128, 128},
                                     {255, 165, 0},
                                     {0, 0, 139},
                                     {0, 139, 139},
                                     {64, 64, 64},
                                     {0, 100, 0},
                                     {139, 0, 0},
                                     {139, 139, 0}});
    // The levels r * 51 run 0, 51, ..., 255, giving 216 entries after the first 14, so 230 in all
    // and every index fits in a byte. The cube repeats black, white, red, blue and yellow, and
    // Nearest keeps the first of equal distances, so the earlier entries win those colours.
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                palette_.push_back({static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51),
                                    static_cast<uint8_t>(b * 51)});
            }
        }
    }
}

uint8_t GifFrameIndexer::Nearest(QRgb rgb) const {
    int best = 0;
    int bestDistance = 1 << 30;
    for (size_t i = 0; i < palette_.size(); ++i) {
        const int dr = qRed(rgb) - palette_[i][0];
        const int dg = qGreen(rgb) - palette_[i][1];
        const int db = qBlue(rgb) - palette_[i][2];
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return static_cast<uint8_t>(best);
}

void GifFrameIndexer::Copy(const QImage& image, const QRect& part, int left, int frameWidth,
                           std::vector<uint8_t>& indices) {
    // Clipping to the image keeps scan-line reads in bounds. indices must already hold at least
    // (rect.bottom() + 1) * frameWidth entries, with left plus the image width not past
    // frameWidth.
    const QRect rect = part.intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Row y of the image lands at y * frameWidth + left. For example, y 2, frameWidth 600 and
        // left 300 start at index 1500.
        uint8_t* out = indices.data() + static_cast<size_t>(y) * frameWidth + left;
        // Alpha is forced to opaque, so the cache key depends on colour alone. The image must
        // store 32 bits per pixel for the QRgb reading to hold.
        for (int x = rect.left(); x <= rect.right(); ++x) out[x] = (*this)(line[x] | 0xFF000000u);
    }
}

}  // namespace varnok
