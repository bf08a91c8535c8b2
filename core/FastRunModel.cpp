#include "FastRunModel.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace varnok {

namespace {
constexpr double kUnreached = std::numeric_limits<double>::infinity();
}

FastRunModel::FastRunModel(const MouseProfile& profile)
    : profile_(profile),
      times_(std::make_unique<FastRunTimes>(profile)),
      time_(FastRunGraph::kStateCount + 2, kUnreached),
      parent_(FastRunGraph::kStateCount + 2, -1),
      tag_(FastRunGraph::kStateCount + 2) {
    heap_.reserve(4096);
}

std::optional<double> FastRunModel::Search(const FastRunGraph& graph) {
    std::fill(time_.begin(), time_.end(), kUnreached);
    heap_.clear();
    const auto later = std::greater<Entry>();
    time_[FastRunGraph::kStart] = 0;
    heap_.emplace_back(0.0, FastRunGraph::kStart);
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        // Plain names, not a structured binding: the lambda below captures them, which clang
        // before 16 (the fuzz build) refuses for bindings.
        const double t = heap_.back().first;
        const int state = heap_.back().second;
        heap_.pop_back();
        if (t > time_[size_t(state)]) continue;  // a stale entry
        if (state == FastRunGraph::kGoal) return t;
        graph.ForEachMove(state, [&](int next, double seconds, FastRunGraph::Tag tag) {
            const double reached = t + seconds;
            if (reached >= time_[size_t(next)]) return;
            time_[size_t(next)] = reached;
            parent_[size_t(next)] = state;
            tag_[size_t(next)] = tag;
            heap_.emplace_back(reached, next);
            std::push_heap(heap_.begin(), heap_.end(), later);
        });
    }
    return std::nullopt;
}

std::optional<double> FastRunModel::Seconds(const FastRunKnowledge& knowledge, bool diagonals) {
    const FastRunGraph graph(knowledge, *times_, diagonals);
    if (graph.StartIsGoal()) return 0.0;
    return Search(graph);
}

std::optional<FastRunPlan> FastRunModel::Plan(const FastRunKnowledge& knowledge, bool diagonals) {
    const FastRunGraph graph(knowledge, *times_, diagonals);
    FastRunPlan plan;
    plan.path.push_back({1, 1});
    if (graph.StartIsGoal()) return plan;
    const std::optional<double> total = Search(graph);
    if (!total) return std::nullopt;
    plan.seconds = *total;

    std::vector<int> chain;  // goal back to start
    for (int s = FastRunGraph::kGoal; s != FastRunGraph::kStart; s = parent_[size_t(s)]) {
        chain.push_back(s);
    }
    std::reverse(chain.begin(), chain.end());
    int from = FastRunGraph::kStart;
    for (const int to : chain) {
        const FastRunGraph::Tag tag = tag_[size_t(to)];
        FastRunMove move;
        move.kind = static_cast<FastRunMoveKind>(tag.kind);
        move.turn = static_cast<TurnKind>(tag.turn);
        move.right = tag.right;
        move.steps = tag.steps;
        move.fromRest = from == FastRunGraph::kStart;
        move.from = from == FastRunGraph::kStart ? HalfPoint{1, 2} : FastRunGraph::PointOf(from);
        move.headingFrom = from == FastRunGraph::kStart ? 0 : FastRunGraph::HeadingOf(from);
        move.to = graph.EndPoint(from, tag, &move.headingTo);
        move.seconds = time_[size_t(to)] - time_[size_t(from)];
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
    const double length = cellsDriven * profile_.pitch + quarterTurns * (small90 - profile_.pitch) +
                          turnsBack * 2 * small90;
    return length / profile_.turnSpeed;
}

}  // namespace varnok
