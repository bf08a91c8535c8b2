/*
 * Runs the mouse program's text commands one line at a time against a simulated mouse on the
 * half-cell lattice. Execute trims the line, splits it into words, counts it in stats_ and
 * dispatches on the first word. WallQuery and Move look along the lattice through OpenHalfSteps
 * over the true maze handed in, and Move advances the mouse through DriveHalfStep, which calls
 * Visit on entering a cell. DeclareWall, SetText and CellArgument keep the program's declared
 * picture. A bad line gets an answer rather than a refusal and leaves a line in log_ for TakeLog.
 * Run bookkeeping turns on runUnderWay: it is set on leaving the start centre and cleared on
 * reaching a goal, on returning to the start centre, or by ackReset.
 */
#include "MouseProtocol.h"

#include <charconv>
#include <cstring>
#include <limits>

#include "core/UiText.h"

namespace varnok {

namespace {

// LF is not a blank because lines arrive without it; CR is, so a CRLF line trims like an LF one.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The words are views into line, so they are only valid while the caller's buffer is. Runs of
// blanks collapse, and an all-blank line gives no words.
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

// from_chars rejects a leading '+', so it is stripped, but only when something follows, so a lone
// "+" still fails. The whole word must be consumed: "+7" gives 7, while "12x" and a value outside
// int64_t give nullopt.
std::optional<int64_t> Integer(std::string_view word) {
    if (word.size() > 1 && word.front() == '+') word.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) return {};
    return value;
}

// Either case of one letter maps to that side's wall bit, which DeclareWall ORs into or clears
// from a cell byte.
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

const char* Bool(bool value) {
    return value ? "true" : "false";
}

// Bytes above 0x7E, UTF-8 included, count as not printable.
bool IsPrintable(char c) {
    return c >= 0x20 && c <= 0x7E;
}

// A count argument: a whole number, one too large for 64 bits taken as the largest of its sign
// (every count beyond the maze answers alike).
struct Count {
    int64_t value = 0;
    bool tooLarge = false;
};

// When Integer fails but the word is still a sign and digits only, the only failure left is
// overflow, so the count saturates with tooLarge set. "99999999999999999999" gives INT64_MAX, its
// negation gives INT64_MIN, and "-" or "12a" give nullopt.
std::optional<Count> CountArgument(std::string_view word) {
    if (const auto value = Integer(word)) return Count{*value, false};
    std::string_view digits = word;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    if (digits.empty()) return {};
    for (const char c : digits) {
        if (c < '0' || c > '9') return {};
    }
    return Count{
        negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max(), true};
}

// Compass names for the crash log; the empty string after the switch only covers values outside
// the enum.
std::string HeadingText(MouseHeading heading) {
    switch (heading) {
        case MouseHeading::N:
            return UiText("MouseProtocol", "北");
        case MouseHeading::NE:
            return UiText("MouseProtocol", "北東");
        case MouseHeading::E:
            return UiText("MouseProtocol", "東");
        case MouseHeading::SE:
            return UiText("MouseProtocol", "南東");
        case MouseHeading::S:
            return UiText("MouseProtocol", "南");
        case MouseHeading::SW:
            return UiText("MouseProtocol", "南西");
        case MouseHeading::W:
            return UiText("MouseProtocol", "西");
        case MouseHeading::NW:
            return UiText("MouseProtocol", "北西");
    }
    return {};
}

// "(0,1.5)": a lattice point in cells.
std::string PointText(LatticePoint point) {
    // The coordinate is shifted down by one before HalvesText renders it, as Cell() also does with
    // position_ before halving.
    return "(" + HalvesText(point.x - 1) + "," + HalvesText(point.y - 1) + ")";
}

}  // namespace

// An all-blank line becomes empty, which Execute treats as no command at all.
std::string_view TrimmedLine(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    return line;
}

// The backslash is escaped too, so a literal "\x41" in a program line cannot pass for an escape.
// maxBytes counts bytes of the original, so the text can grow to four times that; byte 0x1B shows
// as \x1B.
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
            // High nibble first, then the low one.
            text += hex[c >> 4];
            text += hex[c & 0x0F];
        }
    }
    if (shown < line.size()) text += "...";
    return text;
}

MouseProtocol::MouseProtocol(const MouseMaze& maze) : maze_(maze) {
    // Entry 0 starts visited, so Visit never counts the start cell in cellsVisited.
    visited_[0] = 1;
}

std::vector<std::string> MouseProtocol::TakeLog() {
    // Swapping with an empty vector hands each line out once and leaves log_ empty.
    std::vector<std::string> taken;
    taken.swap(log_);
    return taken;
}

void MouseProtocol::Log(std::string text) {
    log_.push_back(std::move(text));
}

void MouseProtocol::LogBadArguments(std::string_view line, std::string_view why) {
    Log(FillText(UiText("MouseProtocol", "「%1」の引数が正しくありません: %2"),
                 {Printable(line), why}));
}

MouseReply MouseProtocol::Execute(std::string_view rawLine, const WallMap& trueMaze) {
    const std::string_view line = TrimmedLine(rawLine);
    // A blank line neither answers nor counts; every other line, unknown ones included, raises
    // stats_.commands, which also serves as the ledger's timestamp.
    if (line.empty()) return {};
    ++stats_.commands;
    const std::vector<std::string_view> words = Words(line);
    // A trimmed non-empty line has at least one word, so front() exists.
    const std::string_view command = words.front();

    // Commands that take no arguments run anyway when given some.
    const auto noArguments = [&] {
        if (words.size() > 1) {
            Log(FillText(UiText("MouseProtocol", "「%1」の余分な語を無視しました"),
                         {Printable(line)}));
        }
    };

    if (command == "mazeWidth" || command == "mazeHeight") {
        noArguments();
        return {std::to_string(command == "mazeWidth" ? maze_.width : maze_.height)};
    }
    // The offset is in eighths of a turn, positive clockwise: 0 ahead, ±2 right or left, 4 behind,
    // ±1 the front diagonals, ±3 the back ones.
    if (command == "wallFront") return WallQuery(line, words, 0, trueMaze);
    if (command == "wallRight") return WallQuery(line, words, 2, trueMaze);
    if (command == "wallLeft") return WallQuery(line, words, -2, trueMaze);
    if (command == "wallBack") return WallQuery(line, words, 4, trueMaze);
    if (command == "wallFrontLeft") return WallQuery(line, words, -1, trueMaze);
    if (command == "wallFrontRight") return WallQuery(line, words, 1, trueMaze);
    if (command == "wallBackLeft") return WallQuery(line, words, -3, trueMaze);
    if (command == "wallBackRight") return WallQuery(line, words, 3, trueMaze);
    // A moveForward unit is one cell, two half steps; moveForwardHalf covers one.
    if (command == "moveForward") return Move(line, words, 2, trueMaze);
    if (command == "moveForwardHalf") return Move(line, words, 1, trueMaze);
    if (command == "turnRight" || command == "turnRight90" || command == "turnLeft" ||
        command == "turnLeft90" || command == "turnRight45" || command == "turnLeft45") {
        noArguments();
        // turnLeft45 gives -1, while turnRight and turnRight90 give 2.
        const int eighths = command.ends_with("45") ? 1 : 2;
        return Turn(command.starts_with("turnRight") ? eighths : -eighths);
    }
    if (command == "setWall" || command == "clearWall") {
        DeclareWall(line, words, command == "setWall", trueMaze);
        // Walls is reported even when DeclareWall refused the arguments, so a window may redraw
        // for nothing.
        return {std::nullopt, MouseChange::Walls};
    }
    if (command == "setColor") {
        if (words.size() != 4) {
            LogBadArguments(line, UiText("MouseProtocol", "setColor X Y C の形で書いてください"));
            return {};
        }
        const auto cell = CellArgument(words, line);
        if (!cell) return {};
        if (words[3].size() != 1 || std::strchr(kColorLetters, words[3].front()) == nullptr) {
            LogBadArguments(line, FillText(UiText("MouseProtocol",
                                                  "色は %1 のどれか 1 文字でなければなりません"),
                                           {kColorLetters}));
            return {};
        }
        // The letter itself is stored; 0 stands for no colour, as clearColor writes.
        colors_[static_cast<size_t>(*cell)] = static_cast<uint8_t>(words[3].front());
        return {std::nullopt, MouseChange::Colors};
    }
    if (command == "clearColor" || command == "clearText") {
        if (words.size() != 3) {
            LogBadArguments(
                line, FillText(UiText("MouseProtocol", "%1 X Y の形で書いてください"), {command}));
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
        // The mouse returns to the start facing North, the current run is abandoned, and
        // penaltyDue_ charges the next run; Teleported tells the drive log the jump was not
        // driven.
        position_ = kStartCentre;
        heading_ = MouseHeading::N;
        wasReset_ = false;
        penaltyDue_ = true;
        stats_.runUnderWay = false;
        drive_.Teleported();
        return {"ack", MouseChange::Reset};
    }
    if (command == "getStat") {
        if (words.size() != 2) {
            LogBadArguments(line, UiText("MouseProtocol", "getStat NAME の形で書いてください"));
            // A malformed or unknown request answers -1, the same answer as a figure that has no
            // value yet.
            return {"-1"};
        }
        auto text = StatText(words[1]);
        if (!text) {
            LogBadArguments(line, UiText("MouseProtocol", "その名前の数値はありません"));
            return {"-1"};
        }
        return {std::move(text)};
    }
    Log(FillText(UiText("MouseProtocol", "未知のコマンドを無視しました (応答なし): 「%1」"),
                 {Printable(line)}));
    // No answer, so a program that does not wait for one stays in step.
    return {};
}

MouseReply MouseProtocol::WallQuery(std::string_view line,
                                    const std::vector<std::string_view>& words, int eighths,
                                    const WallMap& trueMaze) {
    Count halfSteps{1, false};
    // An unparsable count falls back to Count{}, value 0, which the test below refuses along with
    // 0 and negatives.
    if (words.size() == 2) halfSteps = CountArgument(words[1]).value_or(Count{});
    if (words.size() > 2 || halfSteps.value < 1) {
        LogBadArguments(line,
                        UiText("MouseProtocol",
                               "N は 1 以上の整数 1 つでなければなりません: false と答えました"));
        return {"false"};
    }
    if (halfSteps.tooLarge) LogTooLarge(line);
    // Capping keeps huge counts from stepping endlessly; any count past the maze answers alike.
    const int64_t limit = std::min(halfSteps.value, kBeyondTheMaze);
    const MouseHeading way = Turned(heading_, eighths);
    const int64_t open = OpenHalfSteps(trueMaze, maze_, position_, way, limit);
    // All limit half steps open means no wall within reach.
    if (open == limit) return {Bool(false)};
    // What the answer told the program: the first wall met (a post or the frame tells nothing
    // about the map's edges).
    LatticePoint at = position_;
    // Walks to the last open point, e.g. limit 3 with open 1 stops one half step out, and looks at
    // what blocks the next step.
    for (int64_t step = 0; step < open; ++step) at = HalfStep(at, way);
    const HalfStepBarrier barrier = BarrierOf(at, way);
    // Only a wall is recorded as revealed, with the command number; a post or the frame says
    // nothing about the map.
    if (barrier.kind == HalfStepBarrier::Kind::Wall) {
        wallLedger_.WallRevealed(maze_, barrier.x, barrier.y, barrier.side, stats_.commands);
    }
    return {Bool(true)};
}

MouseReply MouseProtocol::Move(std::string_view line, const std::vector<std::string_view>& words,
                               int64_t halfStepsPerUnit, const WallMap& trueMaze) {
    Count units{1, false};
    bool bad = words.size() > 2;
    if (words.size() == 2) {
        if (const auto n = CountArgument(words[1]))
            units = *n;
        else
            bad = true;
    }
    // A malformed count counts as a crash and moves nothing.
    if (bad) {
        LogBadArguments(
            line, UiText("MouseProtocol", "N は整数 1 つでなければなりません: crash と答えました"));
        ++stats_.crashes;
        return {"crash"};
    }
    if (units.value < 1) {
        ++stats_.crashes;
        Log(FillText(UiText("MouseProtocol",
                            "衝突: 「%1」は 1 未満の距離を求めています。マウスは動きません"),
                     {Printable(line)}));
        return {"crash"};
    }
    if (units.tooLarge) LogTooLarge(line);
    // Beyond the maze every count drives alike: as far as the way is open, then a crash.
    const int64_t wanted = std::min(units.value, kBeyondTheMaze) * halfStepsPerUnit;
    const int64_t open = OpenHalfSteps(trueMaze, maze_, position_, heading_, wanted);
    MouseReply reply{"ack"};
    // A move blocked at once keeps change None, so the window neither redraws nor paces, though
    // the answer is crash.
    if (open > 0) {
        reply.change = MouseChange::Moved;
        reply.halfStepsDriven = static_cast<int32_t>(open);
        reply.diagonal = IsDiagonal(heading_);
    }
    // The start point is kept for the crash log, since position_ advances below.
    const LatticePoint from = position_;
    // Steps are numbered from 1 so DriveHalfStep can price the first four of a move apart.
    for (int64_t step = 1; step <= open; ++step) DriveHalfStep(step, reply);
    // The mouse stays where the open half steps took it; the crash only changes the answer and the
    // log.
    if (open < wanted) {
        ++stats_.crashes;
        reply.answer = "crash";
        Log(FillText(
            UiText("MouseProtocol",
                   "衝突: 「%1」は %2 から%3向きに半区画 %4 歩進んだところで壁に当たりました。"
                   "マウスはそこで止まります"),
            {Printable(line), PointText(from), HeadingText(heading_), std::to_string(open)}));
    }
    return reply;
}

void MouseProtocol::LogTooLarge(std::string_view line) {
    Log(FillText(UiText("MouseProtocol",
                        "「%1」の N は大きすぎます: 迷路のどこまでも届く数として扱いました"),
                 {Printable(line)}));
}

void MouseProtocol::DriveHalfStep(int64_t stepInMove, MouseReply& reply) {
    // Only leaving the start centre outside a run starts one; passing it mid-run does not.
    if (position_ == kStartCentre && !stats_.runUnderWay) {
        // Leaving the start cell's centre starts a run.
        stats_.runUnderWay = true;
        stats_.currentHalfSteps = 0;
        stats_.currentTurns45 = 0;
        stats_.currentEffectiveQuarters = 0;
        drive_.StartRun();
        // The 60-quarter charge after an ackReset is made once, to both the run and the total.
        if (penaltyDue_) {
            stats_.currentEffectiveQuarters = 60;
            stats_.totalEffectiveQuarters += 60;
            penaltyDue_ = false;
        }
    }
    const LatticePoint from = position_;
    position_ = HalfStep(from, heading_);
    drive_.HalfStep(heading_, stats_.runUnderWay);
    // The first four half steps of a move cost 2 quarters each, later ones 1: six half steps cost
    // 4·2 + 2·1 = 10 quarters.
    const int64_t quarters = stepInMove <= 4 ? 2 : 1;
    ++stats_.totalHalfSteps;
    stats_.totalEffectiveQuarters += quarters;
    if (stats_.runUnderWay) {
        ++stats_.currentHalfSteps;
        stats_.currentEffectiveQuarters += quarters;
    }
    if (IsDiagonal(heading_)) {
        // A diagonal half step crosses a cell corner; the bits accumulate per cell, so every
        // corner ever cut stays set.
        diagonals_[static_cast<std::size_t>(CrossedCell(from, heading_))] |=
            CutCorner(from, heading_);
    }
    // CellEntered is empty when the half step ends on no cell's centre, and then nothing is
    // visited.
    if (const std::optional<int32_t> cell = CellEntered(from, heading_)) Visit(*cell, reply);
}

void MouseProtocol::Visit(int32_t cell, MouseReply& reply) {
    uint8_t& visited = visited_[static_cast<size_t>(cell)];
    if (visited == 0) {
        visited = 1;
        ++stats_.cellsVisited;
    }
    if (maze_.IsGoal(cell)) {
        if (stats_.runUnderWay) {
            stats_.runUnderWay = false;
            // A run scores its effective quarters plus 2 per 45-degree turn: 40 quarters and 6
            // turns give 52. The run becomes the best only when strictly lower, so a tie keeps the
            // old best.
            const int64_t current = stats_.currentEffectiveQuarters + 2 * stats_.currentTurns45;
            const int64_t best = stats_.bestEffectiveQuarters + 2 * stats_.bestTurns45;
            if (!stats_.hasBestRun || current < best) {
                drive_.KeepRunAsBest(!stats_.hasBestRun);
                stats_.hasBestRun = true;
                stats_.bestHalfSteps = stats_.currentHalfSteps;
                stats_.bestTurns45 = stats_.currentTurns45;
                stats_.bestEffectiveQuarters = stats_.currentEffectiveQuarters;
            }
        }
        // goalEverEntered_ is never cleared, not even by ackReset, so firstGoal fires once per
        // protocol object.
        if (!goalEverEntered_) {
            goalEverEntered_ = true;
            reply.firstGoal = true;
        }
    } else if (position_ == kStartCentre) {
        // Visit runs after position_ moved, so this is the mouse arriving at the start centre with
        // a run under way.
        stats_.runUnderWay = false;  // back on the start cell without a goal: run abandoned
    }
}

MouseReply MouseProtocol::Turn(int eighths) {
    heading_ = Turned(heading_, eighths);
    // Turns count by size regardless of direction; left and right cost alike.
    const int64_t turns45 = eighths < 0 ? -eighths : eighths;
    stats_.totalTurns45 += turns45;
    if (stats_.runUnderWay) stats_.currentTurns45 += turns45;
    return {"ack", MouseChange::Turned};
}

std::optional<int32_t> MouseProtocol::CellArgument(const std::vector<std::string_view>& words,
                                                   std::string_view line) {
    // Callers check the word count first, so words[1] and words[2] exist.
    const auto x = Integer(words[1]);
    const auto y = Integer(words[2]);
    if (!x || !y) {
        LogBadArguments(line, UiText("MouseProtocol", "X と Y は整数でなければなりません"));
        return {};
    }
    if (*x < 0 || *y < 0 || *x >= maze_.width || *y >= maze_.height) {
        LogBadArguments(line,
                        FillText(UiText("MouseProtocol", "その区画は %1x%2 の迷路の外です"),
                                 {std::to_string(maze_.width), std::to_string(maze_.height)}));
        return {};
    }
    // The bounds check keeps both values within the maze size, so they fit int32_t.
    return CellIndex(static_cast<int32_t>(*x), static_cast<int32_t>(*y));
}

void MouseProtocol::DeclareWall(std::string_view line, const std::vector<std::string_view>& words,
                                bool present, const WallMap& trueMaze) {
    const std::string_view command = words.front();
    if (words.size() != 4) {
        LogBadArguments(
            line, FillText(UiText("MouseProtocol", "%1 X Y D の形で書いてください"), {command}));
        return;
    }
    const auto cell = CellArgument(words, line);
    if (!cell) return;
    const auto side = Direction(words[3]);
    if (!side) {
        LogBadArguments(line,
                        UiText("MouseProtocol", "方向は n, e, s, w のどれかでなければなりません"));
        return;
    }
    const auto mark = [&](int32_t at, uint8_t bit) {
        uint8_t& byte = walls_[static_cast<size_t>(at)];
        // Only the low nibble is set or cleared; higher bits in the byte stay as they were.
        byte = static_cast<uint8_t>(present ? byte | (bit & 0x0F) : byte & ~(bit & 0x0F));
    };
    mark(*cell, *side);
    if (present) {
        // Only a set wall goes to the ledger, with the true maze for comparison; clearing records
        // nothing.
        wallLedger_.WallSet(maze_, trueMaze, CellX(*cell), CellY(*cell), *side, stats_.commands);
    }
    const int32_t nx = CellX(*cell) + SideDeltaX(*side);
    const int32_t ny = CellY(*cell) + SideDeltaY(*side);
    // The same edge seen from the neighbour is its reversed side, e.g. the East wall of (x,y) is
    // the West wall of (x+1,y); on the frame only one cell is marked.
    if (maze_.Contains(nx, ny)) mark(CellIndex(nx, ny), Reversed(*side));
}

void MouseProtocol::SetText(std::string_view line, const std::vector<std::string_view>& words) {
    // Exactly three words are accepted and leave the cell's text empty.
    if (words.size() < 3) {
        LogBadArguments(line, UiText("MouseProtocol", "setText X Y TEXT の形で書いてください"));
        return;
    }
    const auto cell = CellArgument(words, line);
    if (!cell) return;
    // The text is the rest of the line after Y and its blanks; the line is already trimmed.
    const size_t afterY = static_cast<size_t>(words[2].data() + words[2].size() - line.data());
    std::string_view rest = line.substr(afterY);
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    // Inner blanks are kept and the text is cut to kMaxText bytes before non-printable bytes turn
    // into '?', so "hello world" keeps "hello worl".
    std::string text(rest.substr(0, kMaxText));
    for (char& c : text) {
        if (!IsPrintable(c)) c = '?';
    }
    texts_[static_cast<size_t>(*cell)] = std::move(text);
}

std::optional<std::string> MouseProtocol::StatText(std::string_view name) const {
    // Best-run figures answer -1 until some run has reached a goal; the others always have a
    // value.
    const auto best = [&](std::string value) {
        return stats_.hasBestRun ? std::move(value) : std::string("-1");
    };
    if (name == "total-distance") return HalvesText(stats_.totalHalfSteps);
    if (name == "total-turns") return HalvesText(stats_.totalTurns45);
    if (name == "best-run-distance") return best(HalvesText(stats_.bestHalfSteps));
    if (name == "best-run-turns") return best(HalvesText(stats_.bestTurns45));
    if (name == "current-run-distance") return HalvesText(stats_.currentHalfSteps);
    if (name == "current-run-turns") return HalvesText(stats_.currentTurns45);
    if (name == "total-effective-distance") return QuartersText(stats_.totalEffectiveQuarters);
    if (name == "best-run-effective-distance") {
        return best(QuartersText(stats_.bestEffectiveQuarters));
    }
    if (name == "current-run-effective-distance") {
        return QuartersText(stats_.currentEffectiveQuarters);
    }
    if (name == "score") return ScoreText(stats_);
    return std::nullopt;
}

}  // namespace varnok
