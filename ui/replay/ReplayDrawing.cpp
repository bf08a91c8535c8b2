#include "ui/replay/ReplayDrawing.h"

#include <algorithm>

#include "ui/maze/MazeDrawing.h"

namespace varnok {

namespace {

void DrawCodes(Canvas& canvas, const std::vector<uint8_t>& codes, int cell, uint8_t heading,
               bool blue) {
    RouteCodes route;
    const int index = ToRouteBuffer(codes, route);
    DrawRoute(canvas, route, index, cell, heading, blue);
}

bool IsFinalPicture(const RunHistory& history, int step) {
    return step >= history.StepCount() && history.Ended().has_value();
}

}  // namespace

MousePlace PlaceAt(const RunHistory& history, int step) {
    step = std::clamp(step, 0, history.StepCount());
    if (step == 0) return {};
    const RunHistory::Cell& cell = history.Cells()[static_cast<size_t>(step - 1)];
    return {cell.cell, cell.heading};
}

void DrawInfoAt(Canvas& canvas, const RunHistory& history, int step) {
    step = std::clamp(step, 0, history.StepCount());
    const int roundIndex = history.RoundAt(step);
    if (roundIndex < 0) return;
    const RunHistory::Round& round = history.Rounds()[static_cast<size_t>(roundIndex)];
    WallMap walls;
    CellBytes marks;
    history.InfoContentsAt(roundIndex, walls, marks);
    DrawMaze(canvas, walls, marks, history.Goals());
    for (const auto& course : round.courses) DrawCodes(canvas, course, 0, North, true);
    if (!round.hasLeg) return;
    DrawCodes(canvas, round.leg, round.legCell, round.legHeading, false);
    for (int s = round.firstStep; s < step; ++s) {
        const RunHistory::Cell& cell = history.Cells()[static_cast<size_t>(s)];
        DrawMouse(canvas, cell.cell, cell.heading);
    }
}

void DrawTrueAt(Canvas& canvas, const RunHistory& history, int step) {
    DrawMaze(canvas, history.TrueMaze(), history.TrueMarks(), history.Goals());
    if (IsFinalPicture(history, step)) {
        const RunHistory::Ending& ending = *history.Ended();
        if (ending.hasRoute) DrawCodes(canvas, ending.route, 0, North, true);
        if (ending.showStepNumbers) DrawStepNumbers(canvas, ending.stepNumbers);
        return;
    }
    const MousePlace place = PlaceAt(history, step);
    DrawMouse(canvas, place.cell, place.heading);
}

}  // namespace varnok
