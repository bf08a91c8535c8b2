#pragma once
// A maze file read into the settings of a headless run, as varnok-run reads the files it is
// given: an archive drawing or a classic binary brings its own size and goals unless the caller
// fixes them. Shared by varnok-run and the benchmark, so both run a file the same way.

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "run/HeadlessRunSetup.h"

namespace varnok {

// What a run has before its file is read: varnok-run's options, or its defaults.
struct RunSetupDefaults {
    int32_t width = 32;
    int32_t height = 32;
    // Cell indices; the application starts with all four at (16,16).
    std::array<int32_t, 4> goals{528, 528, 528, 528};
    bool sizeGiven = false;   // width and height stand even for a file with a size of its own
    bool goalsGiven = false;  // goals stand even for a file with goal marks
    bool showStepMap = false;
};

// The setup of a run on the maze file at path (captioned path), or the message why it cannot
// be read or run.
std::variant<HeadlessRunSetup, std::string> LoadMazeRunSetup(const std::string& path,
                                                             const RunSetupDefaults& defaults);

}  // namespace varnok
