/*
 * Reads and writes maze files. ReadMazeFile loads the start of a user file and passes its bytes
 * and whole size to Parse, which ParseMazeBytes also uses for content already in memory. Parse
 * picks one reader from the first byte, the drawing test and the size. Each reader returns either
 * a filled MazeFileData or a MazeFileError whose message names the file. The text reader pulls 132
 * numbers from MazeTextScanner and unpacks them row by row, North first. FormatMazeFile packs rows
 * the same way in reverse, and WriteMazeFile hands those bytes to WriteAtomically.
 */
#include "MazeFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "AtomicWrite.h"
#include "ByteText.h"
#include "ClassicMazeFile.h"
#include "MazeDrawing.h"
#include "MazeTextScanner.h"
#include "ShiftJisText.h"
#include "UserFileRead.h"
#include "core/UiText.h"

namespace varnok {

namespace {

// A text maze file is 1520 bytes; anything past its 132nd number is ignored, so the reader looks
// at no more than this much (a huge file picked by mistake cannot exhaust memory).
constexpr size_t kReadLimit = size_t{1} << 20;

// Builds errors that have no position in the file, so line and number stay 0.
MazeFileError MakeError(MazeFileErrorKind kind, const std::string& path, std::string message) {
    return MazeFileError{kind, path, 0, 0, std::move(message)};
}

// Turns the scanner's stopping reason into the detail text that ends a MalformedText message. When
// the file was cut at the read limit, running out of input means the 132 numbers were not within
// the part that was read, so both end cases share one message then.
std::string DescribeProblem(const MazeTextScanner& scanner, bool truncated) {
    using Problem = MazeTextScanner::Problem;
    switch (scanner.problem()) {
        case Problem::EndOfFile:
        case Problem::EndInNumber:
            if (truncated) {
                return UiText("MazeFile", "ファイルの先頭 1 MiB に数値が 132 個そろっていません");
            }
            // Separates input ending before a number started from input ending inside one.
            if (scanner.problem() == Problem::EndOfFile) {
                return UiText("MazeFile",
                              "数値がないままファイルが終わっています (数値は 132 個必要です)");
            }
            return UiText("MazeFile",
                          "数値の途中でファイルが終わっています (数値の後にはコンマが必要です)");
        case Problem::BadDigit:
            return FillText(UiText("MazeFile", "16 進数の数字ではない%1があります"),
                            {DescribeByte(scanner.found())});
        case Problem::MissingComma:
            return FillText(UiText("MazeFile", "数値の後にコンマではなく%1があります"),
                            {DescribeByte(scanner.found())});
        case Problem::TooLarge:
            return UiText("MazeFile", "数値が 32 ビットに収まりません");
        case Problem::None:
            break;
    }
    return UiText("MazeFile", "読み取れません");
}

// The title: the 16 bytes of the four title words, most significant byte first, up to the first
// zero byte, as Shift_JIS text.
std::string TitleFromWords(const std::array<uint32_t, 4>& words) {
    // Bytes are taken from the most significant end of each word, so a first word 0x12340000
    // contributes 0x12 and 0x34 and then ends the title. A title with no zero byte uses all 16
    // bytes.
    std::string bytes;
    for (uint32_t word : words) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            const auto byte = static_cast<char>((word >> shift) & 0xFF);
            if (byte == 0) return DecodeShiftJis(bytes);
            bytes += byte;
        }
    }
    return DecodeShiftJis(bytes);
}

// Reads exactly kTextMazeNumbers numbers and then stops, so nothing after the 132nd is looked at.
// The first failure returns at once with the scanner's line and 1-based number: a fault in the
// fifth number reports number 5.
std::variant<MazeFileData, MazeFileError> ParseText(std::span<const uint8_t> bytes,
                                                    const std::string& path, bool truncated) {
    MazeTextScanner scanner(bytes);
    std::array<uint32_t, kTextMazeNumbers> numbers{};
    for (uint32_t& number : numbers) {
        const std::optional<uint32_t> value = scanner.Next();
        if (!value) {
            MazeFileError error{MazeFileErrorKind::MalformedText, path, scanner.line(),
                                scanner.number(), ""};
            error.message = FillText(
                UiText("MazeFile", "ファイル「%1」の %2 行目、%3 番目の数値が読めません: %4。"),
                {path, std::to_string(error.line), std::to_string(error.number),
                 DescribeProblem(scanner, truncated)});
            return error;
        }
        number = *value;
    }

    MazeFileData data;
    // fileKind 2 makes isText true, so a later save writes text again.
    data.fileKind = 2;
    data.format = MazeFormat::Text;
    data.title = TitleFromWords({numbers[0], numbers[1], numbers[2], numbers[3]});
    // Data line k holds row y = 31 - k; its word j holds the cells x = 8j .. 8j + 7, the most
    // significant digit being the western cell.
    for (int k = 0; k < kGridSize; ++k) {
        // Line k = 0 is row 31, the North edge, taken from numbers[4..7]. Line k = 31 is row 0,
        // taken from numbers[128..131].
        const int y = kGridSize - 1 - k;
        for (int j = 0; j < 4; ++j) {
            const uint32_t word = numbers[4 + 4 * k + j];
            for (int i = 0; i < 8; ++i) {
                // For i = 0 the shift is 28, which takes the top digit into cell x = 8j. For i = 7
                // the shift is 0, giving cell 8j + 7. So a first word 0x9000000A puts nibble 9 in
                // cell 0 and nibble 0xA in cell 7.
                const auto nibble = static_cast<uint8_t>((word >> (28 - 4 * i)) & 0x0F);
                data.maze[CellIndex(8 * j + i, y)] = WallByteFromFileNibble(nibble);
            }
        }
    }
    return data;
}

std::variant<MazeFileData, MazeFileError> ParseBinary(std::span<const uint8_t> bytes,
                                                      const std::string& path, uint64_t fileSize) {
    // Any file of another size would read as some maze: a text, a picture, random bytes.
    if (fileSize > kBinaryMazeBytes) {
        // The whole file size is checked here because bytes may hold only the file's first part.
        // After this check bytes has at most 1024 bytes, so together with the next check a binary
        // read always has exactly 1024.
        return MakeError(MazeFileErrorKind::LongBinary, path,
                         FillText(UiText("MazeFile",
                                         "ファイル「%1」は %2 バイトあり、迷路ファイルではありません。"
                                         "バイナリ形式の迷路ファイルはちょうど 1024 バイトです。"),
                                  {path, std::to_string(fileSize)}));
    }
    if (bytes.size() < kBinaryMazeBytes) {
        return MakeError(MazeFileErrorKind::ShortBinary, path,
                         FillText(UiText("MazeFile",
                                         "ファイル「%1」は %2 バイトしかありません。バイナリ形式の"
                                         "迷路ファイルには 1024 バイトが必要です。"),
                                  {path, std::to_string(bytes.size())}));
    }
    MazeFileData data;
    // format keeps its default Binary.
    data.fileKind = 1;
    // The start cell is open to the North in every maze: its North bits set mean the file holds
    // file wall nibbles (where 0x02 is the start cell's East wall), not wall bytes.
    const bool fileOrder = (bytes[0] & North) != 0;
    // In wall-byte order the bytes are copied as they stand. In file order each one goes through
    // the nibble conversion.
    for (size_t i = 0; i < kBinaryMazeBytes; ++i) {
        data.maze[i] = fileOrder ? WallByteFromFileNibble(bytes[i]) : bytes[i];
    }
    return data;
}

// bytes are the file's first bytes; fileSize, its whole size, is more when it was cut at the
// read limit.
std::variant<MazeFileData, MazeFileError> Parse(std::span<const uint8_t> bytes,
                                                const std::string& path, uint64_t fileSize) {
    // Only ReadMazeFile can make this true. ParseMazeBytes passes the span's own size, so it never
    // is there.
    const bool truncated = fileSize > bytes.size();
    if (bytes.empty()) {
        return MakeError(
            MazeFileErrorKind::Empty, path,
            FillText(UiText("MazeFile", "ファイル「%1」は空です。迷路のデータがありません。"),
                     {path}));
    }
    // A drawing starts with 'o' or '+', never '0', so this test cannot take a drawing. The drawing
    // test runs before the size test, so a 256-byte drawing is not read as the classic binary.
    if (bytes[0] == '0') return ParseText(bytes, path, truncated);
    if (LooksLikeMazeDrawing(bytes)) return ParseMazeDrawing(bytes, path);
    if (bytes.size() == kClassicMazeBytes) return ParseClassicMaze(bytes);
    // Everything left goes to the binary reader, which accepts only 1024 bytes.
    return ParseBinary(bytes, path, fileSize);
}

// Each word is written as "0x", eight lower-case digits and a comma, which is 11 bytes and fits
// the 16-byte buffer with its terminating zero. Four words plus CR LF make 46 bytes, and two title
// words make 24, which is where kTextMazeBytes comes from.
void AppendLine(std::vector<uint8_t>& out, std::span<const uint32_t> words) {
    for (uint32_t word : words) {
        std::array<char, 16> text{};
        const int length = std::snprintf(text.data(), text.size(), "0x%08x,", word);
        out.insert(out.end(), text.data(), text.data() + length);
    }
    out.push_back('\r');
    out.push_back('\n');
}

}  // namespace

// fileSize equals the span size, so truncated is false and a wrong binary length is judged by the
// span's real length.
std::variant<MazeFileData, MazeFileError> ParseMazeBytes(std::span<const uint8_t> bytes,
                                                         const std::string& path) {
    return Parse(bytes, path, bytes.size());
}

std::variant<MazeFileData, MazeFileError> ReadMazeFile(const std::string& path) {
    auto read = ReadUserFile(path, kReadLimit, OverLimit::ReadStart);
    // The read gives either a failure reason or the bytes together with the file's whole size. The
    // bytes may be fewer than that size, which Parse reports as truncated.
    if (const auto* reason = std::get_if<std::string>(&read)) {
        return MakeError(MazeFileErrorKind::CannotOpen, path,
                         FillText(UiText("MazeFile", "ファイル「%1」を開けません: %2。"),
                                  {path, *reason}));
    }
    const UserFileBytes& file = std::get<UserFileBytes>(read);
    return Parse(file.bytes, path, file.size);
}

std::vector<uint8_t> FormatMazeFile(const WallMap& maze, int32_t fileKind) {
    // The binary output is the wall map's bytes unchanged, in wall-byte order.
    if (fileKind == 1) return {maze.begin(), maze.end()};

    std::vector<uint8_t> out;
    out.reserve(kTextMazeBytes);
    // Two lines of two zero words give the four zero title words, which TitleFromWords reads back
    // as an empty title.
    const std::array<uint32_t, 2> emptyTitle{};
    AppendLine(out, emptyTitle);
    AppendLine(out, emptyTitle);
    for (int k = 0; k < kGridSize; ++k) {
        // Uses the same row mapping as ParseText: line k = 0 writes row 31. Shifting by 28 - 4i
        // puts the western cell 8j in the top digit, which is the reverse of the text reader's
        // unpacking.
        const int y = kGridSize - 1 - k;
        std::array<uint32_t, 4> words{};
        for (int j = 0; j < 4; ++j) {
            for (int i = 0; i < 8; ++i) {
                const uint32_t nibble = FileNibbleFromWallByte(maze[CellIndex(8 * j + i, y)]);
                words[j] |= nibble << (28 - 4 * i);
            }
        }
        AppendLine(out, words);
    }
    return out;
}

std::optional<MazeFileError> WriteMazeFile(const std::string& path, const WallMap& maze,
                                           int32_t fileKind) {
    const std::vector<uint8_t> bytes = FormatMazeFile(maze, fileKind);
    // The reason from WriteAtomically becomes the detail of a CannotWrite error. Success returns
    // no error.
    if (std::optional<std::string> reason = WriteAtomically(path, bytes)) {
        return MakeError(
            MazeFileErrorKind::CannotWrite, path,
            FillText(UiText("MazeFile", "ファイル「%1」を保存できません: %2。"), {path, *reason}));
    }
    return std::nullopt;
}

}  // namespace varnok
