#pragma once
// A time-optimal fast run as the planner hands it back: its moves, their times and the lattice
// points it crosses. Points are in half-cell units (see TurnShape.h); headings are eighths of a
// full turn clockwise from North (0 N, 1 NE, 2 E, ... 7 NW).

#include <vector>

#include "MouseProfile.h"
#include "TurnShape.h"

namespace varnok {

enum class FastRunMoveKind {
    Straight,  // accelerates from the entry speed and brakes to the exit speed
    Turn,      // at one speed from entry to exit, at most the turn kind's own
    Stop,      // the last straight: brakes to a standstill inside a goal cell
};

struct FastRunMove {
    FastRunMoveKind kind = FastRunMoveKind::Straight;
    TurnKind turn = TurnKind::Small90;  // turns only
    bool right = false;                 // turns only
    int steps = 0;          // straights and stops: lattice steps (cells or half-diagonals)
    bool fromRest = false;  // the first move, from standstill in the start cell
    HalfPoint from;         // lattice point where the move begins (the start: the first edge)
    HalfPoint to;           // where it ends (a stop: the last edge before the goal cell's middle)
    int headingFrom = 0;
    int headingTo = 0;
    double entrySpeed = 0;  // m/s; 0 at the start
    double exitSpeed = 0;   // m/s; 0 at the stop
    double seconds = 0;
};

struct FastRunPlan {
    double seconds = 0;
    std::vector<FastRunMove> moves;
    // Every edge midpoint the route crosses, in order, the first edge of the start cell included.
    std::vector<HalfPoint> crossed;
    // The route as a polyline for drawing, in half-cell units: the start cell's centre, each
    // straight's end, each turn's corners and exit, the stopping point.
    struct Point {
        double x;
        double y;
    };
    std::vector<Point> path;

    // How many moves of each kind the plan has (turns counted by kind).
    int CountTurns(TurnKind kind) const {
        int n = 0;
        for (const FastRunMove& m : moves) n += m.kind == FastRunMoveKind::Turn && m.turn == kind;
        return n;
    }
};

}  // namespace varnok
