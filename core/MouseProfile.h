#pragma once
// The physical figures of a mouse for the fast-run time model: cell pitch, speeds, acceleration
// and the speed and arc radius of each turn type. Lengths in metres, speeds in m/s, times in
// seconds.

#include <array>
#include <optional>
#include <string>

namespace varnok {

// The turns of a fast run. Right and left turns of a kind share one geometry (mirrored).
enum class TurnKind {
    Small90,  // within one cell, edge to neighbouring edge
    Large90,  // from one cell before the corner cell to one cell after it
    Turn180,  // into the neighbouring column, back the way it came
    In45,     // orthogonal to diagonal
    Out45,    // diagonal to orthogonal
    In135,    // orthogonal to diagonal, sharply back
    Out135,   // diagonal to orthogonal, sharply back
    V90,      // diagonal to diagonal
};
inline constexpr int kTurnKinds = 8;

// Short ASCII name of a turn kind ("small90", "v90", ...), for reports and tests.
const char* TurnKindName(TurnKind kind);

struct MouseProfile {
    double pitch = 0.18;         // cell pitch (m)
    double maxSpeed = 2.0;       // top speed on orthogonal straights (m/s)
    double diagMaxSpeed = 2.0;   // top speed on diagonal straights (m/s)
    double accel = 8.0;          // acceleration and deceleration on straights (m/s^2)
    double turnSpeed = 0.7;      // speed of the whole search, and the one speed of OneSpeed()
    std::array<double, kTurnKinds> radius{};  // arc radius per TurnKind (m)
    std::array<double, kTurnKinds> speed{0.7, 0.7, 0.7, 0.7,
                                         0.7, 0.7, 0.7, 0.7};  // top speed per TurnKind (m/s)

    bool operator==(const MouseProfile&) const = default;

    double Radius(TurnKind kind) const { return radius[static_cast<size_t>(kind)]; }
    double Speed(TurnKind kind) const { return speed[static_cast<size_t>(kind)]; }

    // The same mouse taking every turn at turnSpeed, as the model had it before turns had speeds
    // of their own.
    MouseProfile OneSpeed() const;

    // The classic class (180 mm cells) and the half-size class (90 mm cells).
    static MouseProfile Classic();
    static MouseProfile HalfSize();
    // Classic for mazes up to 16 x 16, half-size above, as the two contest classes have it.
    static MouseProfile ForMaze(int width, int height);

    // The largest radius the turn's shape allows at this pitch: beyond it the arc would not fit
    // between the lattice points the turn joins.
    double MaxRadius(TurnKind kind) const;
};

// Whether a turn kind enters or leaves on a diagonal (and so meets diagonal straights).
bool TouchesDiagonal(TurnKind kind);
bool TouchesOrthogonal(TurnKind kind);

// What is wrong with a profile, as a sentence for the user; nullopt when it can be used.
// Besides positive figures, no turn speed may exceed the top speed of the straights it joins
// (the search's turn speed neither top speed), every radius must fit its turn, and the mouse must
// reach the search's turn speed from standstill (and stop from it) within the shortest piece of
// straight a run can have, a quarter of a cell's diagonal. A faster turn that needs more room
// than that to reach is simply not offered where the room is missing.
std::optional<std::string> ProfileProblem(const MouseProfile& profile);

// Time to run a straight of length metres entered at v0 and left at v1 (both at most its top
// speed, maxSpeed or on a diagonal diagMaxSpeed): full acceleration towards the top speed,
// cruising, full braking (a trapezoid), or a triangle when the straight is too short to reach
// it. nullopt when even full acceleration or braking cannot change v0 into v1 over that length.
std::optional<double> StraightTime(const MouseProfile& profile, double length, double v0,
                                   double v1, bool diagonal = false);

// The length of a turn's path in metres: the lattice polyline of the turn with each corner
// rounded by an arc of the kind's radius (straight pieces where the arc leaves room).
double TurnPathLength(const MouseProfile& profile, TurnKind kind);

}  // namespace varnok
