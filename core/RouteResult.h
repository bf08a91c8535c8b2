#pragma once
// What the planner hands back: finished, no route, or a leg (an index into the route buffer).
// The empty leg (index 0, whose byte is the terminator) stays distinct from finished.

namespace varnok {

class RouteResult {
public:
    static constexpr RouteResult Finished() { return RouteResult(Kind::Finished, 0); }
    static constexpr RouteResult NoRoute() { return RouteResult(Kind::NoRoute, 0); }
    static constexpr RouteResult Leg(int index) { return RouteResult(Kind::Leg, index); }

    constexpr bool IsFinished() const { return kind_ == Kind::Finished; }
    constexpr bool IsNoRoute() const { return kind_ == Kind::NoRoute; }
    constexpr bool IsLeg() const { return kind_ == Kind::Leg; }
    // Index of the leg's first code in travel order; codes run downwards to the first 0 byte.
    constexpr int LegIndex() const { return index_; }

    // The classic integer form: 0 finished, -2 no route, otherwise the leg's index.
    // (The empty leg would read 0 here too; use the predicates to tell them apart.)
    constexpr int Code() const { return kind_ == Kind::NoRoute ? -2 : index_; }

    constexpr bool operator==(const RouteResult&) const = default;

private:
    enum class Kind { Finished, NoRoute, Leg };
    constexpr RouteResult(Kind kind, int index) : kind_(kind), index_(index) {}
    Kind kind_;
    int index_;
};

}  // namespace varnok
