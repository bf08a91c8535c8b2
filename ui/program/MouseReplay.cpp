/*
 * Turns a recorded mouse run into the replay's pictures and status line. Every view starts in
 * ViewAt, which seeks the shared mutable state_ to the step through the history, and the other
 * methods read state_ only after that seek. DeclaredViewAt adds what the program declared (walls,
 * colours and texts), while TrueViewAt adds the history's true walls. DrawInfoAt and DrawTrueAt
 * pass those views to their own painters, and the info drawing may also draw map errors judged at
 * the step sought.
 */
#include "ui/program/MouseReplay.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "program/MouseMapErrors.h"
#include "program/MouseTracedCommand.h"
#include "ui/program/MapErrorDrawing.h"

namespace varnok {

namespace {

// kNames is indexed by the heading's numeric value, so its order must match MouseHeading's.
// QT_TRANSLATE_NOOP only marks the texts for translation; translate looks them up at each call.
QString HeadingName(MouseHeading heading) {
    static constexpr std::array<const char*, 8> kNames{
        QT_TRANSLATE_NOOP("varnok::MouseReplay", "北"),
        QT_TRANSLATE_NOOP("varnok::MouseReplay", "北東"),
        QT_TRANSLATE_NOOP("varnok::MouseReplay", "東"),
        QT_TRANSLATE_NOOP("varnok::MouseReplay", "南東"),
        QT_TRANSLATE_NOOP("varnok::MouseReplay", "南"),
        QT_TRANSLATE_NOOP("varnok::MouseReplay", "南西"),
        QT_TRANSLATE_NOOP("varnok::MouseReplay", "西"),
        QT_TRANSLATE_NOOP("varnok::MouseReplay", "北西")};
    return QCoreApplication::translate("varnok::MouseReplay", kNames[static_cast<size_t>(heading)]);
}

}  // namespace

MouseReplay::MouseReplay(std::shared_ptr<const MouseRunHistory> history)
    : history_(std::move(history)) {}

// ViewAt has already sought state_ to step, so the declared walls, colours and texts copied here
// belong to that same step.
MouseViewState MouseReplay::DeclaredViewAt(int step) const {
    MouseViewState view = ViewAt(step);
    view.walls = state_.walls;
    view.colors = state_.colors;
    view.texts = state_.texts;
    return view;
}

// The walls come from the history's true maze instead of the declared ones, and colours and texts
// stay empty, so the true window shows none of them.
MouseViewState MouseReplay::TrueViewAt(int step) const {
    MouseViewState view = ViewAt(step);
    view.walls = history_->TrueMaze();
    return view;
}

// Seek moves the cached state_ from the step sought last, so playing forward applies only the
// commands in between. This is the only place in this file that changes state_.
MouseViewState MouseReplay::ViewAt(int step) const {
    history_->Seek(state_, step);
    MouseViewState view;
    view.marks = state_.visited;
    view.goals = history_->Maze().goals;
    view.diagonals = state_.diagonals;
    view.position = state_.position;
    view.heading = state_.heading;
    return view;
}

void MouseReplay::DrawInfoAt(Canvas& canvas, int step, bool continuing) const {
    // The errors are drawn over the picture: the next one starts from a whole picture.
    if (!continuing || mapErrorsShown_) infoPainter_.Forget();
    infoPainter_.Paint(canvas, DeclaredViewAt(step));
    if (!mapErrorsShown_) return;
    // The map is judged as of state_.step, with the walls and visits the seek left, so the errors
    // match the picture they are drawn over.
    const MouseMapAsOf map{history_->Maze(), state_.walls, state_.visited, history_->WallLedger(),
                           state_.step};
    if (const std::optional<MouseMapErrors> errors = JudgeMapErrors(map, history_->TrueMaze())) {
        DrawMapErrors(canvas, *errors);
    }
}

// Without continuing, the painter forgets its last picture, so a jump draws a whole picture while
// steady playback repaints only the cells that changed.
void MouseReplay::DrawTrueAt(Canvas& canvas, int step, bool continuing) const {
    if (!continuing) truePainter_.Forget();
    truePainter_.Paint(canvas, TrueViewAt(step));
}

// Step is clamped to 0..StepCount. Step 0 has executed no command, so it shows "-", and any answer
// to a command follows it after an arrow.
QString MouseReplay::StatusText(int step) const {
    step = std::clamp(step, 0, StepCount());
    const int cell = history_->CellAt(step);
    QString command = QStringLiteral("-");
    if (step > 0) {
        command = QString::fromStdString(std::string(history_->Command(step)));
        if (const auto answer = history_->Answer(step)) {
            command += QStringLiteral(" → ") + QString::fromStdString(std::string(*answer));
        }
    }
    return QCoreApplication::translate("varnok::MouseReplay", "命令 %1 / %2  %3  (%4, %5) 方位 %6")
        .arg(step)
        .arg(StepCount())
        .arg(command)
        .arg(CellX(cell))
        .arg(CellY(cell))
        .arg(HeadingName(history_->HeadingAt(step)));
}

}  // namespace varnok
