/*
 * Ties the output window's text blocks to the steps of a recorded run, so the window and a replay
 * timeline follow each other. A line has three numbers: its place in the run's own output, its
 * place in the window since BeginRun (the run's line plus outputStart_), and its block in the
 * editor, which is lower by however many lines the block limit dropped from the top. HighlightStep
 * turns a step into lines and then blocks on each StepShown. The event filter turns a
 * double-clicked block back into a step and asks the timeline to show it.
 */
#include "ui/program/MouseLogLink.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>

#include "ui/program/MouseLiveRun.h"
#include "ui/program/MouseOutputWindow.h"
#include "ui/program/MouseReplay.h"
#include "ui/replay/ReplayTimeline.h"

namespace varnok {

namespace {

const QColor kStepLines(255, 240, 160);

}  // namespace

// The timeline is the QObject parent, so the link is deleted with it. Both pointers are QPointers
// because either window may close first.
MouseLogLink::MouseLogLink(ReplayTimeline& timeline, MouseOutputWindow& output,
                           std::shared_ptr<const MouseRunHistory> history, uint64_t outputStart)
    : QObject(&timeline),
      timeline_(&timeline),
      output_(&output),
      history_(std::move(history)),
      outputStart_(outputStart) {
    setObjectName(QStringLiteral("MouseLogLink"));
    connect(&timeline, &ReplayTimeline::StepShown, this, &MouseLogLink::HighlightStep);
    // Mouse events on a QPlainTextEdit arrive at its viewport, which is also what eventFilter
    // compares against.
    output.Text->viewport()->installEventFilter(this);
    // The highlight goes with the timeline.
    connect(&timeline, &QObject::destroyed, &output, [text = QPointer(output.Text)] {
        if (text) text->setExtraSelections({});
    });
}

int MouseLogLink::BlockOf(uint64_t line) const {
    const uint64_t appended = output_->LinesAppended();
    const uint64_t blocks = static_cast<uint64_t>(output_->Text->blockCount());
    const uint64_t at = outputStart_ + line;
    // at >= appended is a line not written yet.
    if (appended == 0 || at >= appended) return -1;
    const uint64_t dropped = appended > blocks ? appended - blocks : 0;
    if (at < dropped) return -1;
    return static_cast<int>(at - dropped);
}

// The reverse of BlockOf: the block plus the dropped lines gives the window's line. Lines before
// outputStart_ belong to no step of this run.
std::optional<int> MouseLogLink::StepOfBlock(int block) const {
    if (output_ == nullptr || block < 0) return std::nullopt;
    const uint64_t appended = output_->LinesAppended();
    const uint64_t blocks = static_cast<uint64_t>(output_->Text->blockCount());
    const uint64_t dropped = appended > blocks ? appended - blocks : 0;
    const uint64_t at = dropped + static_cast<uint64_t>(block);
    if (at < outputStart_ || at >= appended) return std::nullopt;
    return history_->StepOfOutputLine(at - outputStart_);
}

int MouseLogLink::HighlightStep(int step) {
    if (output_ == nullptr) return 0;
    QPlainTextEdit& text = *output_->Text;
    const auto [first, end] = history_->OutputLinesOf(step);
    QList<QTextEdit::ExtraSelection> selections;
    // The run's lines the window has received; the step's lines past this are not written yet, so
    // the loop stops there.
    const uint64_t shown =
        output_->LinesAppended() > outputStart_ ? output_->LinesAppended() - outputStart_ : 0;
    int firstBlock = -1;
    for (uint64_t line = first; line < std::min(end, shown); ++line) {
        const int block = BlockOf(line);
        if (block < 0) continue;
        if (firstBlock < 0) firstBlock = block;
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(text.document()->findBlockByNumber(block));
        selection.format.setBackground(kStepLines);
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        selections.append(selection);
    }
    text.setExtraSelections(selections);
    // Where the step's lines are, or would be: the user sees what the program said around it.
    const int scrollTo = firstBlock >= 0 ? firstBlock : BlockOf(std::min(first, shown));
    if (scrollTo >= 0) {
        text.setTextCursor(QTextCursor(text.document()->findBlockByNumber(scrollTo)));
        text.ensureCursorVisible();
    }
    return static_cast<int>(selections.size());
}

bool MouseLogLink::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && output_ != nullptr &&
        timeline_ != nullptr && watched == output_->Text->viewport()) {
        const auto* click = static_cast<QMouseEvent*>(event);
        const int block =
            output_->Text->cursorForPosition(click->position().toPoint()).blockNumber();
        if (const auto step = StepOfBlock(block)) {
            timeline_->ShowStep(*step);
            // Consumed, so the editor does not also select the clicked word. Clicks on lines
            // outside any step fall through to normal handling.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TieTimelineToMouseRun(ReplayTimeline& timeline, MouseLiveRun& run,
                           std::shared_ptr<MouseReplay> replay) {
    if (MouseOutputWindow* output = run.Output()) {
        // Without an output window there is nothing to tie; the link is owned by the timeline, not
        // kept here.
        new MouseLogLink(timeline, *output, run.History(), run.OutputStart());
    }
    QObject::connect(&timeline, &ReplayTimeline::StepShown, &run, [&run] { run.ForgetPictures(); });
    // Set before the windows are lent, so the timeline starts with the run's present choice.
    replay->ShowMapErrors(run.MapErrorsShown());
    run.LendWindowsTo(&timeline);
    // The timeline is the context, so this ends with it. Re-showing the current step redraws it
    // with the errors on or off.
    QObject::connect(&run, &MouseLiveRun::MapErrorsShownChanged, &timeline,
                     [&timeline, replay](bool shown) {
                         replay->ShowMapErrors(shown);
                         timeline.ShowStep(timeline.Step());
                     });
}

}  // namespace varnok
