#pragma once
// A run of the built-in mouse as a ReplaySource: one step per cell driven (ReplayDrawing.h).

#include <memory>

#include "run/RunHistory.h"
#include "ui/maze/MazeBackdrop.h"
#include "ui/replay/ReplaySource.h"

namespace varnok {

class RunReplay : public ReplaySource {
public:
    explicit RunReplay(std::shared_ptr<const RunHistory> history) : history_(std::move(history)) {}

    const RunHistory& History() const { return *history_; }

    int StepCount() const override { return history_->StepCount(); }
    bool Ended() const override { return history_->Ended().has_value(); }
    void DrawInfoAt(Canvas& canvas, int step, bool continuing = false) const override;
    void DrawTrueAt(Canvas& canvas, int step, bool continuing = false) const override;
    // "手 n / N  (x, y) 方位 北".
    QString StatusText(int step) const override;
    const void* Recording() const override { return history_.get(); }

private:
    std::shared_ptr<const RunHistory> history_;
    // The maze drawing of each window kept from one step to the next, so a step draws only the
    // walls and marks it added; they show the same pixels on any canvas, so they need no reset.
    mutable MazeBackdrop infoBackdrop_;
    mutable MazeBackdrop trueBackdrop_;
};

}  // namespace varnok
