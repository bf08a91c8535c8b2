#include "HeadlessRun.h"

#include <memory>

#include "HeadlessHost.h"

namespace varnok {

RunOutcome RunHeadless(const HeadlessRunSetup& setup, int32_t algorithm, int32_t strategy,
                       TAdachForm& search, RepeatCheck repeatCheck,
                       std::shared_ptr<RunHistory> history) {
    // A fresh search state, as at start-up, but the wiring (which step map form, which course
    // view) is the caller's.
    const StepMapForm form = search.stepMapForm;
    CourseView* const view = search.courseView;
    search = TAdachForm();
    search.stepMapForm = form;
    search.courseView = view;
    search.MazeWidth = setup.width;
    search.MazeHeight = setup.height;
    search.Goal1 = setup.goals[0];
    search.Goal2 = setup.goals[1];
    search.Goal3 = setup.goals[2];
    search.Goal4 = setup.goals[3];

    RunState state;
    state.SearchAlgorithm = algorithm;
    state.RunStrategy = strategy;
    state.RunSpeed = 10;
    state.ShowStepMap = setup.showStepMap ? 1 : 0;
    HeadlessHost host(state);
    host.RecordInto(std::move(history));
    MazeDocument& document = host.AddDocument();
    document.Maze = setup.maze;
    document.FileKind = setup.fileKind;
    document.SetCaption(setup.caption);
    return RunExecute(state, search, host, repeatCheck);
}

std::optional<bool> ProvenShortest(const TAdachForm& search, const RunOutcome& outcome) {
    if (!outcome.hasRoute) return std::nullopt;
    // The check runs two step maps; they must not disturb what the run left for its caller.
    const auto copy = std::make_unique<TAdachForm>(search);
    copy->courseView = nullptr;
    return copy->ExploreDone() == 0;
}

const char* RunResultName(RunOutcomeKind kind) {
    switch (kind) {
        case RunOutcomeKind::Finished:
            return "finished";
        case RunOutcomeKind::NoRoute:
            return "no_route";
        case RunOutcomeKind::Cycle:
            return "cycle";
        case RunOutcomeKind::Stopped:
            return "stopped";
        case RunOutcomeKind::NotStarted:
            break;
    }
    return "not_started";
}

}  // namespace varnok
