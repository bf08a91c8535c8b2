#pragma once
// One contestant of a benchmark: a built-in combination of algorithm and strategy, or a mouse
// program.

#include <optional>
#include <string>

#include "MouseProgram.h"
#include "run/ComparisonRow.h"

namespace varnok {

struct BenchmarkContestant {
    std::string name;                            // as tables and charts show it
    std::optional<StrategyCombination> builtIn;  // set: the built-in mouse with this combination
    MouseProgram program;                        // without builtIn: this program

    static BenchmarkContestant BuiltIn(std::string name, StrategyCombination combination) {
        return {std::move(name), combination, {}};
    }
    static BenchmarkContestant Program(MouseProgram program) {
        std::string name = program.name.empty() ? program.commandLine : program.name;
        return {std::move(name), std::nullopt, std::move(program)};
    }
};

}  // namespace varnok
