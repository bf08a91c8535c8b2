#pragma once
// Turns pictures into the palette indices of an animated GIF: one fixed palette (the maze view's
// colours first, then a colour cube, so that any other colour finds a near one) and the nearest
// index of each colour, remembered once looked up.

#include <QImage>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "files/GifEncoder.h"

namespace varnok {

class GifFrameIndexer {
public:
    GifFrameIndexer();

    const std::vector<GifEncoder::Colour>& Palette() const { return palette_; }

    uint8_t operator()(QRgb rgb) {
        if (rgb == lastRgb_) return lastIndex_;
        auto found = known_.find(rgb);
        if (found == known_.end()) found = known_.emplace(rgb, Nearest(rgb)).first;
        lastRgb_ = rgb;
        lastIndex_ = found->second;
        return lastIndex_;
    }

    // Writes image's indices into a frame frameWidth wide, from column left on.
    void Copy(const QImage& image, int left, int frameWidth, std::vector<uint8_t>& indices) {
        Copy(image, image.rect(), left, frameWidth, indices);
    }
    // The same for the part of image that changed only; the rest of indices stays as it was.
    void Copy(const QImage& image, const QRect& part, int left, int frameWidth,
              std::vector<uint8_t>& indices);

private:
    uint8_t Nearest(QRgb rgb) const;

    std::vector<GifEncoder::Colour> palette_;
    std::unordered_map<QRgb, uint8_t> known_;
    QRgb lastRgb_ = 0xFFFFFFFF;
    uint8_t lastIndex_ = 0;
};

}  // namespace varnok
