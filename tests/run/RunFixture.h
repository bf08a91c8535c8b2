#pragma once
// One maze document, the run state and a fresh search state, set up as the application would
// before the user presses Run.

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "RecordingHost.h"
#include "core/TAdachForm.h"
#include "run/RunDriver.h"
#include "testsupport/Scenarios.h"

namespace varnok::testing {

struct Goal {
    int x;
    int y;
};

class RunFixture {
public:
    RunFixture(const scenarios::TrueMaze& maze, std::vector<Goal> goals, int32_t algorithm,
               int32_t strategy) {
        state.SearchAlgorithm = algorithm;
        state.RunStrategy = strategy;
        state.RunSpeed = 10;
        search->MazeWidth = maze.width;
        search->MazeHeight = maze.height;
        while (goals.size() < 4) goals.push_back(goals.back());
        search->Goal1 = CellIndex(goals[0].x, goals[0].y);
        search->Goal2 = CellIndex(goals[1].x, goals[1].y);
        search->Goal3 = CellIndex(goals[2].x, goals[2].y);
        search->Goal4 = CellIndex(goals[3].x, goals[3].y);
        document = &host.AddDocument(maze);
    }

    RunOutcome Run(RepeatCheck check = RepeatCheck::On) {
        return RunExecute(state, *search, host, check);
    }

    RunState state;
    std::unique_ptr<TAdachForm> search = std::make_unique<TAdachForm>();
    RecordingHost host{state};
    MazeDocument* document = nullptr;  // window 0
};

}  // namespace varnok::testing
