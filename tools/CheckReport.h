#pragma once
// varnok-run --check: the contest rules of each maze, as JSON lines or as text.

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

#include "RunnerOptions.h"
#include "core/ContestRules.h"
#include "run/HeadlessRun.h"

namespace varnok {

// {"file":…,"passed":…,"rules":[{"rule":"frame_closed","passed":true,"cells":[[x,y],…]},…]},
// the rules in their order.
std::string CheckJsonLine(std::string_view file, const ContestCheck& check);

// FILE, rule id, "pass" or "fail", and the cells as "x,y" separated by spaces, tab-separated;
// control characters in the file name become '?'.
std::string CheckTextLine(std::string_view file, const ContestRuleResult& result);

// The maze and its size and goals for one input, or the message why it cannot be read.
using CheckInputLoader =
    std::function<std::variant<HeadlessRunSetup, std::string>(const RunnerInput&)>;

// Checks every input in order: a JSON line per maze with --json, else a text line per rule.
// Returns the exit status: 1 when an input could not be read (the others are still checked),
// else 3 when some maze breaks a rule, else 0.
int RunContestCheck(const RunnerOptions& options, const CheckInputLoader& load, std::ostream& out,
                    std::ostream& err);

}  // namespace varnok
