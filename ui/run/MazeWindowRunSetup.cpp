/*
 * Builds a HeadlessRunSetup. The maze, file kind and caption come from the window; the size and
 * four goals come from the search settings; the stored mouse profile is chosen by that size.
 */
#include "ui/run/MazeWindowRunSetup.h"

#include "core/TAdachForm.h"
#include "ui/maze/TMDIChild.h"
#include "ui/run/MouseProfileStore.h"

namespace varnok {

HeadlessRunSetup MazeWindowRunSetup(const TMDIChild& child, const TAdachForm& search) {
    HeadlessRunSetup setup;
    setup.maze = child.Maze;
    setup.fileKind = child.FileKind;
    setup.caption = child.Caption();
    setup.width = search.MazeWidth;
    setup.height = search.MazeHeight;
    setup.goals = {search.Goal1, search.Goal2, search.Goal3, search.Goal4};
    setup.mouseProfile = MouseProfileForMaze(setup.width, setup.height);
    return setup;
}

}  // namespace varnok
