/*
 * Lays each move of a plan on a clock: the segments follow one another with no gap, each taking
 * its length from the path's distances between move starts. Straights get a trapezoid or triangle
 * speed profile, and turns get one constant speed. At and SpeedSamples read only these segments,
 * so both need the constructor to have shaped every segment first.
 */
#include "FastRunMotion.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace varnok {

namespace {

// Fills the speed profile of a straight as StraightTime models it.
void ShapeStraight(MotionSegment& s, double accel, double topSpeed) {
    const double v0 = s.entrySpeed;
    const double v1 = s.exitSpeed;
    // The distance needed to reach top speed from v0 at this acceleration, (v² - v0²) / 2a;
    // rampDown is the same distance for braking to v1.
    const double rampUp = (topSpeed * topSpeed - v0 * v0) / (2 * accel);
    const double rampDown = (topSpeed * topSpeed - v1 * v1) / (2 * accel);
    double brakeSeconds = 0;
    // When both ramps fit there is a cruise at top speed; otherwise the profile is a triangle and
    // cruiseSeconds keeps its default of zero.
    if (rampUp + rampDown <= s.length) {
        s.peakSpeed = topSpeed;
        s.accelSeconds = (topSpeed - v0) / accel;
        s.cruiseSeconds = (s.length - rampUp - rampDown) / topSpeed;
        brakeSeconds = (topSpeed - v1) / accel;
    } else {
        // Meeting the two ramps at distance length gives peak² = (2aL + v0² + v1²) / 2; the max
        // keeps the peak at least the entry and exit speeds so neither ramp time is negative. With
        // a = 10, L = 0.18 and both speeds 0, the peak is about 1.34 m/s after 0.134 s.
        s.peakSpeed =
            std::sqrt(std::max({(2 * accel * s.length + v0 * v0 + v1 * v1) / 2, v0 * v0, v1 * v1}));
        s.accelSeconds = (s.peakSpeed - v0) / accel;
        brakeSeconds = (s.peakSpeed - v1) / accel;
    }
    s.endTime = s.startTime + s.accelSeconds + s.cruiseSeconds + brakeSeconds;
}

// Distance and speed tau seconds into a straight.
std::pair<double, double> AlongStraight(const MotionSegment& s, double accel, double tau) {
    if (tau <= s.accelSeconds) {
        return {s.entrySpeed * tau + accel * tau * tau / 2, s.entrySpeed + accel * tau};
    }
    const double accelLength =
        (s.peakSpeed * s.peakSpeed - s.entrySpeed * s.entrySpeed) / (2 * accel);
    if (tau <= s.accelSeconds + s.cruiseSeconds) {
        return {accelLength + s.peakSpeed * (tau - s.accelSeconds), s.peakSpeed};
    }
    const double braking = tau - s.accelSeconds - s.cruiseSeconds;
    // Braking is clamped at the exit speed and the distance at the segment length, so rounding
    // never overshoots the segment.
    const double speed = std::max(s.peakSpeed - accel * braking, s.exitSpeed);
    const double before = accelLength + s.peakSpeed * s.cruiseSeconds;
    const double distance = before + (s.peakSpeed * s.peakSpeed - speed * speed) / (2 * accel);
    return {std::min(distance, s.length), speed};
}

}  // namespace

FastRunMotion::FastRunMotion(const FastRunPlan& plan, const MouseProfile& profile)
    : path_(plan, profile), accel_(profile.accel) {
    double clock = 0;
    for (size_t m = 0; m < plan.moves.size(); ++m) {
        const FastRunMove& move = plan.moves[m];
        MotionSegment s;
        s.kind = move.kind;
        s.turn = move.turn;
        s.right = move.right;
        s.startTime = clock;
        s.startDistance = path_.MoveStart(m);
        s.length = path_.MoveStart(m + 1) - s.startDistance;
        s.entrySpeed = move.entrySpeed;
        s.exitSpeed = move.exitSpeed;
        if (move.kind == FastRunMoveKind::Turn) {
            s.peakSpeed = move.entrySpeed;
            // A turn runs its whole length at its entry speed; its exit speed does not change its
            // time.
            s.endTime = clock + s.length / move.entrySpeed;
        } else {
            // An odd heading is diagonal, which has its own top speed.
            const bool diagonal = move.headingFrom % 2 != 0;
            ShapeStraight(s, profile.accel, diagonal ? profile.diagMaxSpeed : profile.maxSpeed);
        }
        clock = s.endTime;
        segments_.push_back(s);
    }
}

size_t FastRunMotion::SegmentAt(double seconds) const {
    if (segments_.empty()) return 0;
    const auto after =
        std::upper_bound(segments_.begin(), segments_.end(), seconds,
                         [](double t, const MotionSegment& s) { return t < s.startTime; });
    // upper_bound finds the first segment starting after the time, so at a shared boundary the
    // later segment wins; a time before the first start still gives segment 0.
    return after == segments_.begin() ? 0 : size_t(after - segments_.begin() - 1);
}

MotionState FastRunMotion::At(double seconds) const {
    MotionState state;
    if (segments_.empty()) {
        state.pose = path_.At(0);
        return state;
    }
    const double t = std::clamp(seconds, 0.0, Duration());
    state.segment = SegmentAt(t);
    const MotionSegment& s = segments_[state.segment];
    // tau is capped at the segment's duration, and the distance below is capped at its length,
    // keeping the pose on this segment.
    const double tau = std::min(t - s.startTime, s.endTime - s.startTime);
    double along = 0;
    if (s.kind == FastRunMoveKind::Turn) {
        along = s.peakSpeed * tau;
        state.speed = s.peakSpeed;
    } else {
        std::tie(along, state.speed) = AlongStraight(s, accel_, tau);
    }
    state.distance = s.startDistance + std::min(along, s.length);
    state.pose = path_.At(state.distance);
    return state;
}

std::vector<SpeedSample> FastRunMotion::SpeedSamples() const {
    std::vector<SpeedSample> samples;
    for (size_t i = 0; i < segments_.size(); ++i) {
        const MotionSegment& s = segments_[i];
        const auto add = [&](double time, double speed) {
            samples.push_back({time, speed, i, s.kind, s.turn});
        };
        add(s.startTime, s.entrySpeed);
        if (s.kind == FastRunMoveKind::Turn) {
            add(s.endTime, s.exitSpeed);
            continue;
        }
        // Phases of zero duration add no corner, so a triangle gives three corners, a trapezoid
        // four and a turn two.
        if (s.accelSeconds > 0) add(s.startTime + s.accelSeconds, s.peakSpeed);
        if (s.cruiseSeconds > 0) {
            add(s.startTime + s.accelSeconds + s.cruiseSeconds, s.peakSpeed);
        }
        add(s.endTime, s.exitSpeed);
    }
    return samples;
}

}  // namespace varnok
