/*
 * Draws a RunReplay's steps through the free functions of ReplayDrawing and formats its status
 * line. Both draw methods ignore the continuing flag and pass the replay's own backdrop for the
 * window. Any reuse from one step to the next therefore rests on those two backdrops.
 */
#include "ui/replay/RunReplay.h"

#include <QCoreApplication>

#include "ui/replay/ReplayDrawing.h"

namespace varnok {

namespace {

// Maps a heading to its translated compass name; any other value shows as "?".
QString HeadingName(uint8_t heading) {
    switch (heading) {
        case North:
            return QCoreApplication::translate("varnok::ReplayTimeline", "北");
        case East:
            return QCoreApplication::translate("varnok::ReplayTimeline", "東");
        case South:
            return QCoreApplication::translate("varnok::ReplayTimeline", "南");
        case West:
            return QCoreApplication::translate("varnok::ReplayTimeline", "西");
        default:
            return QStringLiteral("?");
    }
}

}  // namespace

void RunReplay::DrawInfoAt(Canvas& canvas, int step, bool /*continuing*/) const {
    varnok::DrawInfoAt(canvas, *history_, step, infoBackdrop_);
}

void RunReplay::DrawTrueAt(Canvas& canvas, int step, bool /*continuing*/) const {
    varnok::DrawTrueAt(canvas, *history_, step, trueBackdrop_);
}

QString RunReplay::StatusText(int step) const {
    // The status line shows the step, the run's step count, the x and y of the mouse's cell and
    // its heading.
    const MousePlace place = PlaceAt(*history_, step);
    return QCoreApplication::translate("varnok::ReplayTimeline", "手 %1 / %2  (%3, %4) 方位 %5")
        .arg(step)
        .arg(history_->StepCount())
        .arg(CellX(place.cell))
        .arg(CellY(place.cell))
        .arg(HeadingName(place.heading));
}

}  // namespace varnok
