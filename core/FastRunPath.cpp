#include "FastRunPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "TurnShape.h"

namespace varnok {

namespace {

constexpr double kPi = std::numbers::pi;

struct Point {
    double x;
    double y;
};

Point Metres(const MouseProfile& profile, double halfX, double halfY) {
    const double half = profile.pitch / 2;
    return {halfX * half, halfY * half};
}

// Shape point s of a turn made from p with heading h, to the right or mirrored to the left, as
// the planner places it: mirrored across the entry heading, then turned by quarter turns.
HalfPoint Place(HalfPoint p, int heading, bool right, HalfPoint s) {
    HalfPoint v = s;
    if (!right) v = heading % 2 == 0 ? HalfPoint{-s.x, s.y} : HalfPoint{s.y, s.x};
    for (int q = heading / 2; q > 0; --q) v = {v.y, -v.x};
    return {p.x + v.x, p.y + v.y};
}

PathPiece Line(Point from, Point to) {
    PathPiece piece;
    piece.start = {from.x, from.y, std::atan2(to.y - from.y, to.x - from.x)};
    piece.length = std::hypot(to.x - from.x, to.y - from.y);
    return piece;
}

// Shorter than this a piece is rounding noise of a leg the arcs used up.
constexpr double kNoLength = 1e-12;

// The polyline through points with each inner corner rounded by an arc of the radius, the
// straight remainders of the legs kept as lines.
std::vector<PathPiece> RoundedPolyline(const std::vector<Point>& points, double radius) {
    std::vector<PathPiece> pieces;
    Point at = points.front();
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Point corner = points[i];
        const double inX = corner.x - points[i - 1].x;
        const double inY = corner.y - points[i - 1].y;
        const double outX = points[i + 1].x - corner.x;
        const double outY = points[i + 1].y - corner.y;
        const double inHeading = std::atan2(inY, inX);
        double sweep = std::atan2(outY, outX) - inHeading;
        if (sweep > kPi) sweep -= 2 * kPi;
        if (sweep < -kPi) sweep += 2 * kPi;
        const double tangent = radius * std::tan(std::abs(sweep) / 2);
        const double inNorm = std::hypot(inX, inY);
        const double outNorm = std::hypot(outX, outY);
        const Point arcStart{corner.x - inX / inNorm * tangent, corner.y - inY / inNorm * tangent};
        if (std::hypot(arcStart.x - at.x, arcStart.y - at.y) > kNoLength) {
            pieces.push_back(Line(at, arcStart));
        }
        PathPiece arc;
        arc.arc = true;
        arc.start = {arcStart.x, arcStart.y, inHeading};
        arc.radius = radius;
        arc.sweep = sweep;
        arc.length = radius * std::abs(sweep);
        // The centre lies on the side the mouse turns to.
        const double side = sweep > 0 ? 1.0 : -1.0;
        arc.centreX = arcStart.x - side * std::sin(inHeading) * radius;
        arc.centreY = arcStart.y + side * std::cos(inHeading) * radius;
        pieces.push_back(arc);
        at = {corner.x + outX / outNorm * tangent, corner.y + outY / outNorm * tangent};
    }
    const Point end = points.back();
    if (std::hypot(end.x - at.x, end.y - at.y) > kNoLength) pieces.push_back(Line(at, end));
    return pieces;
}

}  // namespace

PathPose PathPiece::At(double s) const {
    if (!arc) {
        return {start.x + s * std::cos(start.heading), start.y + s * std::sin(start.heading),
                start.heading};
    }
    const double turned = (sweep > 0 ? s : -s) / radius;
    const double from = std::atan2(start.y - centreY, start.x - centreX);
    return {centreX + radius * std::cos(from + turned), centreY + radius * std::sin(from + turned),
            start.heading + turned};
}

double HeadingAngle(int eighths) {
    return kPi / 2 - eighths * kPi / 4;
}

std::vector<PathPiece> TurnPieces(const MouseProfile& profile, TurnKind kind, bool right,
                                  HalfPoint from, int heading) {
    const TurnShape& shape = ShapeOf(kind);
    std::vector<Point> points;
    for (int i = 0; i < shape.pointCount; ++i) {
        const HalfPoint p = Place(from, heading, right, shape.points[size_t(i)]);
        points.push_back(Metres(profile, p.x, p.y));
    }
    return RoundedPolyline(points, profile.Radius(kind));
}

FastRunPath::FastRunPath(const FastRunPlan& plan, const MouseProfile& profile) {
    static constexpr int kDx[] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int kDy[] = {1, 1, 0, -1, -1, -1, 0, 1};
    for (const FastRunMove& move : plan.moves) {
        firstPiece_.push_back(pieces_.size());
        if (move.kind == FastRunMoveKind::Turn) {
            const std::vector<PathPiece> turn =
                TurnPieces(profile, move.turn, move.right, move.from, move.headingFrom);
            pieces_.insert(pieces_.end(), turn.begin(), turn.end());
            continue;
        }
        // The first move leaves from the start cell's centre; a stop ends half a cell (or half
        // a half-diagonal) past its last edge.
        const Point from =
            move.fromRest ? Metres(profile, 1, 1) : Metres(profile, move.from.x, move.from.y);
        const double past =
            move.kind == FastRunMoveKind::Stop ? (move.headingTo % 2 == 0 ? 1.0 : 0.5) : 0.0;
        const Point to = Metres(profile, move.to.x + past * kDx[move.headingTo],
                                move.to.y + past * kDy[move.headingTo]);
        PathPiece line = Line(from, to);
        line.start.heading = HeadingAngle(move.headingFrom);
        pieces_.push_back(line);
    }
    firstPiece_.push_back(pieces_.size());
    double distance = 0;
    for (const PathPiece& piece : pieces_) {
        pieceStart_.push_back(distance);
        distance += piece.length;
    }
    pieceStart_.push_back(distance);
    for (const size_t first : firstPiece_) moveStart_.push_back(pieceStart_[first]);
    if (pieces_.empty()) {
        // The run that never leaves: the mouse stands in the start cell facing North.
        PathPiece stand;
        const Point centre = Metres(profile, 1, 1);
        stand.start = {centre.x, centre.y, HeadingAngle(0)};
        pieces_.push_back(stand);
        pieceStart_ = {0, 0};
    }
}

PathPose FastRunPath::At(double distance) const {
    const double d = std::clamp(distance, 0.0, pieceStart_.back());
    // The last piece starting at or before d.
    const auto after = std::upper_bound(pieceStart_.begin(), pieceStart_.end() - 1, d);
    const size_t index = std::min(size_t(std::max<ptrdiff_t>(after - pieceStart_.begin() - 1, 0)),
                                  pieces_.size() - 1);
    return pieces_[index].At(d - pieceStart_[index]);
}

}  // namespace varnok
