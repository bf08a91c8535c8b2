#pragma once
// A recorded run as an animated GIF: one frame per step of a range, the true maze window and the
// info window side by side as they stand in the frame (true maze on the left), or the info
// window alone, each as the timeline shows that step.

#include <QImage>
#include <QString>
#include <optional>

#include "run/RunHistory.h"
#include "ui/replay/ReplaySource.h"

namespace varnok {

struct RunGifOptions {
    bool withTrueMaze = true;
    int delayCentiseconds = 10;  // per frame
    int fromStep = 0;            // clamped to the steps of the run
    int toStep = -1;             // below 0: the last step
};

// The picture of one frame.
QImage RunGifFrame(const ReplaySource& run, int step, bool withTrueMaze);
QImage RunGifFrame(const RunHistory& history, int step, bool withTrueMaze);

// Writes the animation to path through the atomic write; the reason on failure, in the user
// interface's language.
std::optional<QString> WriteRunGif(const ReplaySource& run, const QString& path,
                                   const RunGifOptions& options);
std::optional<QString> WriteRunGif(const RunHistory& history, const QString& path,
                                   const RunGifOptions& options);

}  // namespace varnok
