/*
 * Renders a recorded run as GIF frames and writes the animation to a file. The RunHistory
 * overloads wrap the history in a RunReplay that does not own it and forward to the ReplaySource
 * overloads. RunGifFrame draws one step from scratch on fresh canvases. WriteRunGif keeps two
 * canvases across steps and asks the source to continue from the previous step. It copies only
 * each canvas's dirty rectangle into one palette-index buffer that covers the whole frame, and
 * hands that buffer to the encoder once per step; the finished bytes go to disk through
 * WriteAtomically.
 */
#include "ui/replay/RunGifExport.h"

#include <QFile>
#include <algorithm>
#include <vector>

#include "files/AtomicWrite.h"
#include "files/GifEncoder.h"
#include "ui/maze/Canvas.h"
#include "ui/maze/MazeDrawing.h"
#include "ui/replay/GifFrameIndexer.h"
#include "ui/replay/RunReplay.h"

namespace varnok {

namespace {

// The history is the caller's for the whole call: borrowed, not owned.
RunReplay Borrowed(const RunHistory& history) {
    // The aliasing constructor with an empty owner gives a pointer that never deletes, so the
    // returned replay must not outlive history.
    return RunReplay(std::shared_ptr<const RunHistory>(std::shared_ptr<void>(), &history));
}

}  // namespace

QImage RunGifFrame(const RunHistory& history, int step, bool withTrueMaze) {
    return RunGifFrame(Borrowed(history), step, withTrueMaze);
}

std::optional<QString> WriteRunGif(const RunHistory& history, const QString& path,
                                   const RunGifOptions& options) {
    return WriteRunGif(Borrowed(history), path, options);
}

QImage RunGifFrame(const ReplaySource& run, int step, bool withTrueMaze) {
    // The canvases are fresh and the draws get no continuing flag, so each call draws the step
    // whole.
    Canvas info(kSurfaceSize, kSurfaceSize);
    run.DrawInfoAt(info, step);
    if (!withTrueMaze) return info.Image().convertToFormat(QImage::Format_RGB32);
    Canvas maze(kSurfaceSize, kSurfaceSize);
    run.DrawTrueAt(maze, step);
    // The true maze fills columns 0 to kSurfaceSize - 1 and the info window the next kSurfaceSize
    // columns.
    QImage frame(2 * kSurfaceSize, kSurfaceSize, QImage::Format_RGB32);
    for (int y = 0; y < kSurfaceSize; ++y) {
        const QImage& left = maze.Image();
        const QImage& right = info.Image();
        // Writing a scan line as QRgb values matches Format_RGB32, which stores one 32-bit value
        // per pixel.
        auto* out = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < kSurfaceSize; ++x) {
            out[x] = left.pixel(x, y);
            out[kSurfaceSize + x] = right.pixel(x, y);
        }
    }
    return frame;
}

std::optional<QString> WriteRunGif(const ReplaySource& run, const QString& path,
                                   const RunGifOptions& options) {
    const int last = run.StepCount();
    // The range is forced into the run, with to never below from, so at least one frame is
    // written. For example, with 40 steps, fromStep 50 and toStep 10 give from 40 and to 40, which
    // is a single frame.
    const int from = std::clamp(options.fromStep, 0, last);
    const int to = options.toStep < 0 ? last : std::clamp(options.toStep, from, last);
    const int width = options.withTrueMaze ? 2 * kSurfaceSize : kSurfaceSize;
    GifFrameIndexer indexer;
    GifEncoder gif(width, kSurfaceSize, indexer.Palette());
    // The buffer is row-major, width indices per row. Pixels a step does not recopy keep the
    // previous frame's indices.
    std::vector<uint8_t> indices(static_cast<size_t>(width) * kSurfaceSize);
    // Each canvas keeps the last frame's picture and its backdrop, so that only what changed
    // from one step to the next is drawn and looked up in the palette.
    Canvas info(kSurfaceSize, kSurfaceSize);
    Canvas maze(kSurfaceSize, kSurfaceSize);
    const QRect whole(0, 0, kSurfaceSize, kSurfaceSize);
    // The loop stops once the encoder reports an error; Finish then returns that error.
    for (int step = from; step <= to && !gif.Error(); ++step) {
        int left = 0;
        if (options.withTrueMaze) {
            // The first step draws anew; later steps build on what the canvas already holds.
            run.DrawTrueAt(maze, step, step != from);
            const QRect changed = maze.TakeDirtyRect();
            // The first frame copies the whole canvas because the buffer starts empty.
            // TakeDirtyRect is still called first so that the rectangle restarts from this step.
            indexer.Copy(maze.Image(), step == from ? whole : changed, 0, width, indices);
            left = kSurfaceSize;
        }
        run.DrawInfoAt(info, step, step != from);
        const QRect changed = info.TakeDirtyRect();
        indexer.Copy(info.Image(), step == from ? whole : changed, left, width, indices);
        gif.AddFrame(indices, options.delayCentiseconds);
    }
    std::vector<uint8_t> bytes;
    // When encoding fails, nothing is written to path.
    if (const auto error = gif.Finish(bytes)) return QString::fromStdString(*error);
    // encodeName gives the path in the local 8-bit file-name encoding that the std::string call
    // expects.
    if (const auto error = WriteAtomically(QFile::encodeName(path).toStdString(), bytes)) {
        return QString::fromStdString(*error);
    }
    return std::nullopt;
}

}  // namespace varnok
