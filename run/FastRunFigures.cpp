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
    // One model per thread: its work space is a few hundred kilobytes, reused run after run.
    thread_local std::unique_ptr<FastRunModel> model;
    if (!model || !(model->Profile() == profile)) model = std::make_unique<FastRunModel>(profile);
    figures.search =
        model->SearchSeconds(outcome.searchSteps, outcome.searchTurns, outcome.searchTurnsBack);
    if (!outcome.hasRoute) return figures;
    const FastRunKnowledge knowledge = FastRunKnowledge::FromSearch(search);
    figures.orthogonal = model->Seconds(knowledge, false);
    figures.diagonal = model->Seconds(knowledge, true);
    return figures;
}

std::string SecondsText(std::optional<double> seconds, const char* missing) {
    if (!seconds) return missing;
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", *seconds);
    return text;
}

}  // namespace varnok
