#pragma once
// How one call of RunExecute ended, with the figures of its final message box.

#include <cstdint>
#include <string>

namespace varnok {

enum class RunOutcomeKind {
    NotStarted,  // settings dialog cancelled, or no maze window to run on
    Stopped,     // Running dropped to 0 during the run: it ended without a message
    NoRoute,     // "探索不能"
    Finished,    // "探索終了"
    Cycle,       // "探索打ち切り": the run began repeating itself and was cut off
};

struct RunOutcome {
    RunOutcomeKind kind = RunOutcomeKind::NotStarted;
    int32_t searchSteps = 0;      // cells driven
    int32_t searchTurns = 0;      // quarter turns made on the way (right or left)
    int32_t searchTurnsBack = 0;  // turns back made on the way
    int32_t plans = 0;            // PlanNextLeg calls made
    bool hasRoute = false;        // FinalRoute gave a route (Finished and Cycle only)
    int32_t routeSteps = 0;       // cells of that route
    int32_t routeTurns = 0;       // turn codes of that route
    std::string caption;          // of the final message box; empty when none was shown
    std::string text;
};

}  // namespace varnok
