#pragma once
// Where the mazes Varnok ships for the library are: beside the application in the build folder,
// or in share/varnok/mazes when installed.

#include <QString>

namespace varnok {

// The folder, or empty when neither place holds it.
QString ShippedMazeFolder();

}  // namespace varnok
