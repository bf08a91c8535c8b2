/*
 * Keeps the step gate's mode and the time it has been shut, and reads cells typed by the user.
 * Pause records when the gate shut, and Open adds that span to pausedMs_ when leaving Paused.
 * Executed checks after each executed line whether the current step order is done and, if so,
 * pauses. CellsEntered replays a move half step by half step to find the cells it entered.
 * ParseCellText and CellTextFaultOf share TypedPair, so they agree on what counts as a pair.
 */
#include "MouseStepGate.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace varnok {

void MouseStepGate::Pause(int64_t nowMs) {
    // A repeated Pause keeps the earlier shutSinceMs_, so the shut span is not restarted.
    if (mode_ == Mode::Paused) return;
    mode_ = Mode::Paused;
    shutSinceMs_ = nowMs;
}

void MouseStepGate::RunToCell(int32_t cell, int64_t nowMs) {
    // The target is set before Open, so Target() is already valid when the mode turns to ToCell.
    target_ = cell;
    Open(Mode::ToCell, nowMs);
}

void MouseStepGate::Open(Mode mode, int64_t nowMs) {
    // A clock that went backwards adds nothing, not a negative span; opening from any mode other
    // than Paused leaves pausedMs_ alone.
    if (mode_ == Mode::Paused) pausedMs_ += std::max<int64_t>(0, nowMs - shutSinceMs_);
    mode_ = mode;
}

bool MouseStepGate::Executed(bool counted, LatticePoint from, MouseHeading heading,
                             const MouseReply& reply, int64_t nowMs) {
    bool shut = false;
    switch (mode_) {
        case Mode::Run:
        // Paused returns false as well, so the pause start is not reset.
        case Mode::Paused:
            return false;
        case Mode::OneCommand:
            // Only a counted line uses up the step, so blank lines between commands do not shut
            // the gate.
            shut = counted;
            break;
        case Mode::NextCell:
            shut = !CellsEntered(from, heading, reply).empty();
            break;
        case Mode::ToCell: {
            // Every cell passed is checked, not only where the move ended, so driving through the
            // target stops there; a reset counts as entering the start cell.
            const std::vector<int32_t> cells = CellsEntered(from, heading, reply);
            shut = std::find(cells.begin(), cells.end(), target_) != cells.end();
            break;
        }
    }
    if (shut) Pause(nowMs);
    return shut;
}

int64_t MouseStepGate::PausedMs(int64_t nowMs) const {
    if (mode_ != Mode::Paused) return pausedMs_;
    // Includes the span still running; for example 500 stored, shut since 1000 and now 1800 gives
    // 1300.
    return pausedMs_ + std::max<int64_t>(0, nowMs - shutSinceMs_);
}

std::vector<int32_t> CellsEntered(LatticePoint from, MouseHeading heading,
                                  const MouseReply& reply) {
    std::vector<int32_t> cells;
    if (reply.change == MouseChange::Reset) {
        cells.push_back(kStartCentre.CentreCell());
    } else if (reply.change == MouseChange::Moved) {
        LatticePoint at = from;
        // Each lattice point is tested before stepping from it, for exactly the half steps the
        // reply says were driven, so a move that stopped short enters only the cells actually
        // reached.
        for (int32_t step = 0; step < reply.halfStepsDriven; ++step) {
            if (const std::optional<int32_t> cell = CellEntered(at, heading)) cells.push_back(*cell);
            at = HalfStep(at, heading);
        }
    }
    return cells;
}

namespace {

std::string_view Trimmed(std::string_view text) {
    // Only spaces and tabs count as blank here.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int32_t> Coordinate(std::string_view text) {
    text = Trimmed(text);
    int32_t value = 0;
    // The whole trimmed text must be consumed and fit in int32_t; std::from_chars accepts a
    // leading minus but not a plus.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The two numbers of "x,y" (blanks and one pair of parentheses allowed), wherever they lie.
std::optional<std::pair<int32_t, int32_t>> TypedPair(std::string_view text) {
    text = Trimmed(text);
    // Parentheses are removed only as a matching pair around the whole text; "(3,4" fails because
    // "(3" is no number.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        text = text.substr(1, text.size() - 2);
    }
    // Splits at the first comma, so "1,2,3" fails on "2,3".
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = Coordinate(text.substr(0, comma));
    const auto y = Coordinate(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return std::pair{*x, *y};
}

}  // namespace

std::optional<int32_t> ParseCellText(std::string_view text, int32_t width, int32_t height) {
    const auto pair = TypedPair(text);
    if (!pair) return std::nullopt;
    const auto [x, y] = *pair;
    // Example: "(3, 4)" in a 16 by 16 maze gives CellIndex(3, 4), while "16,0" is refused.
    if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
    return CellIndex(x, y);
}

CellTextFault CellTextFaultOf(std::string_view text) {
    // Meant for text ParseCellText refused: a well-formed pair there can only have been out of
    // range.
    return TypedPair(text) ? CellTextFault::Outside : CellTextFault::NotACell;
}

}  // namespace varnok
