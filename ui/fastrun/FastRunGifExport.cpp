/*
 * Renders a FastRunMotion as an animated GIF. FastRunGifFrame copies the surface and paints the
 * mouse and clock with FastRunMouseOverlay::Paint, so each frame looks like the window.
 * WriteFastRunGif steps through the run, maps each frame to palette indices with one
 * GifFrameIndexer whose palette the encoder also uses, and adds the frame to the encoder. It then
 * finishes the encoding and writes the bytes atomically. The first error from the encoder or the
 * write is returned as text.
 */
#include "ui/fastrun/FastRunGifExport.h"

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "files/AtomicWrite.h"
#include "files/GifEncoder.h"
#include "ui/fastrun/FastRunMouseOverlay.h"
#include "ui/replay/GifFrameIndexer.h"

namespace varnok {

namespace {

// Run seconds covered by one frame. The default 4 cs at 1.0 gives 0.04 s; slowMotion 0.25 gives
// 0.01 s, so the GIF has four times as many frames.
double SecondsPerFrame(const FastRunGifOptions& options) {
    return options.delayCentiseconds / 100.0 * options.slowMotion;
}

}  // namespace

QImage FastRunGifFrame(const QImage& surface, const FastRunMotion& motion, double pitch,
                       double seconds) {
    // Painting on a converted copy leaves the caller's surface untouched.
    QImage frame = surface.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&frame);
    // Clamping the time keeps the mouse at the goal pose for times past the end.
    const double t = std::clamp(seconds, 0.0, motion.Duration());
    FastRunMouseOverlay::Paint(painter, motion.At(t).pose, pitch,
                               FastRunMouseOverlay::ClockText(t, motion.Duration()));
    return frame;
}

// The 1e-9 stops a rounding error from adding a frame: 1.0 / 0.04 can come out slightly above 25.
// A duration of 1.01 gives ceil(25.25) + 1 = 27 frames.
int FastRunGifFrameCount(const FastRunMotion& motion, const FastRunGifOptions& options) {
    // Frames at 0, one step, two steps ... up to the end, and the end itself.
    return int(std::ceil(motion.Duration() / SecondsPerFrame(options) - 1e-9)) + 1;
}

std::optional<QString> WriteFastRunGif(const QImage& surface, const FastRunMotion& motion,
                                       double pitch, const QString& path,
                                       const FastRunGifOptions& options) {
    GifFrameIndexer indexer;
    GifEncoder gif(surface.width(), surface.height(), indexer.Palette());
    std::vector<uint8_t> indices(size_t(surface.width()) * size_t(surface.height()));
    const int frames = FastRunGifFrameCount(motion, options);
    // Stops adding frames once the encoder reports an error; Finish then returns that error.
    for (int i = 0; i < frames && !gif.Error(); ++i) {
        const bool last = i + 1 == frames;
        // The last frame uses the exact duration, because i times the step can overshoot it: frame
        // 26 would be 1.04 s for a 1.01 s run.
        const double t = last ? motion.Duration() : i * SecondsPerFrame(options);
        indexer.Copy(FastRunGifFrame(surface, motion, pitch, t), 0, surface.width(), indices);
        // The last frame is held for holdCentiseconds (150 by default) before the GIF loops.
        gif.AddFrame(indices, last ? options.holdCentiseconds : options.delayCentiseconds);
    }
    std::vector<uint8_t> bytes;
    if (const auto error = gif.Finish(bytes)) return QString::fromStdString(*error);
    if (const auto error = WriteAtomically(QFile::encodeName(path).toStdString(), bytes)) {
        return QString::fromStdString(*error);
    }
    return std::nullopt;
}

}  // namespace varnok
