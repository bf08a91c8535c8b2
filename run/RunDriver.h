#pragma once
// The run driver: one whole search run of the simulated mouse over the active maze window.
//
// It reaches the window system only through the host, and re-reads every window reference
// after each pump, because any command (another run included) may run nested inside a pump.

#include <string>

#include "RunHost.h"
#include "RunOutcome.h"
#include "RunState.h"
#include "core/TAdachForm.h"

namespace varnok {

// The caption of the window that shows what the mouse knows during a run ("マウス内部情報" in
// Japanese).
std::string InfoCaption();

// Off exists only to measure what the repeat check costs; a run that repeats itself then never
// ends.
enum class RepeatCheck { On, Off };

// The handler of the Run action. Shows the run settings dialog through the host, closes the
// previous info window, takes the active maze window as the true maze, opens the info window
// "マウス内部情報" beside it and runs the search to its end: "探索終了", "探索不能", or
// "探索打ち切り" when the run begins repeating itself. Ends silently when Running drops to 0.
RunOutcome RunExecute(RunState& state, TAdachForm& search, RunHost& host,
                      RepeatCheck repeatCheck = RepeatCheck::On);

}  // namespace varnok
