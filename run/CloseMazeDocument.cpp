/*
 * Clears Running, pumps pending messages once, then marks the window closed; a window already
 * closed is skipped.
 */
#include "CloseMazeDocument.h"

namespace varnok {

void CloseMazeDocument(MazeDocument& window, RunState& state, RunHost& host) {
    if (!window.IsOpen()) return;
    state.Running = 0;
    host.PumpMessages();
    window.MarkClosed();
}

}  // namespace varnok
