#pragma once
// The physical figures of a mouse for the fast-run time model: cell pitch, speeds, acceleration
// and the arc radius of each turn type. Lengths in metres, speeds in m/s, times in seconds.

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
    double pitch = 0.18;                      // cell pitch (m)
    double maxSpeed = 2.0;                    // top speed on straights (m/s)
    double accel = 8.0;                       // acceleration and deceleration on straights (m/s^2)
    double turnSpeed = 0.7;                   // speed of every turn, and of the whole search (m/s)
    std::array<double, kTurnKinds> radius{};  // arc radius per TurnKind (m)

    bool operator==(const MouseProfile&) const = default;

    double Radius(TurnKind kind) const { return radius[static_cast<size_t>(kind)]; }

    // The classic class (180 mm cells) and the half-size class (90 mm cells).
    static MouseProfile Classic();
    static MouseProfile HalfSize();
    // Classic for mazes up to 16 x 16, half-size above, as the two contest classes have it.
    static MouseProfile ForMaze(int width, int height);

    // The largest radius the turn's shape allows at this pitch: beyond it the arc would not fit
    // between the lattice points the turn joins.
    double MaxRadius(TurnKind kind) const;
};

// What is wrong with a profile, as a sentence for the user; nullopt when it can be used.
// Besides positive figures, the turn speed must not exceed the top speed, every radius must fit
// its turn, and the mouse must reach the turn speed from standstill (and stop from it) within the
// shortest piece of straight a run can have, a quarter of a cell's diagonal.
std::optional<std::string> ProfileProblem(const MouseProfile& profile);

// Time to run a straight of length metres entered at v0 and left at v1 (both at most maxSpeed):
// full acceleration towards maxSpeed, cruising, full braking (a trapezoid), or a triangle when
// the straight is too short to reach maxSpeed. nullopt when even full acceleration or braking
// cannot change v0 into v1 over that length.
std::optional<double> StraightTime(const MouseProfile& profile, double length, double v0,
                                   double v1);

// The length of a turn's path in metres: the lattice polyline of the turn with each corner
// rounded by an arc of the kind's radius (straight pieces where the arc leaves room).
double TurnPathLength(const MouseProfile& profile, TurnKind kind);

}  // namespace varnok
