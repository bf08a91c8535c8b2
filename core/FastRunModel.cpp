#include "FastRunModel.h"

#include <algorithm>
#include <functional>

namespace varnok {

FastRunModel::FastRunModel(const MouseProfile& profile)
    : profile_(profile), times_(std::make_unique<FastRunTimes>(profile)) {
    const size_t states = size_t(FastRunGraph::kPlaceCount * times_->levelCount + 2);
    reached_.assign(states, 0);
    done_.assign(states, 0);
    time_.resize(states);
    parent_.resize(states);
    tag_.resize(states);
    heap_.reserve(4096);
}

// A* over the move graph. The estimate of a state is the least time for the edges a route must
// still cross (FastRunTimes::perCrossing per edge of the fewest to a goal). A move crossing m
// edges takes at least m times that and brings the mouse at most m edges nearer, so the
// estimate is consistent: the first time a state is taken from the queue its time is final, and
// the goal's is the exact minimum, as plain Dijkstra's algorithm would give it.
std::optional<double> FastRunModel::Search(const FastRunGraph& graph) {
    if (++search_ == 0) {  // the stamps wrapped: clear them once
        std::fill(reached_.begin(), reached_.end(), 0);
        std::fill(done_.begin(), done_.end(), 0);
        search_ = 1;
    }
    graph.GoalSteps(goalSteps_);
    const double perCrossing = times_->perCrossing;
    const auto estimate = [&](int state) {
        const int cell =
            graph.CellAhead(FastRunGraph::PointOf(state), FastRunGraph::HeadingOf(state));
        const uint16_t steps = goalSteps_[size_t(cell)];
        return steps == FastRunGraph::kNoWay ? kUnreached : steps * perCrossing;
    };
    heap_.clear();
    const auto later = [](const Entry& a, const Entry& b) { return a.estimate > b.estimate; };
    const int start = graph.Start();
    const int goal = graph.Goal();
    reached_[size_t(start)] = search_;
    time_[size_t(start)] = 0;
    heap_.push_back({0.0, start});
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        const int state = heap_.back().state;
        heap_.pop_back();
        if (done_[size_t(state)] == search_) continue;  // taken before, by a shorter way
        done_[size_t(state)] = search_;
        const double t = time_[size_t(state)];
        if (state == goal) return t;
        graph.ForEachMove(state, [&](int next, double seconds, FastRunGraph::Tag tag) {
            const double reached = t + seconds;
            if (reached >= TimeOf(next)) return;
            const double rest = next == goal ? 0.0 : estimate(next);
            if (rest >= kUnreached) return;  // no route on to a goal
            reached_[size_t(next)] = search_;
            time_[size_t(next)] = reached;
            parent_[size_t(next)] = state;
            tag_[size_t(next)] = tag;
            heap_.push_back({reached + rest, next});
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

    const int start = graph.Start();
    std::vector<int> chain;  // goal back to start
    for (int s = graph.Goal(); s != start; s = parent_[size_t(s)]) chain.push_back(s);
    std::reverse(chain.begin(), chain.end());
    int from = start;
    for (const int to : chain) {
        const FastRunGraph::Tag tag = tag_[size_t(to)];
        FastRunMove move;
        move.kind = static_cast<FastRunMoveKind>(tag.kind);
        move.turn = static_cast<TurnKind>(tag.turn);
        move.right = tag.right;
        move.steps = tag.steps;
        move.fromRest = from == start;
        move.from = from == start ? HalfPoint{1, 2} : graph.PointOf(from);
        move.headingFrom = from == start ? 0 : graph.HeadingOf(from);
        move.to = graph.EndPoint(from, tag, &move.headingTo);
        move.entrySpeed = graph.SpeedOf(from);
        move.exitSpeed = graph.SpeedOf(to);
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
