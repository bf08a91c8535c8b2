/*
 * Pulls comma-terminated hexadecimal numbers one at a time from a byte span, counting lines and
 * the ordinal of the number being read. After the first failure the problem is kept and every
 * later Next returns nothing. The caller can then read line(), number() and problem() for the
 * failed number.
 */
#include "MazeTextScanner.h"

namespace varnok {

namespace {

bool IsWhiteSpace(uint8_t ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

int HexValue(uint8_t ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

}  // namespace

void MazeTextScanner::SkipWhiteSpace() {
    // In a CR LF pair only the LF counts a line, so such a pair advances line_ once.
    while (!AtEnd() && IsWhiteSpace(Peek())) {
        // A CR LF pair, a lone LF and a lone CR each end one line.
        if (Peek() == '\n' || (Peek() == '\r' && (pos_ + 1 >= text_.size() || Peek(1) != '\n'))) {
            ++line_;
        }
        ++pos_;
    }
}

std::optional<uint32_t> MazeTextScanner::Fail(Problem problem) {
    problem_ = problem;
    // Only these two problems stop at a real byte. The end cases are checked before them, so Peek
    // is valid here.
    if (problem == Problem::BadDigit || problem == Problem::MissingComma) found_ = Peek();
    return std::nullopt;
}

std::optional<uint32_t> MazeTextScanner::Next() {
    if (problem_ != Problem::None) return std::nullopt;
    ++number_;
    SkipWhiteSpace();
    if (AtEnd()) return Fail(Problem::EndOfFile);
    lastContentLine_ = line_;

    // The "0x" prefix is optional, so "1a," reads as 26. A lone "0x," fails with BadDigit on the
    // comma.
    if (Peek() == '0' && pos_ + 1 < text_.size() && (Peek(1) == 'x' || Peek(1) == 'X')) pos_ += 2;
    if (AtEnd()) return Fail(Problem::EndInNumber);
    if (HexValue(Peek()) < 0) return Fail(Problem::BadDigit);

    // Leading zeros are harmless; only the value must fit.
    uint64_t value = 0;
    while (!AtEnd() && HexValue(Peek()) >= 0) {
        value = value * 16 + static_cast<uint64_t>(HexValue(Peek()));
        // Checked after each digit, so "0x100000000," fails with TooLarge at its ninth digit.
        if (value > UINT32_MAX) return Fail(Problem::TooLarge);
        ++pos_;
    }
    if (AtEnd()) return Fail(Problem::EndInNumber);
    if (Peek() != ',') return Fail(Problem::MissingComma);
    ++pos_;
    return static_cast<uint32_t>(value);
}

}  // namespace varnok
