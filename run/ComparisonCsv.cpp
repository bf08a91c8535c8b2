/*
 * Builds the comparison CSV: each row joins the run's figures in header order, and only the file
 * name is quoted when it needs to be. Missing values become empty fields.
 */
#include "ComparisonCsv.h"

#include "FastRunFigures.h"
#include "HeadlessRun.h"

namespace varnok {

std::string CsvField(std::string_view text) {
    // For example, a file named say "hi", x comes out as "say ""hi"", x".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"') field += '"';
        field += c;
    }
    return field + '"';
}

std::string ComparisonCsvHeader() {
    return "file,algorithm,strategy,result,search_steps,route_steps,route_turns,plans,proven,"
           "fast_run_s,fast_run_diag_s,search_s,contest_s,fast_run_turns";
}

std::string ComparisonCsvRow(std::string_view file, const ComparisonRow& row) {
    const RunOutcome& outcome = row.outcome;
    // Route steps and turns are left empty when the run has no final route, even though the
    // numbers exist.
    const auto ifRoute = [&](int32_t value) {
        return outcome.hasRoute ? std::to_string(value) : std::string();
    };
    std::string proven;
    // Proven stays empty when it is nullopt.
    if (row.proven) proven = *row.proven ? "true" : "false";
    // SecondsText with "" as missing gives an empty field; Contest() is empty unless both the
    // search time and the diagonal time exist.
    return CsvField(file) + ',' + std::to_string(row.algorithm) + ',' +
           std::to_string(row.strategy) + ',' + RunResultName(outcome.kind) + ',' +
           std::to_string(outcome.searchSteps) + ',' + ifRoute(outcome.routeSteps) + ',' +
           ifRoute(outcome.routeTurns) + ',' + std::to_string(outcome.plans) + ',' + proven + ',' +
           SecondsText(row.fastRun.orthogonal, "") + ',' + SecondsText(row.fastRun.diagonal, "") +
           ',' + SecondsText(row.fastRun.search, "") + ',' + SecondsText(row.fastRun.Contest(), "") +
           ',' + TurnCountsCsv(row.fastRun.diagonalTurns);
}

std::string ComparisonCsv(std::string_view file, std::span<const ComparisonRow> rows) {
    // Every line, the last one included, ends in CR LF.
    std::string csv = ComparisonCsvHeader() + "\r\n";
    for (const ComparisonRow& row : rows) csv += ComparisonCsvRow(file, row) + "\r\n";
    return csv;
}

}  // namespace varnok
