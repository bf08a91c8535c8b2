/*
 * Records a run command by command for replay. Begin takes the protocol's state before the first
 * command as the base checkpoint. Each Add appends a Step, puts the command and answer text into
 * one pool, and puts only the cells that changed into per-kind change lists. A full copy of the
 * state is pushed as a checkpoint every kCheckpointChanges changes. Readers slice the pool by the
 * Steps' end offsets, and Seek rebuilds any step from the newest checkpoint at or before it by
 * applying the change ranges in order. Begin must come first, since Seek relies on its step-0
 * checkpoint.
 */
#include "MouseRunHistory.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace varnok {

namespace {

// Adds one change per cell where now differs from last, and copies it into last so the next
// comparison is against this step; returns how many it added.
template <typename T, size_t N>
size_t AddChanges(const std::array<T, N>& now, std::array<T, N>& last,
                  std::vector<MouseRunHistory::Change<T>>& changes) {
    size_t added = 0;
    for (size_t c = 0; c < N; ++c) {
        if (now[c] == last[c]) continue;
        changes.push_back({static_cast<uint16_t>(c), now[c]});
        last[c] = now[c];
        ++added;
    }
    return added;
}

// Bytes eight at a time: most of a map is unchanged, and a word compare skips it.
template <size_t N>
size_t AddChanges(const std::array<uint8_t, N>& now, std::array<uint8_t, N>& last,
                  std::vector<MouseRunHistory::Change<uint8_t>>& changes) {
    // Each word of eight bytes is read with memcpy. Only words that differ are compared byte by
    // byte, so an unchanged map costs N/8 compares.
    static_assert(N % 8 == 0);
    size_t added = 0;
    for (size_t word = 0; word < N; word += 8) {
        uint64_t a = 0;
        uint64_t b = 0;
        std::memcpy(&a, now.data() + word, 8);
        std::memcpy(&b, last.data() + word, 8);
        if (a == b) continue;
        for (size_t c = word; c < word + 8; ++c) {
            if (now[c] == last[c]) continue;
            changes.push_back({static_cast<uint16_t>(c), now[c]});
            last[c] = now[c];
            ++added;
        }
    }
    return added;
}

// The line as Printable gives it, appended to pool without a string of its own when it is plain.
void AppendPrintable(std::string& pool, std::string_view line) {
    // Printable ASCII other than the backslash is appended as is; anything else goes through
    // Printable with no length limit.
    const bool plain = std::all_of(line.begin(), line.end(),
                                   [](char c) { return c >= 0x20 && c < 0x7F && c != '\\'; });
    if (plain) {
        pool.append(line);
    } else {
        pool += Printable(line, std::numeric_limits<size_t>::max());
    }
}

// Writes the changes in [begin, end) in order, so a later change to the same cell wins.
template <typename T, size_t N>
void Apply(const std::vector<MouseRunHistory::Change<T>>& changes, uint32_t begin, uint32_t end,
           std::array<T, N>& values) {
    for (uint32_t i = begin; i < end; ++i) values[changes[i].cell] = changes[i].value;
}

template <typename T>
size_t VectorBytes(const std::vector<T>& v) {
    // Counts reserved capacity, not just the elements in use.
    return v.capacity() * sizeof(T);
}

// The cell named by "setText X Y ..." or "clearText X Y", when the words say one inside the
// maze; else nullopt (then the whole list of texts is compared).
std::optional<int32_t> NamedCell(std::string_view line, const MouseMaze& maze) {
    int32_t xy[2] = {-1, -1};
    size_t at = 0;
    // Word 0, the command name, is skipped without being checked. Words 1 and 2 must each be a
    // whole integer: "setText 3 4 hi" gives (3, 4), while "clearText 3" fails on the empty third
    // word.
    for (int word = 0; word < 3; ++word) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        const size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
        if (word == 0) continue;
        const char* first = line.data() + start;
        const char* last = line.data() + at;
        const auto [end, error] = std::from_chars(first, last, xy[word - 1]);
        if (error != std::errc() || end != last) return std::nullopt;
    }
    if (!maze.Contains(xy[0], xy[1])) return std::nullopt;
    return CellIndex(xy[0], xy[1]);
}

}  // namespace

// The initial state becomes checkpoint 0, so Seek always finds a checkpoint at or before any step.
void MouseRunHistory::Begin(const WallMap& trueMaze, const MouseProtocol& protocol) {
    trueMaze_ = trueMaze;
    maze_ = protocol.Maze();
    ended_ = false;
    full_ = false;
    steps_.clear();
    pool_.clear();
    walls_.clear();
    colors_.clear();
    texts_.clear();
    visited_.clear();
    diagonals_.clear();
    ledger_ = protocol.WallLedger();
    last_ = MouseRunState{};
    last_.step = 0;
    last_.position = protocol.Position();
    last_.heading = protocol.Heading();
    last_.walls = protocol.DeclaredWalls();
    last_.colors = protocol.Colors();
    last_.texts = protocol.Texts();
    last_.visited = protocol.Visited();
    last_.diagonals = protocol.Diagonals();
    checkpoints_.assign(1, last_);
    changesSinceCheckpoint_ = 0;
}

void MouseRunHistory::Add(std::string_view line, const MouseReply& reply,
                          const MouseProtocol& protocol, uint64_t outputLines) {
    // Later commands are dropped and only flagged, so the kept steps are the first maxSteps_.
    if (steps_.size() >= maxSteps_) {
        full_ = true;
        return;
    }
    // For the first command, the cell before is 0, matching what CellAt(0) gives.
    const uint16_t cellBefore = steps_.empty() ? uint16_t{0} : steps_.back().cell;
    Step step;
    step.position = protocol.Position();
    step.heading = protocol.Heading();
    step.cell = static_cast<uint16_t>(protocol.Cell());
    step.enteredCell = (reply.change == MouseChange::Moved || reply.change == MouseChange::Reset) &&
                       step.cell != cellBefore;
    // The pool holds each command followed directly by its answer, so a command starts where the
    // previous step's answer ends.
    const std::string_view trimmed = TrimmedLine(line);
    AppendPrintable(pool_, trimmed);
    step.commandEnd = static_cast<uint32_t>(pool_.size());
    if (reply.answer) {
        step.hasAnswer = true;
        pool_ += *reply.answer;
    }
    step.answerEnd = static_cast<uint32_t>(pool_.size());

    // Only what the reply says may have changed is compared.
    size_t changes = 0;
    switch (reply.change) {
        case MouseChange::Walls:
            changes += AddChanges(protocol.DeclaredWalls(), last_.walls, walls_);
            break;
        case MouseChange::Colors:
            changes += AddChanges(protocol.Colors(), last_.colors, colors_);
            break;
        case MouseChange::Texts:
            // A text command that names one cell compares only that cell instead of every text.
            if (const auto cell = NamedCell(trimmed, maze_)) {
                const std::string& now = protocol.Texts()[static_cast<size_t>(*cell)];
                std::string& was = last_.texts[static_cast<size_t>(*cell)];
                if (now != was) {
                    texts_.push_back({static_cast<uint16_t>(*cell), now});
                    was = now;
                    ++changes;
                }
            } else {
                changes += AddChanges(protocol.Texts(), last_.texts, texts_);
            }
            break;
        case MouseChange::Moved:
            // A Moved reply that drove no half-steps compares nothing.
            if (reply.halfStepsDriven > 0) {
                const size_t visitedBefore = visited_.size();
                changes += AddChanges(protocol.Visited(), last_.visited, visited_);
                step.visitedNew = visited_.size() > visitedBefore;
                if (reply.diagonal) {
                    changes += AddChanges(protocol.Diagonals(), last_.diagonals, diagonals_);
                }
            }
            break;
        default:
            break;
    }
    // End offsets are recorded even when nothing changed, giving that step empty ranges.
    step.wallsEnd = static_cast<uint32_t>(walls_.size());
    step.colorsEnd = static_cast<uint32_t>(colors_.size());
    step.textsEnd = static_cast<uint32_t>(texts_.size());
    step.visitedEnd = static_cast<uint32_t>(visited_.size());
    step.diagonalsEnd = static_cast<uint32_t>(diagonals_.size());
    step.outputEnd = outputLines;
    steps_.push_back(step);
    // Its records only ever grow by one command's: a copy now and then keeps every step's.
    if (protocol.WallLedger().Version() != ledger_.Version()) ledger_ = protocol.WallLedger();

    // last_ now equals the state after this step, which is both the base for the next diffs and
    // what a checkpoint copies.
    last_.step = StepCount();
    last_.position = step.position;
    last_.heading = step.heading;
    changesSinceCheckpoint_ += changes;
    if (changesSinceCheckpoint_ >= kCheckpointChanges) Checkpoint();
}

void MouseRunHistory::End() {
    ended_ = true;
    // Frees reserved room, which lowers what Bytes reports.
    steps_.shrink_to_fit();
    pool_.shrink_to_fit();
    walls_.shrink_to_fit();
    colors_.shrink_to_fit();
    texts_.shrink_to_fit();
    visited_.shrink_to_fit();
    diagonals_.shrink_to_fit();
}

void MouseRunHistory::Checkpoint() {
    checkpoints_.push_back(last_);
    changesSinceCheckpoint_ = 0;
}

std::string_view MouseRunHistory::Command(int step) const {
    if (step < 1 || step > StepCount()) return {};
    // Step k's command runs from step k-1's answerEnd to its own commandEnd. For step 3 that is
    // steps_[1].answerEnd to steps_[2].commandEnd.
    const uint32_t begin = step == 1 ? 0 : steps_[static_cast<size_t>(step - 2)].answerEnd;
    return std::string_view(pool_).substr(begin,
                                          steps_[static_cast<size_t>(step - 1)].commandEnd - begin);
}

std::optional<std::string_view> MouseRunHistory::Answer(int step) const {
    if (step < 1 || step > StepCount()) return std::nullopt;
    const Step& s = steps_[static_cast<size_t>(step - 1)];
    if (!s.hasAnswer) return std::nullopt;
    return std::string_view(pool_).substr(s.commandEnd, s.answerEnd - s.commandEnd);
}

LatticePoint MouseRunHistory::PositionAt(int step) const {
    step = std::clamp(step, 0, StepCount());
    return step == 0 ? checkpoints_.front().position
                     : steps_[static_cast<size_t>(step - 1)].position;
}

MouseHeading MouseRunHistory::HeadingAt(int step) const {
    step = std::clamp(step, 0, StepCount());
    return step == 0 ? checkpoints_.front().heading : steps_[static_cast<size_t>(step - 1)].heading;
}

int MouseRunHistory::CellAt(int step) const {
    step = std::clamp(step, 0, StepCount());
    // Step 0 gives cell 0, not a cell taken from the checkpoint.
    return step == 0 ? 0 : steps_[static_cast<size_t>(step - 1)].cell;
}

std::vector<int> MouseRunHistory::CellSteps() const {
    std::vector<int> cellSteps{0};
    for (int k = 1; k <= StepCount(); ++k) {
        if (steps_[static_cast<size_t>(k - 1)].enteredCell) cellSteps.push_back(k);
    }
    // With no steps, the list is just {0}, since the last step is 0 as well.
    if (cellSteps.back() != StepCount()) cellSteps.push_back(StepCount());
    return cellSteps;
}

int MouseRunHistory::StepOfOutputLine(uint64_t line) const {
    const auto found = std::upper_bound(steps_.begin(), steps_.end(), line,
                                        [](uint64_t l, const Step& s) { return l < s.outputEnd; });
    if (found == steps_.end()) return StepCount();
    return static_cast<int>(found - steps_.begin()) + 1;
}

std::pair<uint64_t, uint64_t> MouseRunHistory::OutputLinesOf(int step) const {
    constexpr uint64_t kAll = std::numeric_limits<uint64_t>::max();
    if (step < 0 || step > StepCount()) return {0, 0};
    // With no commands, every output line belongs to step 0.
    if (StepCount() == 0) return {0, kAll};
    if (step == 0) return {0, 0};
    const uint64_t first = step == 1 ? 0 : steps_[static_cast<size_t>(step - 2)].outputEnd;
    // The last step is open-ended. With outputEnds 2, 5, 5, 9, step 3 gets the empty range [5, 5)
    // and step 4 gets [5, max).
    const uint64_t end =
        step == StepCount() ? kAll : steps_[static_cast<size_t>(step - 1)].outputEnd;
    return {first, std::max(first, end)};
}

void MouseRunHistory::ApplyStep(MouseRunState& state, int step) const {
    // state must stand at step - 1: the ranges begin where the step before ends them.
    const Step& s = steps_[static_cast<size_t>(step - 1)];
    const Step* before = step == 1 ? nullptr : &steps_[static_cast<size_t>(step - 2)];
    Apply(walls_, before ? before->wallsEnd : 0, s.wallsEnd, state.walls);
    Apply(colors_, before ? before->colorsEnd : 0, s.colorsEnd, state.colors);
    Apply(texts_, before ? before->textsEnd : 0, s.textsEnd, state.texts);
    Apply(visited_, before ? before->visitedEnd : 0, s.visitedEnd, state.visited);
    Apply(diagonals_, before ? before->diagonalsEnd : 0, s.diagonalsEnd, state.diagonals);
    state.position = s.position;
    state.heading = s.heading;
    state.step = step;
}

void MouseRunHistory::Seek(MouseRunState& state, int step) const {
    step = std::clamp(step, 0, StepCount());
    // The newest checkpoint at or before step.
    const auto after = std::upper_bound(
        checkpoints_.begin(), checkpoints_.end(), step,
        [](int s, const MouseRunState& checkpoint) { return s < checkpoint.step; });
    const MouseRunState& checkpoint = *(after - 1);
    // A state ahead of step, or behind the checkpoint, restarts from the checkpoint. A fresh state
    // (step -1) always does. With checkpoints at 0 and 700, a state at 650 seeking 680 just
    // applies steps 651 to 680, while seeking 900 restarts at 700.
    if (state.step > step || state.step < checkpoint.step) state = checkpoint;
    while (state.step < step) ApplyStep(state, state.step + 1);
}

size_t MouseRunHistory::Bytes() const {
    size_t bytes = sizeof(*this) + VectorBytes(steps_) + pool_.capacity() + VectorBytes(walls_) +
                   VectorBytes(colors_) + VectorBytes(texts_) + VectorBytes(visited_) +
                   VectorBytes(diagonals_) + VectorBytes(checkpoints_);
    // A text value whose capacity exceeds 15 also adds its capacity plus one byte for the
    // terminator.
    for (const auto& change : texts_) {
        if (change.value.capacity() > 15) bytes += change.value.capacity() + 1;
    }
    return bytes;
}

}  // namespace varnok
