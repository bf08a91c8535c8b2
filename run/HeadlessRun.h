#pragma once
// One whole search run without a window, as the application makes it at speed 10 with nothing
// else going on: the maze open as the only, active window, then Run. Shared by varnok-run, the
// strategy comparison and the benchmarks.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "HeadlessRunSetup.h"
#include "RunDriver.h"
#include "RunHistory.h"
#include "RunOutcome.h"
#include "core/MouseProfile.h"
#include "core/TAdachForm.h"

namespace varnok {

// A fresh run on search: the search state is reset to the setup's size and goals first, so the
// same search state can serve run after run. On return search holds the state the run left
// (KnownMap, VisitedMap, StepMap of the final route, ...). history, when given, receives the
// run's history.
RunOutcome RunHeadless(const HeadlessRunSetup& setup, int32_t algorithm, int32_t strategy,
                       TAdachForm& search, RepeatCheck repeatCheck = RepeatCheck::On,
                       std::shared_ptr<RunHistory> history = nullptr);

// Whether the final route of a run is proven shortest: the optimistic search from cell 0 heading
// North (every wall not known taken as open) reaches the goals at the same level as the search
// over known edges. Evaluated on a copy, so search (its StepMap included) stays as the run left
// it. nullopt when the run ended without a final route.
std::optional<bool> ProvenShortest(const TAdachForm& search, const RunOutcome& outcome);

// "finished", "no_route", "cycle"; "stopped" or "not_started" for runs that did not complete.
const char* RunResultName(RunOutcomeKind kind);

}  // namespace varnok
