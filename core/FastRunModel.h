#pragma once
// The fast-run time model: how long the final run of a mouse with a given profile takes over
// what it learnt in its search. Two plans: orthogonal moves only, and orthogonal plus diagonal.
// Both are exact minimum-time routes of the move graph (FastRunGraph), found by an A* search
// with real-valued times. docs/fast-run-model.md describes the model.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

#include "FastRunGraph.h"
#include "FastRunPlan.h"
#include "FastRunSearch.h"
#include "MouseProfile.h"

namespace varnok {

class FastRunModel {
public:
    // Precondition: ProfileProblem(profile) is nullopt.
    explicit FastRunModel(const MouseProfile& profile);

    const MouseProfile& Profile() const { return profile_; }
    const FastRunTimes& Times() const { return *times_; }

    // The minimum-time run from standstill in the start cell (heading North) to standstill in a
    // goal cell; nullopt when no route of verified passages reaches a goal. A start cell that is
    // a goal gives an empty plan of 0 s.
    std::optional<FastRunPlan> Plan(const FastRunKnowledge& knowledge, bool diagonals);

    // The time of the run only, as Plan gives it.
    std::optional<double> Seconds(const FastRunKnowledge& knowledge, bool diagonals);

    // A search's own time at search speed: every driven cell at the turn speed, a cell where the
    // mouse turns left or right taking a small 90 turn's time instead, a turn back the time of
    // two small 90 turns on top.
    double SearchSeconds(int cellsDriven, int quarterTurns, int turnsBack) const;

private:
    MouseProfile profile_;
    std::unique_ptr<FastRunTimes> times_;
    // The search and its workspace, kept from one plan to the next.
    std::unique_ptr<FastRunSearch> search_;
};

}  // namespace varnok
