// libFuzzer target for the line handling of mouse programs: any bytes a program writes are cut
// into lines the same way however the reads split them, and every line executed on a small maze
// gets no answer or one of the protocol's answer words, never moves the mouse out of the maze and
// leaves nothing declared or visited outside it.
//
// Input: 8 header bytes, then the program's output. Header: width and height (1 to 8, taken
// modulo), four goal cells, the size of the reads, a seed for the true maze's walls.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "program/MouseLineSplitter.h"
#include "program/MouseProtocol.h"

namespace {

using varnok::MouseLine;
using varnok::MouseLineSplitter;

constexpr size_t kHeader = 8;
constexpr int kLargest = 8;

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// A whole number or a decimal, -1 among them: sizes, figures, "no value yet".
bool IsNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const size_t point = text.find('.');
    if (point == std::string_view::npos) return IsDigits(text);
    return IsDigits(text.substr(0, point)) && IsDigits(text.substr(point + 1));
}

bool IsAnswerWord(std::string_view answer) {
    return answer == "ack" || answer == "crash" || answer == "true" || answer == "false" ||
           IsNumber(answer);
}

std::vector<MouseLine> Split(std::string_view bytes, size_t readSize) {
    std::vector<MouseLine> lines;
    MouseLineSplitter splitter;
    const auto sink = [&lines](MouseLine&& line) { lines.push_back(std::move(line)); };
    while (!bytes.empty()) {
        const size_t part = std::min(readSize, bytes.size());
        splitter.Feed(bytes.substr(0, part), sink);
        bytes.remove_prefix(part);
    }
    splitter.Finish(sink);
    return lines;
}

// The true maze: random wall bits in both nibbles, beyond the maze's size too (which must count
// as walled off whatever they say).
varnok::WallMap TrueMaze(uint8_t seed) {
    varnok::WallMap walls{};
    uint32_t state = 0x9E3779B9u ^ seed;
    for (uint8_t& cell : walls) {
        state = state * 1664525u + 1013904223u;
        cell = static_cast<uint8_t>(state >> 24) & static_cast<uint8_t>(state >> 16);
    }
    return walls;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    varnok::MouseMaze maze;
    maze.width = 1 + data[0] % kLargest;
    maze.height = 1 + data[1] % kLargest;
    for (size_t i = 0; i < maze.goals.size(); ++i) {
        maze.goals[i] =
            varnok::CellIndex(data[2 + i] % maze.width, (data[2 + i] / kLargest) % maze.height);
    }
    const size_t readSize = 1 + data[6] % 64;
    const varnok::WallMap trueMaze = TrueMaze(data[7]);
    const std::string_view output(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);

    // Lines come out the same whether the output came in one read or in many.
    const std::vector<MouseLine> lines = Split(output, output.size() + 1);
    const std::vector<MouseLine> again = Split(output, readSize);
    Check(lines.size() == again.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        Check(lines[i].text == again[i].text && lines[i].cutBytes == again[i].cutBytes);
        Check(lines[i].text.size() <= MouseLineSplitter::kDefaultCap);
        Check(lines[i].text.find('\n') == std::string::npos);
    }

    varnok::MouseProtocol mouse(maze);
    for (const MouseLine& line : lines) {
        const varnok::MouseReply reply = mouse.Execute(line.text, trueMaze);
        if (reply.answer) Check(IsAnswerWord(*reply.answer));
        Check(maze.Contains(varnok::CellX(mouse.Cell()), varnok::CellY(mouse.Cell())));
        Check(reply.halfStepsDriven >= 0);
        // The mouse stands on a centre or an edge midpoint inside the frame, never on it.
        const varnok::LatticePoint at = mouse.Position();
        Check(at.x >= 1 && at.y >= 1 && at.x <= 2 * maze.width - 1 && at.y <= 2 * maze.height - 1);
        mouse.TakeLog();
    }

    // Nothing outside the maze; texts short and printable, colours one of the letters.
    const std::string_view letters = varnok::MouseProtocol::kColorLetters;
    for (int cell = 0; cell < varnok::kCellCount; ++cell) {
        const auto i = static_cast<size_t>(cell);
        const std::string& text = mouse.Texts()[i];
        if (!maze.Contains(varnok::CellX(cell), varnok::CellY(cell))) {
            Check(mouse.Visited()[i] == 0 && mouse.DeclaredWalls()[i] == 0 &&
                  mouse.Colors()[i] == 0 && text.empty());
            continue;
        }
        Check(text.size() <= varnok::MouseProtocol::kMaxText);
        for (const char c : text) Check(c >= 0x20 && c <= 0x7E);
        const uint8_t color = mouse.Colors()[i];
        Check(color == 0 || letters.find(static_cast<char>(color)) != std::string_view::npos);
    }
    Check(mouse.Visited()[0] != 0);
    return 0;
}
