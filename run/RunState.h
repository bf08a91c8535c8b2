#pragma once
// The run settings the user picks before a run and the state of the run in progress.
// The main window holds them; the driver, the dialogs and the maze windows share them.

#include <cstdint>

#include "MazeDocument.h"

namespace varnok {

struct RunState {
    MazeDocumentRef ActiveMaze;   // the maze the last file command or run worked on
    MazeDocumentRef InfoWindow;   // the info window of the latest run
    int32_t Running = 0;          // 1 while a run is in progress
    int32_t RunStrategy = 1;      // -1..5, becomes TurnCost; -2 when no strategy is selected
    int32_t SearchAlgorithm = 2;  // 0..3, becomes Algorithm; -1 when none is selected
    int32_t RunSpeed = 8;         // 1..10
    int32_t ShowStepMap = 0;      // 1: step numbers on the maze at the end of a run
    int32_t DelayTicks = 0;       // 50 ms ticks still to wait before the next cell

    // The 50 ms timer's handler.
    void Timer1Timer() {
        if (DelayTicks != 0) --DelayTicks;
    }
};

}  // namespace varnok
