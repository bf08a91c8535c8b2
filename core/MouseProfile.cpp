/*
 * Builds the mouse profiles and checks a profile for consistency. It also works out the times and
 * lengths of straights and turns. The two preset classes are picked by maze size. Turn geometry
 * comes from a TurnShape polyline of half-cell points. MaxRadius and TurnPathLength walk its
 * segments and corners through CornerAngle, and ProfileProblem uses MaxRadius to bound each turn's
 * radius. StraightTime models a straight as accelerate, cruise and brake, or as accelerate and
 * brake when there is no room to cruise.
 */
#include "MouseProfile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "TurnShape.h"

namespace varnok {

namespace {

// Radii as fractions of the pitch, by TurnKind: each a comfortable part of its largest radius.
constexpr std::array<double, kTurnKinds> kRadiusPerPitch = {0.5, 1.0,  0.5,  1.0,
                                                            1.0, 0.25, 0.25, 0.5};

// Turns other than the small 90 run faster by a class's factor, as contest mice are tuned (see
// docs/fast-run-model.md for the figures).
MouseProfile Scaled(double pitch, double maxSpeed, double accel, double turnSpeed,
                    double fastTurnFactor) {
    MouseProfile p;
    p.pitch = pitch;
    p.maxSpeed = maxSpeed;
    p.diagMaxSpeed = maxSpeed;
    p.accel = accel;
    p.turnSpeed = turnSpeed;
    // Speeds to the centimetre per second, as a user would type them.
    for (size_t k = 0; k < p.radius.size(); ++k) {
        p.radius[k] = kRadiusPerPitch[k] * pitch;
        // Rounding to hundredths clears floating-point residue: 0.7 * 1.5 gives 1.05 and 0.5 * 1.8
        // gives 0.9, not a value a hair away.
        p.speed[k] = k == size_t(TurnKind::Small90)
                         ? turnSpeed
                         : std::round(turnSpeed * fastTurnFactor * 100) / 100;
    }
    return p;
}

struct Vec {
    double x;
    double y;
};

Vec Between(HalfPoint a, HalfPoint b) {
    return {double(b.x - a.x), double(b.y - a.y)};
}
double Norm(Vec v) {
    return std::hypot(v.x, v.y);
}

// The heading change at corner i of a shape, in radians (0..pi).
double CornerAngle(const TurnShape& shape, int i) {
    const Vec in = Between(shape.points[size_t(i - 1)], shape.points[size_t(i)]);
    const Vec out = Between(shape.points[size_t(i)], shape.points[size_t(i + 1)]);
    // Clamping keeps acos defined when rounding pushes the cosine of a straight or reversing
    // corner just past plus or minus one.
    const double cosine = (in.x * out.x + in.y * out.y) / (Norm(in) * Norm(out));
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

}  // namespace

// Every kind except the small 90, the large 90 and the 180 meets a diagonal run at one end or
// both.
bool TouchesDiagonal(TurnKind kind) {
    return kind != TurnKind::Small90 && kind != TurnKind::Large90 && kind != TurnKind::Turn180;
}
// The V90 is the only kind with no orthogonal end.
bool TouchesOrthogonal(TurnKind kind) {
    return kind != TurnKind::V90;
}

// Radii and top speeds are kept; every turn's speed drops to turnSpeed.
MouseProfile MouseProfile::OneSpeed() const {
    MouseProfile p = *this;
    p.speed.fill(turnSpeed);
    return p;
}

const char* TurnKindName(TurnKind kind) {
    switch (kind) {
        case TurnKind::Small90:
            return "small90";
        case TurnKind::Large90:
            return "large90";
        case TurnKind::Turn180:
            return "turn180";
        case TurnKind::In45:
            return "in45";
        case TurnKind::Out45:
            return "out45";
        case TurnKind::In135:
            return "in135";
        case TurnKind::Out135:
            return "out135";
        case TurnKind::V90:
            return "v90";
    }
    return "?";
}

MouseProfile MouseProfile::Classic() {
    return Scaled(0.18, 2.0, 8.0, 0.7, 1.5);
}
MouseProfile MouseProfile::HalfSize() {
    return Scaled(0.09, 1.5, 6.0, 0.5, 1.8);
}

MouseProfile MouseProfile::ForMaze(int width, int height) {
    // Both sides must be 16 or less for the classic profile: a 16 x 32 maze gets the half-size
    // one.
    return width <= 16 && height <= 16 ? Classic() : HalfSize();
}

// A fillet of radius r at a corner of angle θ takes r·tan(θ/2) from each adjoining segment. Each
// segment therefore caps r at its length over the tangents of its two ends. For example, a segment
// of length L between two 90° corners allows r ≤ L / 2. The result is infinite when no segment has
// a corner.
double MouseProfile::MaxRadius(TurnKind kind) const {
    const TurnShape& shape = ShapeOf(kind);
    const double halfCell = pitch / 2;
    double best = std::numeric_limits<double>::infinity();
    for (int s = 0; s + 1 < shape.pointCount; ++s) {
        // Tangent length per metre of radius used up by the corners at both ends of segment s.
        double tangents = 0;
        // The first segment has no corner at its start and the last none at its end.
        if (s > 0) tangents += std::tan(CornerAngle(shape, s) / 2);
        if (s + 2 < shape.pointCount) tangents += std::tan(CornerAngle(shape, s + 1) / 2);
        const double length =
            Norm(Between(shape.points[size_t(s)], shape.points[size_t(s + 1)])) * halfCell;
        if (tangents > 0) best = std::min(best, length / tangents);
    }
    return best;
}

std::optional<std::string> ProfileProblem(const MouseProfile& p) {
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    if (!positive(p.pitch)) return "the cell pitch must be a positive length";
    if (!positive(p.maxSpeed)) return "the top speed must be positive";
    if (!positive(p.diagMaxSpeed)) return "the diagonal top speed must be positive";
    if (!positive(p.accel)) return "the acceleration must be positive";
    if (!positive(p.turnSpeed)) return "the turn speed must be positive";
    // Any turn speed must be reachable on both orthogonal and diagonal straights.
    if (p.turnSpeed > p.maxSpeed) return "the turn speed must not exceed the top speed";
    if (p.turnSpeed > p.diagMaxSpeed) {
        return "the turn speed must not exceed the diagonal top speed";
    }
    for (int k = 0; k < kTurnKinds; ++k) {
        const auto kind = static_cast<TurnKind>(k);
        const std::string name = TurnKindName(kind);
        if (!positive(p.Speed(kind))) return "the speed of the " + name + " turn must be positive";
        if (TouchesOrthogonal(kind) && p.Speed(kind) > p.maxSpeed) {
            return "the speed of the " + name + " turn must not exceed the top speed";
        }
        if (TouchesDiagonal(kind) && p.Speed(kind) > p.diagMaxSpeed) {
            return "the speed of the " + name + " turn must not exceed the diagonal top speed";
        }
        if (!positive(p.Radius(kind)))
            return "the radius of the " + name + " turn must be positive";
        const double limit = p.MaxRadius(kind);
        // The slack lets a radius equal to the limit up to rounding pass. The message gives the
        // limit in millimetres, so lengths are taken as metres.
        if (p.Radius(kind) > limit * (1 + 1e-9)) {
            return "the radius of the " + name + " turn is too large for the pitch: at most " +
                   std::to_string(std::lround(limit * 1000)) + " mm";
        }
    }
    // A quarter of a cell's diagonal is pitch·√2/4. Reaching speed v from rest over distance d
    // needs v² ≤ 2·a·d.
    const double shortest = p.pitch * std::numbers::sqrt2 / 4;
    if (p.turnSpeed * p.turnSpeed > 2 * p.accel * shortest) {
        return "the acceleration is too low to reach the turn speed within a quarter of a "
               "cell's diagonal";
    }
    return std::nullopt;
}

std::optional<double> StraightTime(const MouseProfile& p, double length, double v0, double v1,
                                   bool diagonal) {
    const double a = p.accel;
    const double vmax = diagonal ? p.diagMaxSpeed : p.maxSpeed;
    // Tolerance for the start and stop pieces that the profile check sizes exactly.
    if (std::abs(v1 * v1 - v0 * v0) > 2 * a * length * (1 + 1e-9)) return std::nullopt;
    const double rampUp = (vmax * vmax - v0 * v0) / (2 * a);
    const double rampDown = (vmax * vmax - v1 * v1) / (2 * a);
    // When both ramps fit, the time is accelerate, cruise at vmax, then brake. With a = 8, vmax =
    // 2, v0 = v1 = 0 and length 1, each ramp is 0.25 long, giving 0.25 + 0.25 + 0.5 / 2 = 0.75 s.
    if (rampUp + rampDown <= length) {
        return (vmax - v0) / a + (vmax - v1) / a + (length - rampUp - rampDown) / vmax;
    }
    // Triangle: the peak where the acceleration and the braking meet.
    const double peak =
        std::sqrt(std::max({(2 * a * length + v0 * v0 + v1 * v1) / 2, v0 * v0, v1 * v1}));
    return (peak - v0) / a + (peak - v1) / a;
}

// The polyline length is reduced at each corner: the two tangent pieces 2r·tan(θ/2) are replaced
// by the arc r·θ. A 90° corner therefore shortens the path by about 0.429r.
double TurnPathLength(const MouseProfile& p, TurnKind kind) {
    const TurnShape& shape = ShapeOf(kind);
    const double halfCell = p.pitch / 2;
    const double r = p.Radius(kind);
    double length = 0;
    for (int s = 0; s + 1 < shape.pointCount; ++s) {
        length += Norm(Between(shape.points[size_t(s)], shape.points[size_t(s + 1)])) * halfCell;
    }
    for (int i = 1; i + 1 < shape.pointCount; ++i) {
        const double angle = CornerAngle(shape, i);
        length += r * angle - 2 * r * std::tan(angle / 2);
    }
    return length;
}

}  // namespace varnok
