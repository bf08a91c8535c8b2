#pragma once
// The lines varnok-run prints for one run of a mouse program.

#include <string>
#include <string_view>

#include "program/MouseRun.h"

namespace varnok {

// {"file":…,"mouse":…,"result":…,"ended_by":…,"total_distance":…,"total_turns":…,
//  "best_run_distance":…,"best_run_turns":…,"total_effective_distance":…,
//  "best_run_effective_distance":…,"score":…,"crashes":…,"cells_visited":…,"commands":…};
// the best-run figures are null while no run has reached a goal cell.
std::string MouseJsonLine(std::string_view file, std::string_view mouse,
                          const MouseRunReport& report);

// FILE, the mouse's command line, result, ended_by and the figures in words, tab-separated.
std::string MouseTextLine(std::string_view file, std::string_view mouse,
                          const MouseRunReport& report);

}  // namespace varnok
