#include "MazeDrawing.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "ByteText.h"
#include "core/UiText.h"

namespace varnok {

namespace {

constexpr int kMaxCells = kGridSize;
constexpr int kMaxLines = 2 * kMaxCells + 1;
std::string FrameGap() {
    return UiText("MazeDrawing", "外枠の壁がありません (迷路は外枠で閉じている必要があります)");
}

// One line of the text: [begin, end) without its line end; number is 1-based.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    int number = 0;
};

std::span<const uint8_t> WithoutByteOrderMark(std::span<const uint8_t> bytes) {
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        return bytes.subspan(3);
    }
    return bytes;
}

// Hands out the lines of a text one by one; LF, CR LF and a lone CR each end a line.
class LineCursor {
public:
    explicit LineCursor(std::span<const uint8_t> text) : text_(text) {}

    std::optional<Line> Next() {
        if (pos_ >= text_.size()) return std::nullopt;
        Line line{pos_, pos_, ++number_};
        while (line.end < text_.size() && text_[line.end] != '\n' && text_[line.end] != '\r') {
            ++line.end;
        }
        pos_ = line.end;
        if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n' &&
            (pos_ == line.end || text_[pos_ - 1] == '\r')) {
            ++pos_;
        }
        return line;
    }

private:
    std::span<const uint8_t> text_;
    size_t pos_ = 0;
    int number_ = 0;
};

bool IsBlank(uint8_t ch) {
    return ch == ' ' || ch == '\t';
}
bool IsPost(uint8_t ch) {
    return ch == 'o' || ch == '+';
}

// Length of the line without its trailing blanks.
size_t TrimmedLength(std::span<const uint8_t> text, const Line& line) {
    size_t end = line.end;
    while (end > line.begin && IsBlank(text[end - 1])) --end;
    return end - line.begin;
}

bool IsBlankLine(std::span<const uint8_t> text, const Line& line) {
    return TrimmedLength(text, line) == 0;
}

bool IsTextOnly(std::span<const uint8_t> text) {
    return std::all_of(text.begin(), text.end(), [](uint8_t ch) {
        return (ch >= 0x20 && ch < 0x7F) || ch == '\t' || ch == '\r' || ch == '\n';
    });
}

// A whole row of posts with "---" or three blanks between them, at least one cell wide.
bool IsWholePostRow(std::span<const uint8_t> text, const Line& line) {
    const size_t length = TrimmedLength(text, line);
    if (length < 5 || (length - 1) % 4 != 0) return false;
    const uint8_t* row = text.data() + line.begin;
    for (size_t c = 0; c < length; c += 4) {
        if (!IsPost(row[c])) return false;
        if (c + 4 < length) {
            const uint8_t wall = row[c + 1];
            if ((wall != '-' && wall != ' ') || row[c + 2] != wall || row[c + 3] != wall) {
                return false;
            }
        }
    }
    return true;
}

std::optional<Line> FirstContentLine(LineCursor& cursor, std::span<const uint8_t> text) {
    for (std::optional<Line> line = cursor.Next(); line; line = cursor.Next()) {
        if (!IsBlankLine(text, *line)) return line;
    }
    return std::nullopt;
}

// Reads a drawing line by line from the top and stops at the first fault. The faults refused,
// and why:
// - a post missing or a character out of place in a post line, a wall column holding something
//   other than '|' or a blank, a wall or post character inside a cell: the columns no longer
//   line up, so no wall could be placed with confidence;
// - a line shorter or longer than the first one (trailing blanks aside): a ragged row;
// - more than 32 cells across or down: the grid has no room;
// - a gap in the outer frame: archive drawings always close it, so a gap means a damaged file;
// - tabs and bytes that are not printable ASCII anywhere in the drawing: they break the columns;
// - a drawing that ends after a row of cells (no bottom frame), or text after the drawing (a
//   blank line inside it, or a second drawing);
// - an 'S' outside the bottom-left cell: every run here starts in the South-West corner.
// Labels inside cells other than 'S' and 'G' are accepted and ignored.
class DrawingParser {
public:
    DrawingParser(std::span<const uint8_t> text, const std::string& path)
        : text_(text), path_(path) {}

    std::variant<MazeFileData, MazeFileError> Parse();

private:
    struct Mark {
        int line;
        int column;
        int cellRow;  // 0 = the top row of cells
        int x;
    };

    void Fail(int line, int column, std::string reason) {
        if (fault_) return;
        MazeFileError error{MazeFileErrorKind::MalformedDrawing, path_, line, 0, "", column};
        error.message =
            FillText(UiText("MazeDrawing",
                            "ファイル「%1」の %2 行目 %3 桁目が迷路の図として読めません: %4。"),
                     {path_, std::to_string(line), std::to_string(column), reason});
        fault_ = std::move(error);
    }
    uint8_t At(const Line& line, size_t column) const { return text_[line.begin + column]; }
    // A fault for a byte that no drawing holds anywhere; true when there was one.
    bool CheckByte(const Line& line, size_t column);
    bool CheckLength(const Line& line);
    void PostLine(const Line& line, bool top);
    void CellLine(const Line& line);
    MazeFileData Build() const;

    std::span<const uint8_t> text_;
    const std::string& path_;
    std::optional<MazeFileError> fault_;
    int width_ = 0;
    size_t expectedLength_ = 0;                              // 4 * width + 1
    std::vector<std::array<bool, kMaxCells>> horizontal_;    // per post line, per cell: "---"
    std::vector<std::array<bool, kMaxCells + 1>> vertical_;  // per cell line, per column: '|'
    std::vector<int> bottomFrameGaps_;                       // columns of the last post line
    std::vector<Mark> goals_;
    std::vector<Mark> starts_;
};

bool DrawingParser::CheckByte(const Line& line, size_t column) {
    const uint8_t ch = At(line, column);
    if (ch == '\t') {
        Fail(line.number, static_cast<int>(column) + 1,
             UiText("MazeDrawing", "タブがあります (桁は空白でそろえてください)"));
        return true;
    }
    if (ch < 0x20 || ch >= 0x7F) {
        Fail(line.number, static_cast<int>(column) + 1,
             FillText(UiText("MazeDrawing", "迷路の図に使えない%1があります"), {DescribeByte(ch)}));
        return true;
    }
    return false;
}

// Every line of the drawing is as long as the first one.
bool DrawingParser::CheckLength(const Line& line) {
    const size_t length = TrimmedLength(text_, line);
    if (length < expectedLength_) {
        Fail(line.number, static_cast<int>(length) + 1,
             FillText(
                 UiText("MazeDrawing", "行が途中で終わっています (1 行目と同じ %1 桁が必要です)"),
                 {std::to_string(expectedLength_)}));
        return true;
    }
    if (length > expectedLength_) {
        const int column = static_cast<int>(expectedLength_) + 1;
        if (horizontal_.empty()) {  // the first line: its length was cut to 32 cells
            Fail(line.number, column, UiText("MazeDrawing", "迷路の幅が 32 区画を超えています"));
        } else {
            Fail(line.number, column, UiText("MazeDrawing", "行が 1 行目より長くなっています"));
        }
        return true;
    }
    return false;
}

void DrawingParser::PostLine(const Line& line, bool top) {
    const size_t length = TrimmedLength(text_, line);
    std::array<bool, kMaxCells> walls{};
    std::optional<int> firstGap;
    for (size_t c = 0; c < std::min(length, expectedLength_); ++c) {
        if (CheckByte(line, c)) return;
        const uint8_t ch = At(line, c);
        const int column = static_cast<int>(c) + 1;
        if (c % 4 == 0) {
            if (!IsPost(ch)) {
                Fail(line.number, column,
                     FillText(
                         UiText("MazeDrawing", "柱 (「o」か「+」) があるはずの位置に%1があります"),
                         {DescribeByte(ch)}));
                return;
            }
            continue;
        }
        // A wall is "---", an opening three blanks; the segment's first character decides.
        const size_t first = c - (c % 4) + 1;
        const uint8_t kind = At(line, first);
        if ((kind != '-' && kind != ' ') || ch != kind) {
            Fail(line.number, column,
                 FillText(
                     UiText("MazeDrawing", "柱の間は「---」か空白 3 つのはずですが、%1があります"),
                     {DescribeByte(ch)}));
            return;
        }
        if (c == first) {
            const auto x = static_cast<size_t>(c / 4);
            walls[x] = kind == '-';
            if (!walls[x] && top) {
                Fail(line.number, column, FrameGap());
                return;
            }
            if (!walls[x] && !firstGap) firstGap = column;
        }
    }
    if (CheckLength(line)) return;
    horizontal_.push_back(walls);
    bottomFrameGaps_.clear();
    if (firstGap) bottomFrameGaps_.push_back(*firstGap);
}

void DrawingParser::CellLine(const Line& line) {
    const size_t length = TrimmedLength(text_, line);
    std::array<bool, kMaxCells + 1> walls{};
    const int cellRow = static_cast<int>(vertical_.size());
    for (size_t c = 0; c < std::min(length, expectedLength_); ++c) {
        if (CheckByte(line, c)) return;
        const uint8_t ch = At(line, c);
        const int column = static_cast<int>(c) + 1;
        const int x = static_cast<int>(c / 4);
        if (c % 4 == 0) {
            if (ch != '|' && ch != ' ') {
                Fail(line.number, column,
                     FillText(
                         UiText("MazeDrawing", "縦の壁「|」か空白があるはずの位置に%1があります"),
                         {DescribeByte(ch)}));
                return;
            }
            if (ch == ' ' && (c == 0 || c + 1 == expectedLength_)) {
                Fail(line.number, column, FrameGap());
                return;
            }
            walls[static_cast<size_t>(x)] = ch == '|';
            continue;
        }
        if (ch == '|' || ch == '-' || IsPost(ch)) {
            Fail(line.number, column,
                 FillText(UiText("MazeDrawing", "区画の中に壁か柱の文字%1があります"),
                          {DescribeByte(ch)}));
            return;
        }
        if (ch == 'G' || ch == 'g') goals_.push_back({line.number, column, cellRow, x});
        if (ch == 'S' || ch == 's') starts_.push_back({line.number, column, cellRow, x});
    }
    if (CheckLength(line)) return;
    vertical_.push_back(walls);
}

std::variant<MazeFileData, MazeFileError> DrawingParser::Parse() {
    LineCursor cursor(text_);
    const std::optional<Line> first = FirstContentLine(cursor, text_);
    if (!first) {
        Fail(1, 1, UiText("MazeDrawing", "迷路の図がありません"));
        return *fault_;
    }
    // The first line fixes the width; a line too short for one cell is checked as one cell wide.
    const size_t firstLength = TrimmedLength(text_, *first);
    width_ = static_cast<int>(std::clamp<size_t>((firstLength + 2) / 4, 1, kMaxCells));
    expectedLength_ = 4 * static_cast<size_t>(width_) + 1;

    int lines = 0;
    int lastNumber = first->number;
    std::optional<Line> line = first;
    for (; line && !IsBlankLine(text_, *line); line = cursor.Next()) {
        if (lines == kMaxLines) {
            Fail(line->number, 1, UiText("MazeDrawing", "迷路の高さが 32 区画を超えています"));
            return *fault_;
        }
        if (lines % 2 == 0) {
            PostLine(*line, lines == 0);
        } else {
            CellLine(*line);
        }
        if (fault_) return *fault_;
        lastNumber = line->number;
        ++lines;
    }
    if (lines == 1) {
        Fail(lastNumber + 1, 1,
             UiText("MazeDrawing", "区画の行がありません (柱と壁の行の下に区画の行が必要です)"));
        return *fault_;
    }
    if (lines % 2 == 0) {
        Fail(lastNumber + 1, 1,
             UiText("MazeDrawing",
                    "迷路の図が区画の行で終わっています (一番下に柱と壁の行が必要です)"));
        return *fault_;
    }

    // Faults known only once the last line is read: the bottom frame and the start mark. The
    // earliest in the file is reported.
    std::vector<std::pair<std::pair<int, int>, std::string>> late;
    for (const int column : bottomFrameGaps_) {
        late.push_back({{lastNumber, column}, FrameGap()});
    }
    const int bottomRow = static_cast<int>(vertical_.size()) - 1;
    for (const Mark& start : starts_) {
        if (start.cellRow != bottomRow || start.x != 0) {
            late.push_back({{start.line, start.column},
                            UiText("MazeDrawing", "スタート「S」は左下の区画にしか置けません")});
        }
    }
    if (!late.empty()) {
        const auto earliest =
            std::min_element(late.begin(), late.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        Fail(earliest->first.first, earliest->first.second, earliest->second);
        return *fault_;
    }

    for (line = cursor.Next(); line; line = cursor.Next()) {
        if (IsBlankLine(text_, *line)) continue;
        size_t column = 0;
        while (IsBlank(At(*line, column))) ++column;
        Fail(line->number, static_cast<int>(column) + 1,
             UiText("MazeDrawing",
                    "迷路の図の後に余分な行があります (図の途中に空行があるのかもしれません)"));
        return *fault_;
    }
    return Build();
}

MazeFileData DrawingParser::Build() const {
    MazeFileData data;
    data.fileKind = 1;
    data.format = MazeFormat::AsciiDrawing;
    data.width = width_;
    data.height = static_cast<int32_t>(vertical_.size());
    const int height = data.height;

    WallMap& maze = data.maze;
    for (int row = 0; row < height; ++row) {
        const int y = height - 1 - row;
        for (int x = 0; x <= width_; ++x) {
            if (!vertical_[static_cast<size_t>(row)][static_cast<size_t>(x)]) continue;
            if (x > 0) maze[CellIndex(x - 1, y)] |= East;
            if (x < width_) maze[CellIndex(x, y)] |= West;
        }
    }
    // Post line j is the North side of row height - 1 - j and the South side of the row above.
    for (int j = 0; j <= height; ++j) {
        for (int x = 0; x < width_; ++x) {
            if (!horizontal_[static_cast<size_t>(j)][static_cast<size_t>(x)]) continue;
            const int below = height - 1 - j;
            if (below >= 0) maze[CellIndex(x, below)] |= North;
            if (below + 1 < height) maze[CellIndex(x, below + 1)] |= South;
        }
    }

    for (const Mark& goal : goals_)
        data.goals.push_back(CellIndex(goal.x, height - 1 - goal.cellRow));
    std::sort(data.goals.begin(), data.goals.end());
    data.goals.erase(std::unique(data.goals.begin(), data.goals.end()), data.goals.end());
    if (!data.goals.empty()) data.goalOrigin = GoalOrigin::Marked;
    return data;
}

}  // namespace

bool LooksLikeMazeDrawing(std::span<const uint8_t> bytes) {
    const std::span<const uint8_t> text = WithoutByteOrderMark(bytes);
    LineCursor cursor(text);
    const std::optional<Line> first = FirstContentLine(cursor, text);
    if (!first || first->end - first->begin < 2) return false;
    const uint8_t post = text[first->begin];
    const uint8_t next = text[first->begin + 1];
    if (!IsPost(post) || (next != '-' && next != ' ')) return false;
    return IsWholePostRow(text, *first) || IsTextOnly(text);
}

std::variant<MazeFileData, MazeFileError> ParseMazeDrawing(std::span<const uint8_t> bytes,
                                                           const std::string& path) {
    return DrawingParser(WithoutByteOrderMark(bytes), path).Parse();
}

}  // namespace varnok
