/*
 * Turns the CSV rows of a benchmark into figures. SplitCsvLine breaks a line into fields,
 * BenchmarkColumns finds each wanted column by its header name once, and Figures then reads a
 * row's fields at those positions. A column the header lacks keeps index -1, and every read
 * through Text or Number turns -1 or a too-short row into an empty string or nullopt, so rows
 * still yield figures when the header lacks some columns.
 */
#include "BenchmarkFigures.h"

#include <charconv>

namespace varnok {

namespace {

// Gives the index of the first header field equal to name, or -1 when there is none; a repeated
// name resolves to its earliest column.
int ColumnOf(const std::vector<std::string>& names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::optional<double> Number(const std::vector<std::string>& fields, int column) {
    if (column < 0 || static_cast<size_t>(column) >= fields.size()) return std::nullopt;
    const std::string& text = fields[static_cast<size_t>(column)];
    double value = 0;
    // from_chars has to consume the whole field: "12.5" gives 12.5, while "12.5s" or an empty
    // field gives nullopt rather than a partial number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::string Text(const std::vector<std::string>& fields, int column) {
    if (column < 0 || static_cast<size_t>(column) >= fields.size()) return {};
    return fields[static_cast<size_t>(column)];
}

}  // namespace

std::vector<std::string> SplitCsvLine(std::string_view line) {
    // Starts with one empty field, so an empty line gives one empty field and "a,,b" gives three
    // fields with an empty middle one.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

BenchmarkColumns::BenchmarkColumns(std::string_view header) {
    const std::vector<std::string> names = SplitCsvLine(header);
    result_ = ColumnOf(names, "result");
    endedBy_ = ColumnOf(names, "ended_by");
    searchSteps_ = ColumnOf(names, "search_steps");
    searchSeconds_ = ColumnOf(names, "search_s");
    fastRun_ = ColumnOf(names, "fast_run_s");
    fastRunDiagonal_ = ColumnOf(names, "fast_run_diag_s");
    contest_ = ColumnOf(names, "contest_s");
}

BenchmarkFigures BenchmarkColumns::Figures(std::string_view row) const {
    BenchmarkFigures figures;
    if (row.empty()) {
        figures.failed = true;
        return figures;
    }
    const std::vector<std::string> fields = SplitCsvLine(row);
    figures.result = Text(fields, result_);
    figures.endedBy = Text(fields, endedBy_);
    // solved and failed are decided separately: a result such as no_route or cycle with no failing
    // ended_by is neither solved nor failed.
    figures.solved = figures.result == "finished" || figures.result == "goal_reached";
    figures.failed = figures.result == "stopped" || figures.result == "not_started" ||
                     figures.endedBy == "program_failed" || figures.endedBy == "timeout" ||
                     figures.endedBy == "max_moves" || figures.endedBy == "stopped";
    figures.searchSteps = Number(fields, searchSteps_);
    figures.searchSeconds = Number(fields, searchSeconds_);
    // The diagonal fast-run time is preferred; the straight one is used only when the diagonal
    // column is missing or its field does not parse.
    figures.fastRunSeconds = Number(fields, fastRunDiagonal_);
    if (!figures.fastRunSeconds) figures.fastRunSeconds = Number(fields, fastRun_);
    figures.contestSeconds = Number(fields, contest_);
    return figures;
}

}  // namespace varnok
