#pragma once
// Reads the comma-terminated hexadecimal numbers of a text maze file.

#include <cstdint>
#include <optional>
#include <span>

namespace varnok {

// Reads numbers one after another: white space before a number is skipped, a "0x" or "0X" prefix
// is optional, digits may be of either case, and a comma must follow the last digit at once.
// Line ends carry no meaning except for the line numbers of failures. The first failure stops the
// scanner; it keeps what went wrong and where.
class MazeTextScanner {
public:
    enum class Problem {
        None,
        EndOfFile,     // the text ends before the number starts
        BadDigit,      // the number (or what follows its prefix) does not start with a digit
        MissingComma,  // something other than a comma follows the digits
        EndInNumber,   // the text ends inside the number, before its comma
        TooLarge,      // the value does not fit in 32 bits
    };

    explicit MazeTextScanner(std::span<const uint8_t> text) : text_(text) {}

    // The next number, or nullopt after a failure (then problem() and the rest say why).
    std::optional<uint32_t> Next();

    Problem problem() const { return problem_; }
    // 1-based count of the number being read when the scanner failed (or of the last one read).
    int number() const { return number_; }
    // 1-based line of the failure: where the offending byte stands, or for an early end of the
    // text the last line that holds anything but white space.
    int line() const { return problem_ == Problem::EndOfFile ? lastContentLine_ : line_; }
    // The offending byte for BadDigit and MissingComma.
    uint8_t found() const { return found_; }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    uint8_t Peek(size_t ahead = 0) const { return text_[pos_ + ahead]; }
    void SkipWhiteSpace();
    std::optional<uint32_t> Fail(Problem problem);

    std::span<const uint8_t> text_;
    size_t pos_ = 0;
    int line_ = 1;
    int lastContentLine_ = 1;
    int number_ = 0;
    Problem problem_ = Problem::None;
    uint8_t found_ = 0;
};

}  // namespace varnok
