#pragma once
// A recorded run drawn as its windows showed it: the info window and the true maze window after
// any step, with the maze view's own drawings in the order the run made them, so that a replayed
// step gives back the very pixels of the live one.

#include "run/RunHistory.h"

namespace varnok {

class Canvas;
class MazeBackdrop;

// The info window at step (0..StepCount()): the mouse's knowledge as redrawn at the top of the
// round, the courses and the leg drawn then, and the mouse in every cell driven on the leg so
// far. The last step of an ended run is its final picture.
void DrawInfoAt(Canvas& canvas, const RunHistory& history, int step);
// The true maze window at step: the maze with the mouse where it stands (the start cell before
// the first step); the last step of an ended run is its final picture (the final route in blue
// and the step numbers when the run drew them, no mouse).
void DrawTrueAt(Canvas& canvas, const RunHistory& history, int step);
// The same over a backdrop kept for that canvas from one step to the next: the maze is then
// drawn only where it changed, and the canvas marks as drawn on only what differs.
void DrawInfoAt(Canvas& canvas, const RunHistory& history, int step, MazeBackdrop& backdrop);
void DrawTrueAt(Canvas& canvas, const RunHistory& history, int step, MazeBackdrop& backdrop);

// Where the mouse stands at step: its cell and heading (cell 0 heading North at step 0).
struct MousePlace {
    int cell = 0;
    uint8_t heading = North;
};
MousePlace PlaceAt(const RunHistory& history, int step);

}  // namespace varnok
