#pragma once
// A mouse program's run as a ReplaySource: one step per command. The info window shows what the
// program had declared after that command, the true maze window the cells visited and the mouse,
// both drawn as the live run draws them (MouseViewPainter), so a step gives the live pixels.

#include <memory>

#include "program/MouseRunHistory.h"
#include "ui/program/MouseViewPainter.h"
#include "ui/replay/ReplaySource.h"

namespace varnok {

class MouseReplay : public ReplaySource {
public:
    explicit MouseReplay(std::shared_ptr<const MouseRunHistory> history);

    const MouseRunHistory& History() const { return *history_; }

    int StepCount() const override { return history_->StepCount(); }
    bool Ended() const override { return history_->Ended(); }
    void DrawInfoAt(Canvas& canvas, int step, bool continuing = false) const override;
    void DrawTrueAt(Canvas& canvas, int step, bool continuing = false) const override;
    // "命令 n / N  moveForward 3 → ack  (x, y) 方位 北東".
    QString StatusText(int step) const override;
    std::vector<int> CellSteps() const override { return history_->CellSteps(); }
    const void* Recording() const override { return history_.get(); }

    // Whether the info window shows the map errors of the step drawn (as the live run shows
    // them when asked to).
    void ShowMapErrors(bool shown) { mapErrorsShown_ = shown; }
    bool MapErrorsShown() const { return mapErrorsShown_; }

    // The two windows' views at step.
    MouseViewState DeclaredViewAt(int step) const;
    MouseViewState TrueViewAt(int step) const;

private:
    // What both views show at step: the visits, goals, diagonals and the mouse.
    MouseViewState ViewAt(int step) const;

    std::shared_ptr<const MouseRunHistory> history_;
    // The state last sought, so that moving on by a few steps applies only their changes.
    mutable MouseRunState state_;
    mutable MouseViewPainter infoPainter_{4};
    mutable MouseViewPainter truePainter_{8};
    bool mapErrorsShown_ = false;
};

}  // namespace varnok
