#pragma once
// The reason behind a failed system call, in the user interface's language.

#include <string>

namespace varnok {

// A short Japanese reason for the common errno values met when reading or saving a maze file;
// the C library's own text for the others.
std::string ErrnoText(int error);

}  // namespace varnok
