/*
 * Draws a recorded run's info window and true maze window as they were after a given step. The
 * maze goes either straight onto the canvas with DrawMaze or through a MazeBackdrop that repaints
 * only what changed. Each window has one template that takes the maze drawer as a parameter, so
 * both overloads make the same sequence of drawing calls.
 */
#include "ui/replay/ReplayDrawing.h"

#include <algorithm>

#include "ui/maze/MazeBackdrop.h"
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
    // A step at or past the end is the final picture only once the run has ended; a live run's
    // newest step still shows the mouse.
    return step >= history.StepCount() && history.Ended().has_value();
}

}  // namespace

MousePlace PlaceAt(const RunHistory& history, int step) {
    step = std::clamp(step, 0, history.StepCount());
    // Step 0 comes before any move and gives the default place. Step n reads cell entry n - 1, so
    // step 1 gives Cells()[0].
    if (step == 0) return {};
    const RunHistory::Cell& cell = history.Cells()[static_cast<size_t>(step - 1)];
    return {cell.cell, cell.heading};
}

namespace {

// drawMaze(canvas, walls, marks, goals) draws the maze beneath the rest: DrawMaze itself, or a
// backdrop that gives the same pixels.
template <typename MazeDrawer>
void DrawInfo(Canvas& canvas, const RunHistory& history, int step, MazeDrawer&& drawMaze) {
    step = std::clamp(step, 0, history.StepCount());
    const int roundIndex = history.RoundAt(step);
    // A negative round index means no round covers the step, and the canvas is left without even
    // the maze.
    if (roundIndex < 0) return;
    const RunHistory::Round& round = history.Rounds()[static_cast<size_t>(roundIndex)];
    WallMap walls;
    CellBytes marks;
    history.InfoContentsAt(roundIndex, walls, marks);
    drawMaze(canvas, walls, marks, history.Goals());
    // Courses are drawn in blue from cell 0 facing North before the leg, in the order the round
    // drew them.
    for (const auto& course : round.courses) DrawCodes(canvas, course, 0, North, true);
    if (!round.hasLeg) return;
    DrawCodes(canvas, round.leg, round.legCell, round.legHeading, false);
    // The mouse is drawn in every cell driven since the round began. For example, firstStep 4 and
    // step 7 draw Cells()[4..6], the places after steps 5, 6 and 7.
    for (int s = round.firstStep; s < step; ++s) {
        const RunHistory::Cell& cell = history.Cells()[static_cast<size_t>(s)];
        DrawMouse(canvas, cell.cell, cell.heading);
    }
}

template <typename MazeDrawer>
void DrawTrue(Canvas& canvas, const RunHistory& history, int step, MazeDrawer&& drawMaze) {
    drawMaze(canvas, history.TrueMaze(), history.TrueMarks(), history.Goals());
    // The final picture takes the mouse's place: the route and the step numbers appear only when
    // the ending flags them.
    if (IsFinalPicture(history, step)) {
        const RunHistory::Ending& ending = *history.Ended();
        if (ending.hasRoute) DrawCodes(canvas, ending.route, 0, North, true);
        if (ending.showStepNumbers) DrawStepNumbers(canvas, ending.stepNumbers);
        return;
    }
    const MousePlace place = PlaceAt(history, step);
    DrawMouse(canvas, place.cell, place.heading);
}

// Adapts MazeBackdrop::Draw to the same four-argument shape as DrawMaze. The lambda holds the
// backdrop by reference, so the backdrop must outlive the call.
auto Through(MazeBackdrop& backdrop) {
    return [&backdrop](Canvas& canvas, const WallMap& walls, const CellBytes& marks,
                       const GoalCells& goals) { backdrop.Draw(canvas, walls, marks, goals); };
}

}  // namespace

void DrawInfoAt(Canvas& canvas, const RunHistory& history, int step) {
    DrawInfo(canvas, history, step, DrawMaze);
}

void DrawInfoAt(Canvas& canvas, const RunHistory& history, int step, MazeBackdrop& backdrop) {
    DrawInfo(canvas, history, step, Through(backdrop));
}

void DrawTrueAt(Canvas& canvas, const RunHistory& history, int step) {
    DrawTrue(canvas, history, step, DrawMaze);
}

void DrawTrueAt(Canvas& canvas, const RunHistory& history, int step, MazeBackdrop& backdrop) {
    DrawTrue(canvas, history, step, Through(backdrop));
}

}  // namespace varnok
