#pragma once
// Everything the run driver needs of the window system. The Qt application implements it in
// ui/; the headless runner and the tests have their own. Defaults do nothing, so a fake overrides
// only what it checks.

#include <memory>
#include <string>
#include <vector>

#include "MazeDocument.h"
#include "core/TAdachForm.h"

namespace varnok {

class RunHistory;

class RunHost {
public:
    virtual ~RunHost() = default;

    // Shows the run settings dialog modally; true only when the user pressed "走行" (the
    // dialog has then stored its settings in the run state).
    virtual bool ShowRunSettings() { return true; }

    // The active maze window, or null when none is open.
    virtual MazeDocument* ActiveMazeWindow() = 0;
    // A new, visible maze window of the fixed size (all arrays zero, FileKind 0).
    virtual MazeDocument* CreateMazeWindow() = 0;
    // Puts a run's new info window beside the maze window it shows: right of it by default; a
    // host with a visible area may move the pair to keep both in view.
    virtual void PlaceInfoWindow(MazeDocument& maze, MazeDocument& info) {
        const WindowRect beside = maze.Geometry();
        info.SetPosition(beside.Left + beside.Width, beside.Top);
    }
    // Closes a window at once: its close handler runs (Running to 0, one pump), then it goes.
    virtual void CloseMazeWindow(MazeDocument& window) = 0;

    // Processes every pending message, then returns. Any handler may run inside, the driver too.
    virtual void PumpMessages() {}
    // Like PumpMessages, but may block until at least one message or timer tick arrived; used
    // while the run pauses, so a slow run costs next to no CPU.
    virtual void WaitForMessages() { PumpMessages(); }

    virtual void DrawMaze(MazeDocument& /*window*/) {}
    // Draws the codes from route[index] downwards to the first 0 byte, from cell facing heading.
    virtual void DrawRoute(MazeDocument& /*window*/, const RouteCodes& /*route*/, int /*index*/,
                           int /*cell*/, uint8_t /*heading*/, bool /*blue*/) {}
    virtual void DrawMouse(MazeDocument& /*window*/, int /*cell*/, uint8_t /*heading*/) {}
    virtual void DrawStepNumbers(MazeDocument& /*window*/) {}
    virtual void SetStatusText(const std::string& /*text*/) {}
    // One OK button, no icon, not modal: returns when the box is closed.
    virtual void ShowMessageBox(const std::string& /*text*/, const std::string& /*caption*/) {}

    // Where the run about to start records its history; null records nothing (the default, so a
    // run nobody replays costs nothing). A host hands out a fresh one per run: a run stopped by
    // a nested one may still write to its own.
    virtual std::shared_ptr<RunHistory> StartHistory() { return nullptr; }
};

}  // namespace varnok
