/*
 * Turns a finished run into timed figures through a per-thread FastRunModel. It also formats turn
 * counts and seconds for reports. A rejected profile, or a run that never started or was stopped,
 * yields no figures at all.
 */
#include "FastRunFigures.h"

#include <cstdio>
#include <memory>

#include "core/FastRunModel.h"

namespace varnok {

FastRunFigures EstimateFastRun(const TAdachForm& search, const RunOutcome& outcome,
                               const MouseProfile& profile) {
    FastRunFigures figures;
    if (ProfileProblem(profile)) return figures;
    if (outcome.kind == RunOutcomeKind::NotStarted || outcome.kind == RunOutcomeKind::Stopped) {
        return figures;
    }
    // One model per thread: its work space is a few megabytes (more with more distinct turn
    // speeds), reused run after run.
    thread_local std::unique_ptr<FastRunModel> model;
    // The model is rebuilt only when the profile differs from the one it was built for.
    if (!model || !(model->Profile() == profile)) model = std::make_unique<FastRunModel>(profile);
    figures.search =
        model->SearchSeconds(outcome.searchSteps, outcome.searchTurns, outcome.searchTurnsBack);
    // The search time is kept even without a route; only the fast-run figures need one.
    if (!outcome.hasRoute) return figures;
    const FastRunKnowledge knowledge = FastRunKnowledge::FromSearch(search);
    figures.orthogonal = model->Seconds(knowledge, false);
    // When no diagonal plan is found, diagonal and the turn counts stay nullopt while orthogonal
    // is set.
    if (const std::optional<FastRunPlan> plan = model->Plan(knowledge, true)) {
        figures.diagonal = plan->seconds;
        std::array<int, kTurnKinds> turns{};
        for (int k = 0; k < kTurnKinds; ++k) turns[size_t(k)] = plan->CountTurns(TurnKind(k));
        figures.diagonalTurns = turns;
    }
    return figures;
}

namespace {

// Listed in TurnKind order, so index k names TurnKind(k) as counted above.
constexpr std::array<const char*, kTurnKinds> kReportNames = {
    "small90", "large90", "180", "45in", "45out", "135in", "135out", "v90"};

}  // namespace

std::string TurnCountsJson(const std::optional<std::array<int, kTurnKinds>>& turns) {
    if (!turns) return "null";
    std::string json = "{";
    for (size_t k = 0; k < turns->size(); ++k) {
        if (k != 0) json += ',';
        // For example, {"small90":2,"large90":1,...} with every key present.
        json += '"' + std::string(kReportNames[k]) + "\":" + std::to_string((*turns)[k]);
    }
    return json + '}';
}

std::string TurnCountsCsv(const std::optional<std::array<int, kTurnKinds>>& turns) {
    if (!turns) return "";
    std::string field;
    for (size_t k = 0; k < turns->size(); ++k) {
        if (k != 0) field += ';';
        // For example, small90=2;large90=1;... with ';' inside the field, so CSV needs no quoting
        // here.
        field += std::string(kReportNames[k]) + '=' + std::to_string((*turns)[k]);
    }
    return field;
}

std::string SecondsText(std::optional<double> seconds, const char* missing) {
    if (!seconds) return missing;
    char text[32];
    // Three decimals, for example 2.5 gives "2.500".
    std::snprintf(text, sizeof text, "%.3f", *seconds);
    return text;
}

}  // namespace varnok
