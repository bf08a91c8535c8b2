#pragma once
// The command line of varnok-run.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "RunnerShard.h"

namespace varnok {

// A maze to run on: a file, or a random maze made from a seed (--random).
struct RunnerInput {
    std::string path;
    bool random = false;
    uint64_t seed = 0;

    // What the output's file column shows: the path, or "random:SEED".
    std::string Name() const { return random ? "random:" + std::to_string(seed) : path; }
};

struct RunnerOptions {
    int32_t algorithm = 2;  // the application's start-up settings
    int32_t strategy = 1;
    int32_t width = 32;
    int32_t height = 32;
    std::array<int32_t, 4> goals{};  // cell indices; default four times (16,16)
    bool sizeGiven = false;          // --size was given; else an archive drawing brings its own
    bool goalsGiven = false;         // --goal was given; else a random maze or a drawing with
                                     // goal marks brings its own goals, and a drawing without
                                     // takes its centre when the default goal lies outside it
    bool all = false;                // every algorithm 0..3 with every strategy -1..5
    bool check = false;              // the contest rules of each maze instead of a run
    bool json = false;
    bool csv = false;
    bool stepMap = false;
    bool help = false;
    std::string trace;                // --trace: the file the runs' traces go to; empty: none
    std::vector<RunnerInput> inputs;  // in command-line order

    // A mouse program run on each maze in place of (with --all: after) the built-in runs.
    std::optional<std::string> mouse;  // its command line, as given
    std::string mouseDir;              // its working folder; empty: the current one
    double timeoutSeconds = 60.0;
    int64_t maxMoves = 100000;
    bool stopAtGoal = false;
    unsigned jobs = 0;  // threads; 0: one per core
    bool english = false;  // --lang en: the message texts in English
    std::optional<RunnerShard> shard;  // --shard K/N: only that slice of the inputs
    bool merge = false;  // --merge: the inputs are CSV outputs of slices, to be joined
};

// The usage text, ending in a line feed.
std::string RunnerUsage();

// Parses the arguments after the program name. A string is a usage error: what is wrong.
std::variant<RunnerOptions, std::string> ParseRunnerOptions(const std::vector<std::string>& args);

}  // namespace varnok
