#pragma once
// The time model applied to a run as a mouse actually drove it, move by move, instead of to the
// best run the planner finds: the exact straights, turns and diagonals of a driven path on the
// half-cell lattice, timed with the same profile and the same pieces as the planner's moves.
//
// A driven path is a start point and legs, each a heading and a number of half steps (a half
// step straight: half a cell; diagonal: half a cell's diagonal). Where the heading changes
// between two legs the mouse turned in place; that corner is driven as the planner's turn of the
// same place and angle when there is one and the legs leave it room:
//   a quarter turn at a cell centre, straight in and out      small 90 (half a cell each side)
//   45 at an edge midpoint, straight to diagonal / back      45 in / 45 out
//   135 at an edge midpoint, straight to diagonal / back     135 in / 135 out
//   a quarter turn at an edge midpoint, diagonal in and out  V90
//   45, one diagonal half step, 45 the same way (a corner    small 90 (its own path, edge to
//   cut from edge to edge of a cell)                          edge, nothing of the straights)
// Any other corner (a turn back, a 45 at a centre, a turn with no straight left before or after
// it) is a stop and a spin: the mouse brakes to rest there, turns on the spot taking a small
// 90's time at the search speed per quarter turn, and starts again from rest.
//
// Each turn is driven at its own speed from the profile, lowered only where the straights
// around it are too short to reach or leave it (then as fast as the acceleration allows: two
// turns back to back share one speed). Straights accelerate and brake with the profile's
// trapezoid (StraightTime); the run starts and ends at rest.

#include <cstdint>
#include <optional>
#include <vector>

#include "MouseProfile.h"
#include "TurnShape.h"

namespace varnok {

struct DrivenLeg {
    int heading = 0;  // eighths of a full turn clockwise from North (0 N, 1 NE, ... 7 NW)
    int halfSteps = 0;
    bool operator==(const DrivenLeg&) const = default;
};

struct DrivenPath {
    HalfPoint start{1, 1};  // lattice point in half cells: cell centres odd, edge midpoints even
    std::vector<DrivenLeg> legs;

    // Appends one half step along heading, extending the last leg when it has that heading.
    void AddHalfStep(int heading);
};

// The seconds of the path from rest to rest; nullopt when ProfileProblem rejects the profile. An
// empty path takes 0 s.
std::optional<double> DrivenPathSeconds(const MouseProfile& profile, const DrivenPath& path);

// How much a search drove, to time it by the rule of FastRunModel::SearchSeconds: every half
// step at the search speed, a turn between two half steps taking a small 90's time instead of
// half a cell per quarter turn (a 45 half of that), a turn back the time of two small 90s on
// top.
struct DrivenTally {
    int64_t straightHalfSteps = 0;
    int64_t diagonalHalfSteps = 0;
    int64_t turnEighths = 0;  // turns other than turns back, in 45-degree units
    int64_t turnsBack = 0;
};

// The search's time; precondition: ProfileProblem(profile) is nullopt.
double DrivenSearchSeconds(const MouseProfile& profile, const DrivenTally& tally);

}  // namespace varnok
