#include "ui/replay/RunGifExport.h"

#include <QFile>
#include <algorithm>
#include <span>
#include <unordered_map>
#include <vector>

#include "files/AtomicWrite.h"
#include "files/GifEncoder.h"
#include "ui/maze/Canvas.h"
#include "ui/maze/MazeBackdrop.h"
#include "ui/maze/MazeDrawing.h"
#include "ui/replay/ReplayDrawing.h"

namespace varnok {

namespace {

// The maze view draws in these colours only (no antialiasing anywhere); the rest of the palette
// is a colour cube, so anything else still finds a near colour.
std::vector<GifEncoder::Colour> Palette() {
    std::vector<GifEncoder::Colour> palette{{0, 0, 0},   {255, 255, 255}, {255, 0, 0},
                                            {0, 128, 0}, {0, 0, 255},     {255, 255, 0}};
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                palette.push_back({static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51),
                                   static_cast<uint8_t>(b * 51)});
            }
        }
    }
    return palette;
}

class Indexer {
public:
    explicit Indexer(const std::vector<GifEncoder::Colour>& palette) : palette_(palette) {}
    uint8_t operator()(QRgb rgb) {
        if (rgb == lastRgb_) return lastIndex_;
        auto found = known_.find(rgb);
        if (found == known_.end()) found = known_.emplace(rgb, Nearest(rgb)).first;
        lastRgb_ = rgb;
        lastIndex_ = found->second;
        return lastIndex_;
    }

private:
    uint8_t Nearest(QRgb rgb) const {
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

    const std::vector<GifEncoder::Colour>& palette_;
    std::unordered_map<QRgb, uint8_t> known_;
    QRgb lastRgb_ = 0xFFFFFFFF;
    uint8_t lastIndex_ = 0;
};

// The palette indices of the part of image that changed, into its place in the frame.
void CopyIndices(const QImage& image, const QRect& part, int left, int frameWidth, Indexer& indexer,
                 std::vector<uint8_t>& indices) {
    const QRect rect = part.intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint8_t* out = indices.data() + static_cast<size_t>(y) * frameWidth + left;
        for (int x = rect.left(); x <= rect.right(); ++x) out[x] = indexer(line[x] | 0xFF000000u);
    }
}

}  // namespace

QImage RunGifFrame(const RunHistory& history, int step, bool withTrueMaze) {
    Canvas info(kSurfaceSize, kSurfaceSize);
    DrawInfoAt(info, history, step);
    if (!withTrueMaze) return info.Image().convertToFormat(QImage::Format_RGB32);
    Canvas maze(kSurfaceSize, kSurfaceSize);
    DrawTrueAt(maze, history, step);
    QImage frame(2 * kSurfaceSize, kSurfaceSize, QImage::Format_RGB32);
    for (int y = 0; y < kSurfaceSize; ++y) {
        const QImage& left = maze.Image();
        const QImage& right = info.Image();
        auto* out = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < kSurfaceSize; ++x) {
            out[x] = left.pixel(x, y);
            out[kSurfaceSize + x] = right.pixel(x, y);
        }
    }
    return frame;
}

std::optional<QString> WriteRunGif(const RunHistory& history, const QString& path,
                                   const RunGifOptions& options) {
    const int last = history.StepCount();
    const int from = std::clamp(options.fromStep, 0, last);
    const int to = options.toStep < 0 ? last : std::clamp(options.toStep, from, last);
    const int width = options.withTrueMaze ? 2 * kSurfaceSize : kSurfaceSize;
    const std::vector<GifEncoder::Colour> palette = Palette();
    GifEncoder gif(width, kSurfaceSize, palette);
    Indexer indexer(palette);
    std::vector<uint8_t> indices(static_cast<size_t>(width) * kSurfaceSize);
    // Each canvas keeps the last frame's picture and its backdrop, so that only what changed
    // from one step to the next is drawn and looked up in the palette.
    Canvas info(kSurfaceSize, kSurfaceSize);
    Canvas maze(kSurfaceSize, kSurfaceSize);
    MazeBackdrop infoBackdrop;
    MazeBackdrop mazeBackdrop;
    const QRect whole(0, 0, kSurfaceSize, kSurfaceSize);
    for (int step = from; step <= to && !gif.Error(); ++step) {
        int left = 0;
        if (options.withTrueMaze) {
            DrawTrueAt(maze, history, step, mazeBackdrop);
            const QRect changed = maze.TakeDirtyRect();
            CopyIndices(maze.Image(), step == from ? whole : changed, 0, width, indexer, indices);
            left = kSurfaceSize;
        }
        DrawInfoAt(info, history, step, infoBackdrop);
        const QRect changed = info.TakeDirtyRect();
        CopyIndices(info.Image(), step == from ? whole : changed, left, width, indexer, indices);
        gif.AddFrame(indices, options.delayCentiseconds);
    }
    std::vector<uint8_t> bytes;
    if (const auto error = gif.Finish(bytes)) return QString::fromStdString(*error);
    if (const auto error = WriteAtomically(QFile::encodeName(path).toStdString(), bytes)) {
        return QString::fromStdString(*error);
    }
    return std::nullopt;
}

}  // namespace varnok
