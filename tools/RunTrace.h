#pragma once
// The history of a run as JSON lines for users' own analysis: one object per leg, followed by
// one object per cell driven on it.

#include <string>

#include "run/RunHistory.h"

namespace varnok {

// Every line of the run numbered run, each ending in a line feed.
std::string TraceLines(const RunHistory& history, int run);

}  // namespace varnok
