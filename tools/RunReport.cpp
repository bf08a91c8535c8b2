#include "RunReport.h"

#include "run/HeadlessRun.h"

namespace varnok {

namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 when there is none.
size_t Utf8Length(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    uint32_t code = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // No overlong forms, no surrogates, nothing above U+10FFFF.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

}  // namespace

std::string JsonString(std::string_view text) {
    static const char* const hex = "0123456789abcdef";
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c == '\n') {
            out += "\\n";
            ++i;
        } else if (c == '\t') {
            out += "\\t";
            ++i;
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0x0F];
            ++i;
        } else if (const size_t length = Utf8Length(text, i); length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\uFFFD";
            ++i;
        }
    }
    out += '"';
    return out;
}

std::string RunJsonLine(std::string_view file, int32_t algorithm, int32_t strategy,
                        const RunOutcome& outcome, std::optional<bool> proven,
                        const FastRunFigures& fastRun, const CellWords* stepMap) {
    const auto optional = [&](int32_t value) {
        return outcome.hasRoute ? std::to_string(value) : std::string("null");
    };
    std::string line =
        "{\"file\":" + JsonString(file) + ",\"algorithm\":" + std::to_string(algorithm) +
        ",\"strategy\":" + std::to_string(strategy) + ",\"result\":\"" +
        RunResultName(outcome.kind) + "\",\"search_steps\":" + std::to_string(outcome.searchSteps) +
        ",\"route_steps\":" + optional(outcome.routeSteps) +
        ",\"route_turns\":" + optional(outcome.routeTurns) +
        ",\"plans\":" + std::to_string(outcome.plans) +
        ",\"proven\":" + (proven ? (*proven ? "true" : "false") : "null") +
        ",\"fast_run_s\":" + SecondsText(fastRun.orthogonal, "null") +
        ",\"fast_run_diag_s\":" + SecondsText(fastRun.diagonal, "null") +
        ",\"search_s\":" + SecondsText(fastRun.search, "null") +
        ",\"contest_s\":" + SecondsText(fastRun.Contest(), "null") +
        ",\"fast_run_turns\":" + TurnCountsJson(fastRun.diagonalTurns);
    if (stepMap != nullptr) {
        line += ",\"step_map\":[";
        for (size_t i = 0; i < stepMap->size(); ++i) {
            if (i != 0) line += ',';
            line += std::to_string((*stepMap)[i]);
        }
        line += ']';
    }
    line += '}';
    return line;
}

std::string RunTextLine(std::string_view file, int32_t algorithm, int32_t strategy,
                        const RunOutcome& outcome) {
    std::string line;
    for (const char c : file) line += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    line += '\t' + std::to_string(algorithm) + '\t' + std::to_string(strategy) + '\t' +
            outcome.caption + '\t';
    bool lineFeed = false;
    for (const char c : outcome.text) {
        if (c == '\n') {
            lineFeed = true;
            continue;
        }
        if (lineFeed) line += ' ';
        lineFeed = false;
        line += c;
    }
    return line;
}

}  // namespace varnok
