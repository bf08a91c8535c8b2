#pragma once
// The time-optimal fast run (with diagonals) over what the latest run of the built-in mouse
// verified, with the maze window it belongs to and the mouse it was planned for. The tools that
// show it (the route drawn, the run animated) find it here, with the same messages when there
// is none.

#include <QString>
#include <optional>

#include "core/FastRunPlan.h"
#include "core/MouseProfile.h"

namespace varnok {

class TMainForm;
class TMDIChild;
class ToolCommands;

struct LastRunFastRoute {
    TMDIChild* maze = nullptr;
    MouseProfile profile;
    FastRunPlan plan;

    // The route when the active window is the latest run's maze (or its info window) and the
    // run is over; nullopt after a message under caption that says why not.
    static std::optional<LastRunFastRoute> Find(TMainForm& mainForm, const ToolCommands& tools,
                                                const QString& caption);
};

}  // namespace varnok
