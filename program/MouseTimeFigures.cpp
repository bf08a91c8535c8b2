/*
 * Turns a program's protocol state into time estimates by the built-in mouse's rules: its search
 * drive, its best run as driven, and planned fast runs over what it verified.
 */
#include "MouseTimeFigures.h"

#include <memory>

#include "core/DrivenRunTime.h"
#include "core/FastRunModel.h"

namespace varnok {

FastRunKnowledge MouseKnowledge(const MouseProtocol& mouse, const WallMap& trueMaze) {
    const MouseMaze& maze = mouse.Maze();
    FastRunKnowledge knowledge;
    // The true walls are copied whole; visited is what restricts the planner to passages the
    // program saw.
    knowledge.walls = trueMaze;
    knowledge.visited = mouse.Visited();
    knowledge.width = maze.width;
    knowledge.height = maze.height;
    knowledge.goals = maze.goals;
    return knowledge;
}

MouseTimeFigures EstimateMouseTimes(const MouseProtocol& mouse, const WallMap& trueMaze,
                                    const MouseProfile& profile) {
    MouseTimeFigures figures;
    // A rejected profile returns default-constructed figures, with no planning attempted.
    if (ProfileProblem(profile)) return figures;
    // One model per thread, as for the built-in runs: its work space is reused run after run.
    thread_local std::unique_ptr<FastRunModel> model;
    if (!model || !(model->Profile() == profile)) model = std::make_unique<FastRunModel>(profile);
    figures.fastRun.search = DrivenSearchSeconds(profile, mouse.Drive().SearchTally());
    if (mouse.Stats().hasBestRun) {
        figures.bestRunDrive = DrivenPathSeconds(profile, mouse.Drive().BestRun());
    }
    const FastRunKnowledge knowledge = MouseKnowledge(mouse, trueMaze);
    // The orthogonal time and the turn counts are filled only when a diagonal plan exists;
    // otherwise fastRun keeps its search time alone.
    if (const std::optional<FastRunPlan> plan = model->Plan(knowledge, true)) {
        figures.fastRun.orthogonal = model->Seconds(knowledge, false);
        figures.fastRun.diagonal = plan->seconds;
        std::array<int, kTurnKinds> turns{};
        // Counts the turns of each kind in the diagonal plan, indexed by TurnKind.
        for (int k = 0; k < kTurnKinds; ++k) turns[size_t(k)] = plan->CountTurns(TurnKind(k));
        figures.fastRun.diagonalTurns = turns;
    }
    return figures;
}

}  // namespace varnok
