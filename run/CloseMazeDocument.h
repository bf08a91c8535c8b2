#pragma once
// What closing a maze window does, whatever closes it (its close box, the File menu, a new run
// closing the old info window). The window's owner destroys it afterwards.

#include "MazeDocument.h"
#include "RunHost.h"
#include "RunState.h"

namespace varnok {

// Stops any run in progress (Running := 0), lets pending messages run once, then kills every
// reference to the window. Closing a window that is already closed does nothing.
void CloseMazeDocument(MazeDocument& window, RunState& state, RunHost& host);

}  // namespace varnok
