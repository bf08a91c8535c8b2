#include "MazeRunSetup.h"

#include "core/GoalSelection.h"
#include "files/MazeFile.h"

namespace varnok {

std::variant<HeadlessRunSetup, std::string> LoadMazeRunSetup(const std::string& path,
                                                             const RunSetupDefaults& defaults) {
    HeadlessRunSetup setup;
    setup.caption = path;
    setup.width = defaults.width;
    setup.height = defaults.height;
    setup.goals = defaults.goals;
    setup.showStepMap = defaults.showStepMap;
    auto read = ReadMazeFile(path);
    if (auto* error = std::get_if<MazeFileError>(&read)) return std::move(error->message);
    const MazeFileData& file = std::get<MazeFileData>(read);
    setup.maze = file.maze;
    setup.fileKind = file.fileKind;
    // An archive drawing or a classic binary knows its size and goals: they stand in for the
    // defaults, never for what the caller fixes. A drawing without goal marks gets the goals
    // the application would choose for it.
    if (file.isImported()) {
        if (!defaults.sizeGiven && file.width > 0) {
            setup.width = file.width;
            setup.height = file.height;
        }
        if (!defaults.goalsGiven) {
            const GoalSelection own =
                SelectGoalCells(file.goals, file.maze, setup.width, setup.height);
            setup.goals = own.cells.empty()
                              ? GoalsForUnmarkedMaze(setup.goals, setup.width, setup.height)
                              : own.AsFour();
            setup.goalArea =
                GoalCellsToJudge(file.goals, setup.goals, setup.maze, setup.width, setup.height);
        }
        for (const int32_t goal : setup.goals) {
            if (CellX(goal) >= setup.width || CellY(goal) >= setup.height) {
                return path + ": goal " + std::to_string(CellX(goal)) + "," +
                       std::to_string(CellY(goal)) + " lies outside its " +
                       std::to_string(setup.width) + "x" + std::to_string(setup.height) +
                       " maze; give --goal";
            }
        }
    }
    return setup;
}

}  // namespace varnok
