/*
 * Throttles status-bar text with a single-shot timer one frame long. A paced text goes up and
 * starts the frame; texts arriving during the frame overwrite one waiting slot; the frame's end
 * shows that slot and starts another frame. Show bypasses the pacing and empties the slot.
 */
#include "ui/shell/StatusTextPacer.h"

#include <QStatusBar>
#include <utility>

namespace varnok {

namespace {
// A frame of a 60 Hz screen: no one reads a text that stands for less.
constexpr int kFrameMilliseconds = 16;
}  // namespace

StatusTextPacer::StatusTextPacer(QStatusBar& bar) : bar_(bar) {
    frame_.setSingleShot(true);
    frame_.setInterval(kFrameMilliseconds);
    // The bar is the connection's context, so no timeout reaches FrameEnded once the bar is gone.
    QObject::connect(&frame_, &QTimer::timeout, &bar, [this] { FrameEnded(); });
}

void StatusTextPacer::Show(const QString& text) {
    hasWaiting_ = false;
    waiting_.clear();
    bar_.showMessage(text);
}

void StatusTextPacer::SetFrameMilliseconds(int milliseconds) {
    frame_.setInterval(milliseconds);
}

void StatusTextPacer::ShowPaced(const QString& text) {
    if (frame_.interval() == 0) {
        Show(text);
        return;
    }
    if (frame_.isActive()) {
        waiting_ = text;
        hasWaiting_ = true;
        return;
    }
    bar_.showMessage(text);
    frame_.start();
}

void StatusTextPacer::ShowWaiting() {
    if (hasWaiting_) Show(std::exchange(waiting_, QString()));
}

void StatusTextPacer::FrameEnded() {
    if (!hasWaiting_) return;
    hasWaiting_ = false;
    bar_.showMessage(std::exchange(waiting_, QString()));
    // Restarting keeps the next text paced. With nothing waiting the timer stays stopped, so the
    // next paced text goes up at once.
    frame_.start();
}

}  // namespace varnok
