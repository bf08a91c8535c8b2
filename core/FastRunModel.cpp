/*
 * Each call builds a fresh move graph from the knowledge and the times table and runs the kept
 * search over it; Seconds stops there, while Plan walks the search's parent links from the goal
 * back to the start and turns each reached state into one move with its points, headings, speeds
 * and time. The search holds the results of its last run, so parents, tags and times are read
 * right after Run and before any other call.
 */
#include "FastRunModel.h"

#include <algorithm>
#include <functional>

namespace varnok {

// Members start in declaration order, so profile_ and *times_ exist before the search is built,
// and the search gets the member copy of the profile rather than the caller's.
FastRunModel::FastRunModel(const MouseProfile& profile)
    : profile_(profile),
      times_(std::make_unique<FastRunTimes>(profile)),
      search_(std::make_unique<FastRunSearch>(profile_, *times_)) {}

std::optional<double> FastRunModel::Seconds(const FastRunKnowledge& knowledge, bool diagonals) {
    const FastRunGraph graph(knowledge, *times_, diagonals);
    if (graph.StartIsGoal()) return 0.0;
    return search_->Run(graph);
}

std::optional<FastRunPlan> FastRunModel::Plan(const FastRunKnowledge& knowledge, bool diagonals) {
    const FastRunGraph graph(knowledge, *times_, diagonals);
    FastRunPlan plan;
    // The path opens at the start cell's centre in half-cell units, so a start that is a goal
    // still gets one point and zero seconds.
    plan.path.push_back({1, 1});
    if (graph.StartIsGoal()) return plan;
    const std::optional<double> total = search_->Run(graph);
    if (!total) return std::nullopt;
    plan.seconds = *total;

    const int start = graph.Start();
    std::vector<int> chain;  // goal back to start
    // Every parent link leads one state nearer the start, so the chain ends there; it is only
    // walked after Run found a time.
    for (int s = graph.Goal(); s != start; s = search_->ParentOf(s)) chain.push_back(s);
    std::reverse(chain.begin(), chain.end());
    int from = start;
    for (const int to : chain) {
        const FastRunGraph::Tag tag = search_->TagOf(to);
        FastRunMove move;
        move.kind = static_cast<FastRunMoveKind>(tag.kind);
        move.turn = static_cast<TurnKind>(tag.turn);
        move.right = tag.right;
        move.steps = tag.steps;
        move.fromRest = from == start;
        // The first move leaves the start cell's North edge at heading 0, matching the standstill
        // start the header describes.
        move.from = from == start ? HalfPoint{1, 2} : graph.PointOf(from);
        move.headingFrom = from == start ? 0 : graph.HeadingOf(from);
        move.to = graph.EndPoint(from, tag, &move.headingTo);
        move.entrySpeed = graph.SpeedOf(from);
        move.exitSpeed = graph.SpeedOf(to);
        // The search keeps cumulative times, so a move's own time is the difference between its
        // two ends.
        move.seconds = search_->TimeOf(to) - search_->TimeOf(from);
        graph.AppendCrossed(from, tag, plan.crossed);
        if (move.kind == FastRunMoveKind::Turn) {
            for (const HalfPoint p : graph.TurnPoints(from, tag)) {
                plan.path.push_back({double(p.x), double(p.y)});
            }
        } else if (move.kind == FastRunMoveKind::Straight) {
            plan.path.push_back({double(move.to.x), double(move.to.y)});
        } else {
            // Stops half a cell, or half a half-diagonal, past the last edge.
            const double dx = move.headingTo % 2 == 0 ? 1.0 : 0.5;
            static constexpr int kDx[] = {0, 1, 1, 1, 0, -1, -1, -1};
            static constexpr int kDy[] = {1, 1, 0, -1, -1, -1, 0, 1};
            plan.path.push_back(
                {move.to.x + dx * kDx[move.headingTo], move.to.y + dx * kDy[move.headingTo]});
        }
        plan.moves.push_back(move);
        from = to;
    }
    return plan;
}

double FastRunModel::SearchSeconds(int cellsDriven, int quarterTurns, int turnsBack) const {
    const double small90 = TurnPathLength(profile_, TurnKind::Small90);
    // With pitch 0.18 and small90 0.15, 10 cells, 2 quarter turns and 1 turn back give 1.8 - 0.06
    // + 0.30 = 2.04 metres.
    const double length = cellsDriven * profile_.pitch + quarterTurns * (small90 - profile_.pitch) +
                          turnsBack * 2 * small90;
    return length / profile_.turnSpeed;
}

}  // namespace varnok
