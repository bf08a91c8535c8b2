#pragma once
// A headless run of a maze window's maze under the maze settings of the moment (size and goals
// of the settings, the stored mouse of the maze's class): what the strategy comparison and the
// benchmark's "open maze windows" run.

#include "run/HeadlessRunSetup.h"

namespace varnok {

class TAdachForm;
class TMDIChild;

HeadlessRunSetup MazeWindowRunSetup(const TMDIChild& child, const TAdachForm& search);

}  // namespace varnok
