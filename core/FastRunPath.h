#pragma once
// The path a mouse drives along a fast-run plan: straights and diagonals as lines, each turn as
// its lattice polyline with every corner rounded by an arc of the turn's radius in the profile,
// and the straight pieces before and after the arc that the radius leaves (the entry and exit
// offsets of the turn). Positions are in metres from the maze's South-West corner post, x East
// and y North; headings are radians counter-clockwise from East.

#include <cstddef>
#include <vector>

#include "FastRunPlan.h"
#include "MouseProfile.h"

namespace varnok {

struct PathPose {
    double x = 0;
    double y = 0;
    double heading = 0;
};

// A line or an arc of the path.
struct PathPiece {
    bool arc = false;
    PathPose start;     // where it begins and the direction of travel there
    double length = 0;  // metres along the piece
    // Arcs only: the centre, the radius, and the heading change (positive to the left).
    double centreX = 0;
    double centreY = 0;
    double radius = 0;
    double sweep = 0;

    // The pose s metres into the piece (0 <= s <= length).
    PathPose At(double s) const;
    PathPose End() const { return At(length); }
};

// The direction of a plan heading (eighths of a full turn clockwise from North), in radians
// counter-clockwise from East.
double HeadingAngle(int eighths);

// The pieces of one turn entered at point `from` (half cells) with plan heading `heading`.
std::vector<PathPiece> TurnPieces(const MouseProfile& profile, TurnKind kind, bool right,
                                  HalfPoint from, int heading);

class FastRunPath {
public:
    FastRunPath(const FastRunPlan& plan, const MouseProfile& profile);

    const std::vector<PathPiece>& Pieces() const { return pieces_; }
    // Pieces [FirstPiece(m), FirstPiece(m + 1)) belong to move m of the plan.
    size_t FirstPiece(size_t move) const { return firstPiece_[move]; }
    // Metres along the whole path to the start of move m (MoveStart(moves) is the whole length).
    double MoveStart(size_t move) const { return moveStart_[move]; }
    double Length() const { return moveStart_.back(); }

    // The pose at distance metres along the path, clamped to its ends.
    PathPose At(double distance) const;

private:
    std::vector<PathPiece> pieces_;
    std::vector<size_t> firstPiece_;  // one per move, and the piece count after the last
    std::vector<double> moveStart_;   // likewise
    std::vector<double> pieceStart_;  // distance to the start of each piece
};

}  // namespace varnok
