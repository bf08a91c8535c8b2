#pragma once
// The user's mouse programs, kept in the application's settings across restarts.

#include <vector>

#include "program/MouseProgram.h"

namespace varnok {

// An example mouse stored under the name Varnok gave it comes back named in the language shown;
// a name the user gave it stays.
std::vector<MouseProgram> LoadMousePrograms();
void SaveMousePrograms(const std::vector<MouseProgram>& programs);

// The example mice built beside the application (examples/mice), for a first start with no
// programs configured yet; empty where they were not built.
std::vector<MouseProgram> ExampleMousePrograms();

}  // namespace varnok
