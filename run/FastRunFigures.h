#pragma once
// The time figures of a finished search run: its fast run as the time model estimates it over
// what the mouse learnt (orthogonal moves only, and with diagonals), and the search's own time at
// search speed. Shown beside the step counts of the comparison and of varnok-run.

#include <array>
#include <optional>
#include <string>

#include "RunOutcome.h"
#include "core/MouseProfile.h"
#include "core/TAdachForm.h"

namespace varnok {

struct FastRunFigures {
    std::optional<double> orthogonal;  // seconds; nullopt without a final route
    std::optional<double> diagonal;    // seconds; nullopt without a final route
    std::optional<double> search;      // seconds; nullopt for a run that did not complete
    // How many turns of each kind the diagonal run takes, by TurnKind; nullopt without a route.
    std::optional<std::array<int, kTurnKinds>> diagonalTurns;

    // The contest-style total: the search and the diagonal fast run after it.
    std::optional<double> Contest() const {
        if (!search || !diagonal) return std::nullopt;
        return *search + *diagonal;
    }
};

// The figures of the run that left search in its state. A run without a final route has no fast
// run; a profile that ProfileProblem rejects gives no figures at all.
FastRunFigures EstimateFastRun(const TAdachForm& search, const RunOutcome& outcome,
                               const MouseProfile& profile);

// The turn counts as the reports name them: keys small90, large90, 180, 45in, 45out, 135in,
// 135out, v90. JSON: an object, or null. CSV: "small90=2;large90=1;..." in one field, or empty.
std::string TurnCountsJson(const std::optional<std::array<int, kTurnKinds>>& turns);
std::string TurnCountsCsv(const std::optional<std::array<int, kTurnKinds>>& turns);

// Seconds as every report prints them, to the millisecond: "1.234"; missing: missing.
std::string SecondsText(std::optional<double> seconds, const char* missing);

}  // namespace varnok
