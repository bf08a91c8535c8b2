#include "MouseProtocol.h"

#include <charconv>
#include <cstring>

namespace varnok {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    return line;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<int64_t> Integer(std::string_view word) {
    if (word.size() > 1 && word.front() == '+') word.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) return {};
    return value;
}

std::optional<uint8_t> Direction(std::string_view word) {
    if (word.size() != 1) return {};
    switch (word.front()) {
        case 'n':
        case 'N':
            return North;
        case 'e':
        case 'E':
            return East;
        case 's':
        case 'S':
            return South;
        case 'w':
        case 'W':
            return West;
        default:
            return {};
    }
}

int32_t DeltaX(uint8_t heading) {
    return heading == East ? 1 : heading == West ? -1 : 0;
}
int32_t DeltaY(uint8_t heading) {
    return heading == North ? 1 : heading == South ? -1 : 0;
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

const char* HeadingName(uint8_t heading) {
    if (heading == North) return "North";
    if (heading == East) return "East";
    return heading == South ? "South" : "West";
}

bool IsPrintable(char c) {
    return c >= 0x20 && c <= 0x7E;
}

}  // namespace

bool MouseMaze::IsGoal(int32_t cell) const {
    for (const int32_t goal : goals) {
        if (goal == cell) return true;
    }
    return false;
}

bool EdgeWalled(const WallMap& trueMaze, const MouseMaze& maze, int32_t x, int32_t y,
                uint8_t side) {
    const int32_t nx = x + DeltaX(side);
    const int32_t ny = y + DeltaY(side);
    if (!maze.Contains(x, y) || !maze.Contains(nx, ny)) return true;
    return (trueMaze[static_cast<size_t>(CellIndex(x, y))] & side) != 0 ||
           (trueMaze[static_cast<size_t>(CellIndex(nx, ny))] & Reversed(side)) != 0;
}

std::string Printable(std::string_view line, size_t maxBytes) {
    static const char* const hex = "0123456789ABCDEF";
    std::string text;
    const size_t shown = std::min(line.size(), maxBytes);
    for (size_t i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (IsPrintable(static_cast<char>(c)) && c != '\\') {
            text += static_cast<char>(c);
        } else {
            text += "\\x";
            text += hex[c >> 4];
            text += hex[c & 0x0F];
        }
    }
    if (shown < line.size()) text += "...";
    return text;
}

MouseProtocol::MouseProtocol(const MouseMaze& maze) : maze_(maze) {
    visited_[0] = 1;
}

std::vector<std::string> MouseProtocol::TakeLog() {
    std::vector<std::string> taken;
    taken.swap(log_);
    return taken;
}

void MouseProtocol::Log(std::string text) {
    log_.push_back(std::move(text));
}

void MouseProtocol::LogBadArguments(std::string_view line, std::string_view why) {
    Log("bad arguments in \"" + Printable(line) + "\": " + std::string(why));
}

MouseReply MouseProtocol::Execute(std::string_view rawLine, const WallMap& trueMaze) {
    const std::string_view line = Trimmed(rawLine);
    if (line.empty()) return {};
    ++stats_.commands;
    const std::vector<std::string_view> words = Words(line);
    const std::string_view command = words.front();

    // Commands that take no arguments run anyway when given some.
    const auto noArguments = [&] {
        if (words.size() > 1) {
            Log("extra words ignored in \"" + Printable(line) + "\"");
        }
    };

    if (command == "mazeWidth" || command == "mazeHeight") {
        noArguments();
        return {std::to_string(command == "mazeWidth" ? maze_.width : maze_.height)};
    }
    if (command == "wallFront") return WallQuery(line, words, heading_, trueMaze);
    if (command == "wallRight") return WallQuery(line, words, TurnedRight(heading_), trueMaze);
    if (command == "wallLeft") return WallQuery(line, words, TurnedLeft(heading_), trueMaze);
    if (command == "wallBack") return WallQuery(line, words, Reversed(heading_), trueMaze);
    if (command == "moveForward") return MoveForward(line, words, trueMaze);
    if (command == "turnRight" || command == "turnRight90") {
        noArguments();
        return Turn(TurnedRight(heading_));
    }
    if (command == "turnLeft" || command == "turnLeft90") {
        noArguments();
        return Turn(TurnedLeft(heading_));
    }
    if (command == "turnRight45" || command == "turnLeft45" || command == "moveForwardHalf") {
        return Unsupported(command);
    }
    if (command == "setWall" || command == "clearWall") {
        DeclareWall(line, words, command == "setWall");
        return {std::nullopt, MouseChange::Walls};
    }
    if (command == "setColor") {
        if (words.size() != 4) {
            LogBadArguments(line, "expected setColor X Y C");
            return {};
        }
        const auto cell = CellArgument(words, line);
        if (!cell) return {};
        if (words[3].size() != 1 || std::strchr(kColorLetters, words[3].front()) == nullptr) {
            LogBadArguments(line, "the colour must be one of " + std::string(kColorLetters));
            return {};
        }
        colors_[static_cast<size_t>(*cell)] = static_cast<uint8_t>(words[3].front());
        return {std::nullopt, MouseChange::Colors};
    }
    if (command == "clearColor" || command == "clearText") {
        if (words.size() != 3) {
            LogBadArguments(line, "expected " + std::string(command) + " X Y");
            return {};
        }
        const auto cell = CellArgument(words, line);
        if (!cell) return {};
        if (command == "clearColor") {
            colors_[static_cast<size_t>(*cell)] = 0;
            return {std::nullopt, MouseChange::Colors};
        }
        texts_[static_cast<size_t>(*cell)].clear();
        return {std::nullopt, MouseChange::Texts};
    }
    if (command == "clearAllColor") {
        noArguments();
        colors_.fill(0);
        return {std::nullopt, MouseChange::Colors};
    }
    if (command == "setText") {
        SetText(line, words);
        return {std::nullopt, MouseChange::Texts};
    }
    if (command == "clearAllText") {
        noArguments();
        for (std::string& text : texts_) text.clear();
        return {std::nullopt, MouseChange::Texts};
    }
    if (command == "wasReset") {
        noArguments();
        return {Bool(wasReset_)};
    }
    if (command == "ackReset") {
        noArguments();
        cell_ = 0;
        heading_ = North;
        wasReset_ = false;
        penaltyDue_ = true;
        stats_.runUnderWay = false;
        return {"ack", MouseChange::Reset};
    }
    if (command == "getStat") {
        if (words.size() != 2) {
            LogBadArguments(line, "expected getStat NAME");
            return {"-1"};
        }
        auto text = StatText(words[1]);
        if (!text) {
            LogBadArguments(line, "no such figure");
            return {"-1"};
        }
        return {std::move(text)};
    }
    Log("unknown command ignored: \"" + Printable(line) + "\"");
    return {};
}

MouseReply MouseProtocol::WallQuery(std::string_view line,
                                    const std::vector<std::string_view>& words, uint8_t side,
                                    const WallMap& trueMaze) {
    int64_t halfCells = 1;
    if (words.size() == 2) {
        const auto n = Integer(words[1]);
        halfCells = n ? *n : 0;
    }
    if (words.size() > 2 || halfCells < 1) {
        LogBadArguments(line, "N must be one whole number of at least 1: answered false");
        return {"false"};
    }
    // An even N ends on a cell centre, where no wall stands.
    if (halfCells % 2 == 0) return {"false"};
    // Past 2 x 32 cells every edge lies beyond the frame.
    const int32_t cellsAhead = static_cast<int32_t>(std::min<int64_t>((halfCells - 1) / 2, 64));
    const int32_t x = CellX(cell_) + DeltaX(side) * cellsAhead;
    const int32_t y = CellY(cell_) + DeltaY(side) * cellsAhead;
    return {Bool(EdgeWalled(trueMaze, maze_, x, y, side))};
}

MouseReply MouseProtocol::MoveForward(std::string_view line,
                                      const std::vector<std::string_view>& words,
                                      const WallMap& trueMaze) {
    int64_t cells = 1;
    bool bad = words.size() > 2;
    if (words.size() == 2) {
        const auto n = Integer(words[1]);
        if (n)
            cells = *n;
        else
            bad = true;
    }
    if (bad) {
        LogBadArguments(line, "N must be one whole number: answered crash");
        ++stats_.crashes;
        return {"crash"};
    }
    if (cells < 1) {
        ++stats_.crashes;
        Log("crash: \"" + Printable(line) + "\" asks for fewer than 1 cell; the mouse stays");
        return {"crash"};
    }
    // The whole way must be open, else the mouse stays where it is.
    int32_t x = CellX(cell_);
    int32_t y = CellY(cell_);
    for (int64_t k = 0; k < cells; ++k) {
        if (EdgeWalled(trueMaze, maze_, x, y, heading_)) {
            ++stats_.crashes;
            Log("crash: \"" + Printable(line) + "\" from (" + std::to_string(CellX(cell_)) + "," +
                std::to_string(CellY(cell_)) + ") facing " + HeadingName(heading_) +
                " meets a wall after " + std::to_string(k) + (k == 1 ? " cell" : " cells") +
                "; the mouse stays");
            return {"crash"};
        }
        x += DeltaX(heading_);
        y += DeltaY(heading_);
    }
    MouseReply reply{"ack", MouseChange::Moved, static_cast<int32_t>(cells)};
    const int32_t delta = StepDelta(heading_);
    for (int32_t step = 1; step <= cells; ++step) EnterCell(cell_ + delta, step, reply);
    return reply;
}

void MouseProtocol::EnterCell(int32_t cell, int32_t stepInMove, MouseReply& reply) {
    if (cell_ == 0 && !stats_.runUnderWay) {
        // Leaving the start cell starts a run.
        stats_.runUnderWay = true;
        stats_.currentDistance = 0;
        stats_.currentTurns = 0;
        stats_.currentEffectiveHalves = 0;
        if (penaltyDue_) {
            stats_.currentEffectiveHalves = 30;
            stats_.totalEffectiveHalves += 30;
            penaltyDue_ = false;
        }
    }
    cell_ = cell;
    const int64_t halves = stepInMove <= 2 ? 2 : 1;
    ++stats_.totalDistance;
    stats_.totalEffectiveHalves += halves;
    if (stats_.runUnderWay) {
        ++stats_.currentDistance;
        stats_.currentEffectiveHalves += halves;
    }
    uint8_t& visited = visited_[static_cast<size_t>(cell)];
    if (visited == 0) {
        visited = 1;
        ++stats_.cellsVisited;
    }
    if (maze_.IsGoal(cell)) {
        if (stats_.runUnderWay) {
            stats_.runUnderWay = false;
            const int64_t current = stats_.currentEffectiveHalves + 2 * stats_.currentTurns;
            const int64_t best = stats_.bestEffectiveHalves + 2 * stats_.bestTurns;
            if (!stats_.hasBestRun || current < best) {
                stats_.hasBestRun = true;
                stats_.bestDistance = stats_.currentDistance;
                stats_.bestTurns = stats_.currentTurns;
                stats_.bestEffectiveHalves = stats_.currentEffectiveHalves;
            }
        }
        if (!goalEverEntered_) {
            goalEverEntered_ = true;
            reply.firstGoal = true;
        }
    } else if (cell == 0) {
        stats_.runUnderWay = false;  // back on the start cell without a goal: run abandoned
    }
}

MouseReply MouseProtocol::Turn(uint8_t newHeading) {
    heading_ = newHeading;
    ++stats_.totalTurns;
    if (stats_.runUnderWay) ++stats_.currentTurns;
    return {"ack", MouseChange::Turned};
}

MouseReply MouseProtocol::Unsupported(std::string_view command) {
    if (unsupportedLogged_.insert(std::string(command)).second) {
        Log(std::string(command) + " is not supported (no diagonal moves): answered crash");
    }
    return {"crash"};
}

std::optional<int32_t> MouseProtocol::CellArgument(const std::vector<std::string_view>& words,
                                                   std::string_view line) {
    const auto x = Integer(words[1]);
    const auto y = Integer(words[2]);
    if (!x || !y) {
        LogBadArguments(line, "X and Y must be whole numbers");
        return {};
    }
    if (*x < 0 || *y < 0 || *x >= maze_.width || *y >= maze_.height) {
        LogBadArguments(line, "the cell lies outside the " + std::to_string(maze_.width) + "x" +
                                  std::to_string(maze_.height) + " maze");
        return {};
    }
    return CellIndex(static_cast<int32_t>(*x), static_cast<int32_t>(*y));
}

void MouseProtocol::DeclareWall(std::string_view line, const std::vector<std::string_view>& words,
                                bool present) {
    const std::string_view command = words.front();
    if (words.size() != 4) {
        LogBadArguments(line, "expected " + std::string(command) + " X Y D");
        return;
    }
    const auto cell = CellArgument(words, line);
    if (!cell) return;
    const auto side = Direction(words[3]);
    if (!side) {
        LogBadArguments(line, "the direction must be n, e, s or w");
        return;
    }
    const auto mark = [&](int32_t at, uint8_t bit) {
        uint8_t& byte = walls_[static_cast<size_t>(at)];
        byte = static_cast<uint8_t>(present ? byte | (bit & 0x0F) : byte & ~(bit & 0x0F));
    };
    mark(*cell, *side);
    const int32_t nx = CellX(*cell) + DeltaX(*side);
    const int32_t ny = CellY(*cell) + DeltaY(*side);
    if (maze_.Contains(nx, ny)) mark(CellIndex(nx, ny), Reversed(*side));
}

void MouseProtocol::SetText(std::string_view line, const std::vector<std::string_view>& words) {
    if (words.size() < 3) {
        LogBadArguments(line, "expected setText X Y TEXT");
        return;
    }
    const auto cell = CellArgument(words, line);
    if (!cell) return;
    // The text is the rest of the line after Y and its blanks; the line is already trimmed.
    const size_t afterY = static_cast<size_t>(words[2].data() + words[2].size() - line.data());
    std::string_view rest = line.substr(afterY);
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    std::string text(rest.substr(0, kMaxText));
    for (char& c : text) {
        if (!IsPrintable(c)) c = '?';
    }
    texts_[static_cast<size_t>(*cell)] = std::move(text);
}

std::optional<std::string> MouseProtocol::StatText(std::string_view name) const {
    const auto count = [](int64_t value) { return std::to_string(value); };
    const auto best = [&](std::string value) {
        return stats_.hasBestRun ? std::move(value) : std::string("-1");
    };
    if (name == "total-distance") return count(stats_.totalDistance);
    if (name == "total-turns") return count(stats_.totalTurns);
    if (name == "best-run-distance") return best(count(stats_.bestDistance));
    if (name == "best-run-turns") return best(count(stats_.bestTurns));
    if (name == "current-run-distance") return count(stats_.currentDistance);
    if (name == "current-run-turns") return count(stats_.currentTurns);
    if (name == "total-effective-distance") return HalvesText(stats_.totalEffectiveHalves);
    if (name == "best-run-effective-distance") return best(HalvesText(stats_.bestEffectiveHalves));
    if (name == "current-run-effective-distance") {
        return HalvesText(stats_.currentEffectiveHalves);
    }
    if (name == "score") return ScoreText(stats_);
    return std::nullopt;
}

}  // namespace varnok
