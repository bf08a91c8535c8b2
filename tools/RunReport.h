#pragma once
// The lines varnok-run prints for one run.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/MazeModel.h"
#include "run/FastRunFigures.h"
#include "run/RunOutcome.h"

namespace varnok {

// A JSON string literal. Valid UTF-8 passes through; quotes, backslashes and control characters
// are escaped; bytes that are not UTF-8 (a file name can hold any) become U+FFFD.
std::string JsonString(std::string_view text);

// {"file":…,"algorithm":…,"strategy":…,"result":…,"search_steps":…,"route_steps":…,
//  "route_turns":…,"plans":…,"proven":…,"fast_run_s":…,"fast_run_diag_s":…,"search_s":…,
//  "contest_s":…,"fast_run_turns":{"small90":…,"large90":…,"180":…,"45in":…,"45out":…,
//  "135in":…,"135out":…,"v90":…}[,"step_map":[…]]}; proven is true, false or null (no final
// route), so are the fast-run times, contest_s and fast_run_turns (the diagonal run's turns by
// kind); stepMap may be null.
std::string RunJsonLine(std::string_view file, int32_t algorithm, int32_t strategy,
                        const RunOutcome& outcome, std::optional<bool> proven,
                        const FastRunFigures& fastRun, const CellWords* stepMap);

// FILE, algorithm, strategy, caption and text of the final message, tab-separated; the
// message's line feeds become single spaces and control characters in the file name '?'.
std::string RunTextLine(std::string_view file, int32_t algorithm, int32_t strategy,
                        const RunOutcome& outcome);

}  // namespace varnok
