#pragma once
// A recorded run as the timeline and the animated GIF see it: a number of steps, the two windows
// of the run drawn as they were after any step, and a line saying where the mouse stands. The
// built-in mouse's runs (RunReplay) and mouse programs' runs (MouseReplay) are two of them.

#include <QString>
#include <vector>

namespace varnok {

class Canvas;

class ReplaySource {
public:
    virtual ~ReplaySource() = default;

    // Steps 0..StepCount(); while the run goes on the count grows.
    virtual int StepCount() const = 0;
    // The run is over: no more steps come.
    virtual bool Ended() const = 0;
    // The info window and the true maze window at step (clamped to 0..StepCount()). continuing:
    // the canvas holds what the last such call drew on it and nothing else since, so a source
    // may draw only what changed.
    virtual void DrawInfoAt(Canvas& canvas, int step, bool continuing = false) const = 0;
    virtual void DrawTrueAt(Canvas& canvas, int step, bool continuing = false) const = 0;
    // The status bar's line for step.
    virtual QString StatusText(int step) const = 0;
    // The steps at which the mouse entered another cell (0 and the last step among them), for a
    // timeline that moves by cell; empty when every step is a cell already.
    virtual std::vector<int> CellSteps() const { return {}; }
    // The recorded history behind the source: two sources of one run give the same.
    virtual const void* Recording() const = 0;
};

}  // namespace varnok
