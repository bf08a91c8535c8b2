#pragma once
// The maze window and the maze settings of one headless run: plain data, shared by the built-in
// mouse's runs and the runs of mouse programs.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/MazeModel.h"
#include "core/MouseProfile.h"

namespace varnok {

// The maze window and the maze settings of a run.
struct HeadlessRunSetup {
    WallMap maze{};
    int32_t fileKind = 1;
    std::string caption;  // of the maze window, e.g. the file's path; nothing depends on it
    int32_t width = 32;   // 1..32
    int32_t height = 32;  // 1..32
    // Cell indices inside the maze; the application starts with all four at (16,16).
    std::array<int32_t, 4> goals{528, 528, 528, 528};
    // The goal cells the contest rules judge: a whole goal area of more than four cells, which
    // goals only stand in for (GoalCellsToJudge); empty: the four goals.
    std::vector<int32_t> goalArea;
    bool showStepMap = false;  // the run settings' step-map choice
    // The mouse whose fast run is estimated; nullopt: the contest class's defaults for the size.
    std::optional<MouseProfile> mouseProfile;
};

}  // namespace varnok
