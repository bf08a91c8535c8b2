#pragma once
// Ties the timeline of a mouse program's run to the run's output window: the lines of the step
// shown are highlighted (and scrolled to), and a double click on a line shows its step. A line
// belongs to the command by whose end it was written (MouseRunHistory::StepOfOutputLine): the
// program's prints before a command and Varnok's notes on it.

#include <QObject>
#include <QPointer>
#include <memory>

#include "program/MouseRunHistory.h"

namespace varnok {

class MouseLiveRun;
class MouseOutputWindow;
class MouseReplay;
class ReplayTimeline;

class MouseLogLink : public QObject {
    Q_OBJECT
public:
    // outputStart: the window's line (counted from its BeginRun) holding the run's first line.
    MouseLogLink(ReplayTimeline& timeline, MouseOutputWindow& output,
                 std::shared_ptr<const MouseRunHistory> history, uint64_t outputStart);

    // Highlights the lines of step; the number of lines highlighted.
    int HighlightStep(int step);
    // The step of the window's block (line) number, nullopt for a line before the run's output.
    std::optional<int> StepOfBlock(int block) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The block number of the run's output line, or -1 when the window no longer holds it.
    int BlockOf(uint64_t line) const;

    QPointer<ReplayTimeline> timeline_;
    QPointer<MouseOutputWindow> output_;
    std::shared_ptr<const MouseRunHistory> history_;
    uint64_t outputStart_;
};

// Makes timeline, just opened on the live run's last run through replay, work with it: the
// output window's lines tied to the steps, the live run drawing whole again after the timeline
// drew, and the map errors shown or hidden over the step the timeline shows.
void TieTimelineToMouseRun(ReplayTimeline& timeline, MouseLiveRun& run,
                           std::shared_ptr<MouseReplay> replay);

}  // namespace varnok
