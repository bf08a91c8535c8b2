#include "RunHistory.h"

#include <algorithm>

namespace varnok {

namespace {

constexpr int32_t kUnreached = 4095;

template <typename T, size_t N>
void AddChanges(const std::array<T, N>& now, std::array<T, N>& last,
                std::vector<RunHistory::Change<T>>& changes) {
    for (size_t c = 0; c < N; ++c) {
        if (now[c] == last[c]) continue;
        changes.push_back({static_cast<uint16_t>(c), now[c]});
        last[c] = now[c];
    }
    changes.shrink_to_fit();
}

template <typename T, size_t N>
void Apply(const std::vector<RunHistory::Change<T>>& changes, std::array<T, N>& values) {
    for (const auto& change : changes) values[change.cell] = change.value;
}

template <typename T>
size_t VectorBytes(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

}  // namespace

std::vector<uint8_t> RouteFrom(const RouteCodes& route, int index) {
    std::vector<uint8_t> codes;
    for (int i = index; i >= 0 && i < kRouteCapacity && route[static_cast<size_t>(i)] != 0; --i) {
        codes.push_back(route[static_cast<size_t>(i)]);
    }
    return codes;
}

int ToRouteBuffer(const std::vector<uint8_t>& codes, RouteCodes& route) {
    route.fill(0);
    const int count = static_cast<int>(std::min(codes.size(), size_t{kRouteCapacity - 1}));
    for (int i = 0; i < count; ++i)
        route[static_cast<size_t>(count - i)] = codes[static_cast<size_t>(i)];
    return count;
}

void RunHistory::Begin(const WallMap& trueMaze, const CellBytes& trueMarks,
                       const std::array<int32_t, 4>& goals) {
    trueMaze_ = trueMaze;
    trueMarks_ = trueMarks;
    goals_ = goals;
    lastWalls_.fill(0);
    lastMarks_.fill(0);
    lastStepMap_.fill(kUnreached);
    cells_.clear();
    rounds_.clear();
    ending_.reset();
}

void RunHistory::BeginRound(const WallMap& infoWalls, const CellBytes& infoMarks) {
    Round& round = rounds_.emplace_back();
    round.firstStep = StepCount();
    AddChanges(infoWalls, lastWalls_, round.walls);
    AddChanges(infoMarks, lastMarks_, round.marks);
}

void RunHistory::AddCourse(const RouteCodes& route, int index) {
    if (rounds_.empty()) return;
    rounds_.back().courses.push_back(RouteFrom(route, index));
}

void RunHistory::SetLeg(const RouteCodes& route, int index, int cell, uint8_t heading,
                        const CellWords& stepMap) {
    if (rounds_.empty()) return;
    Round& round = rounds_.back();
    round.hasLeg = true;
    round.leg = RouteFrom(route, index);
    round.legCell = static_cast<uint16_t>(cell);
    round.legHeading = heading;
    AddChanges(stepMap, lastStepMap_, round.stepMap);
}

void RunHistory::AddCell(int cell, uint8_t heading, uint8_t sensedRelative) {
    Cell record;
    record.cell = static_cast<uint16_t>(cell);
    record.heading = heading;
    record.walls = RelativeToAbsolute(sensedRelative, heading) & 0x0F;
    record.round = static_cast<int32_t>(rounds_.size()) - 1;
    cells_.push_back(record);
}

void RunHistory::End(const RouteCodes* route, int index, const CellWords* stepNumbers) {
    // Assigned, not emplaced: clang 14 (the fuzz build) cannot default-construct a nested struct
    // with member initialisers inside std::optional here.
    ending_ = Ending{};
    Ending& ending = *ending_;
    if (route != nullptr) {
        ending.hasRoute = true;
        ending.route = RouteFrom(*route, index);
    }
    if (stepNumbers != nullptr) {
        ending.showStepNumbers = true;
        ending.stepNumbers = *stepNumbers;
    }
}

int RunHistory::RoundAt(int step) const {
    if (rounds_.empty()) return -1;
    step = std::clamp(step, 0, StepCount());
    if (step == StepCount() && ending_) return static_cast<int>(rounds_.size()) - 1;
    if (step == 0) return 0;
    return cells_[static_cast<size_t>(step - 1)].round;
}

void RunHistory::InfoContentsAt(int round, WallMap& walls, CellBytes& marks) const {
    walls.fill(0);
    marks.fill(0);
    for (int r = 0; r <= round && r < static_cast<int>(rounds_.size()); ++r) {
        Apply(rounds_[static_cast<size_t>(r)].walls, walls);
        Apply(rounds_[static_cast<size_t>(r)].marks, marks);
    }
}

CellWords RunHistory::StepMapAt(int round) const {
    CellWords stepMap;
    stepMap.fill(kUnreached);
    for (int r = 0; r <= round && r < static_cast<int>(rounds_.size()); ++r) {
        Apply(rounds_[static_cast<size_t>(r)].stepMap, stepMap);
    }
    return stepMap;
}

size_t RunHistory::Bytes() const {
    size_t bytes = sizeof(*this) + VectorBytes(cells_) + VectorBytes(rounds_);
    for (const Round& round : rounds_) {
        bytes += VectorBytes(round.walls) + VectorBytes(round.marks) + VectorBytes(round.courses) +
                 VectorBytes(round.leg) + VectorBytes(round.stepMap);
        for (const auto& course : round.courses) bytes += VectorBytes(course);
    }
    return bytes;
}

}  // namespace varnok
