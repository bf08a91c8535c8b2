#pragma once
// The animated fast run as a GIF: the maze window's picture (with the route drawn) under the
// mouse and the clock, one frame every delay of the GIF, at real time or in slow motion, the
// last frame held at the goal.

#include <QImage>
#include <QString>
#include <optional>

#include "core/FastRunMotion.h"

namespace varnok {

struct FastRunGifOptions {
    double slowMotion = 1.0;     // run seconds per second shown: 1, 0.5, 0.25, 0.1
    int delayCentiseconds = 4;   // per frame: 25 frames a second
    int holdCentiseconds = 150;  // the last frame, before the loop starts again
};

// The picture of the run at time seconds over surface.
QImage FastRunGifFrame(const QImage& surface, const FastRunMotion& motion, double pitch,
                       double seconds);

// The number of frames WriteFastRunGif writes.
int FastRunGifFrameCount(const FastRunMotion& motion, const FastRunGifOptions& options);

// Writes the animation to path through the atomic write; the reason on failure, in the user
// interface's language.
std::optional<QString> WriteFastRunGif(const QImage& surface, const FastRunMotion& motion,
                                       double pitch, const QString& path,
                                       const FastRunGifOptions& options);

}  // namespace varnok
