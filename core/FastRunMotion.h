#pragma once
// A fast-run plan in time: where the mouse is, which way it heads and how fast it goes at any
// moment of the run. Straights accelerate at the profile's rate from their entry speed towards
// their top speed, cruise, and brake in time for their exit speed (a trapezoid, or a triangle
// when short); turns run at their one speed. The times are the planner's own.

#include <cstddef>
#include <vector>

#include "FastRunPath.h"
#include "FastRunPlan.h"
#include "MouseProfile.h"

namespace varnok {

// One move of the plan on the clock.
struct MotionSegment {
    FastRunMoveKind kind = FastRunMoveKind::Straight;
    TurnKind turn = TurnKind::Small90;  // turns only
    bool right = false;                 // turns only
    double startTime = 0;               // seconds from the start of the run
    double endTime = 0;
    double startDistance = 0;  // metres along the path
    double length = 0;
    double entrySpeed = 0;  // m/s
    double peakSpeed = 0;   // the top of the trapezoid or triangle; a turn's speed
    double exitSpeed = 0;
    double accelSeconds = 0;   // straights: time spent accelerating, then cruising;
    double cruiseSeconds = 0;  // the rest of the segment brakes
};

// Where the mouse is at one moment.
struct MotionState {
    PathPose pose;
    double speed = 0;     // m/s
    double distance = 0;  // metres along the path
    size_t segment = 0;   // index into Segments(); 0 for a run without moves
};

// A corner of the speed-against-time graph. Speed is piecewise linear in time, so the corners
// of every segment (its start, the end of its acceleration and of its cruise, its end) are the
// whole graph; neighbouring segments meet at a corner each of them lists.
struct SpeedSample {
    double time = 0;
    double speed = 0;
    size_t segment = 0;
    FastRunMoveKind kind = FastRunMoveKind::Straight;
    TurnKind turn = TurnKind::Small90;
};

class FastRunMotion {
public:
    // Precondition: ProfileProblem(profile) is nullopt and the plan was made for this profile.
    FastRunMotion(const FastRunPlan& plan, const MouseProfile& profile);

    const FastRunPath& Path() const { return path_; }
    const std::vector<MotionSegment>& Segments() const { return segments_; }
    double Duration() const { return segments_.empty() ? 0.0 : segments_.back().endTime; }

    // The state at time seconds, clamped to the run.
    MotionState At(double seconds) const;
    // The segment running at time seconds (the later one where two meet).
    size_t SegmentAt(double seconds) const;

    std::vector<SpeedSample> SpeedSamples() const;

private:
    FastRunPath path_;
    std::vector<MotionSegment> segments_;
    double accel_;
};

}  // namespace varnok
