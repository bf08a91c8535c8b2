#pragma once
// A mouse program as the user configures it.

#include <string>

namespace varnok {

struct MouseProgram {
    std::string name;
    std::string commandLine;       // split by SplitCommandLine and run without a shell
    std::string folder;            // working folder; empty: the current one
    std::string buildCommandLine;  // optional, run first in the same way; its failure stops
                                   // the start
};

}  // namespace varnok
