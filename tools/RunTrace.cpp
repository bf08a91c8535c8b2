#include "RunTrace.h"

namespace varnok {

namespace {

const char* HeadingName(uint8_t heading) {
    switch (heading) {
        case North:
            return "N";
        case East:
            return "E";
        case South:
            return "S";
        case West:
            return "W";
        default:
            return "?";
    }
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

std::string HexCodes(const std::vector<uint8_t>& codes) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string text;
    for (const uint8_t code : codes) {
        if (!text.empty()) text += ' ';
        text += kHex[code >> 4];
        text += kHex[code & 0x0F];
    }
    return text;
}

}  // namespace

std::string TraceLines(const RunHistory& history, int run) {
    const std::string runText = std::to_string(run);
    std::string lines;
    const auto& rounds = history.Rounds();
    const auto& cells = history.Cells();
    size_t next = 0;
    for (size_t leg = 0; leg < rounds.size(); ++leg) {
        // The round that found the search over plans no leg and drives nothing.
        if (!rounds[leg].hasLeg) continue;
        lines += R"({"kind": "leg", "run": )" + runText + R"(, "leg": )" + std::to_string(leg) +
                 R"(, "route": ")" + HexCodes(rounds[leg].leg) + "\"}\n";
        for (; next < cells.size() && cells[next].round == static_cast<int32_t>(leg); ++next) {
            const RunHistory::Cell& cell = cells[next];
            const uint8_t w = cell.walls;
            lines += R"({"kind": "cell", "run": )" + runText + R"(, "step": )" +
                     std::to_string(next + 1) + R"(, "x": )" + std::to_string(CellX(cell.cell)) +
                     R"(, "y": )" + std::to_string(CellY(cell.cell)) + R"(, "heading": ")" +
                     HeadingName(cell.heading) + R"(", "walls": {"N": )" +
                     Bool((w & North & 0x0F) != 0) + R"(, "E": )" + Bool((w & East & 0x0F) != 0) +
                     R"(, "S": )" + Bool((w & South & 0x0F) != 0) + R"(, "W": )" +
                     Bool((w & West & 0x0F) != 0) + R"(}, "leg": )" + std::to_string(leg) + "}\n";
        }
    }
    return lines;
}

}  // namespace varnok
