/*
 * Builds the CSV header and rows for runs of mouse programs, alone or mixed with the comparison's
 * built-in rows. MouseFigures is the one source of a run's values. MouseFields joins them, and
 * MouseColumns must name them in the same order, 19 columns in all. A program's mixed row moves
 * result and the four time figures into the comparison's columns, then appends its other 14 values
 * after those 15 comparison-side fields.
 */
#include "MouseCsv.h"

#include "run/ComparisonCsv.h"

namespace varnok {

namespace {

// The mouse's columns after file and mouse; beside the comparison, without those that fill the
// comparison's own columns.
std::string MouseFields(const MouseRunReport& report, bool besideComparison) {
    std::string fields;
    for (const MouseFigure& figure : MouseFigures(report)) {
        // Beside the comparison the four time figures are dropped, which leaves 15 of the 19
        // values.
        if (besideComparison && figure.comparisonColumn) continue;
        if (!fields.empty()) fields += ',';
        fields += figure.value;
    }
    return fields;
}

// Must list the names in the order of MouseFigures, since rows are built from that vector while
// the header comes from here.
std::string MouseColumns() {
    return "result,ended_by,total_distance,total_turns,best_run_distance,best_run_turns,"
           "total_effective_distance,best_run_effective_distance,score,crashes,cells_visited,"
           "commands,fast_run_s,fast_run_diag_s,search_s,contest_s,best_run_drive_s,map_errors,"
           "map_errors_first_step";
}

std::string OptionalNumber(const std::optional<int64_t>& value) {
    // An absent value prints as an empty field.
    return value ? std::to_string(*value) : std::string();
}

}  // namespace

std::vector<MouseFigure> MouseFigures(const MouseRunReport& report) {
    const MouseStats& s = report.stats;
    // Each best-run figure is still computed, then swapped for an empty string until hasBestRun is
    // set.
    const auto best = [&](std::string value) { return s.hasBestRun ? value : std::string(); };
    const std::optional<MouseMapErrors>& errors = report.mapErrors;
    // The third member marks the text columns (result, ended_by). The fourth marks the four time
    // columns that MouseFields drops beside the comparison. map_errors and map_errors_first_step
    // stay empty when report.mapErrors is absent.
    return {
        {"result", report.ResultName(), true},
        {"ended_by", MouseRunEndName(report.endedBy), true},
        {"total_distance", HalvesText(s.totalHalfSteps)},
        {"total_turns", HalvesText(s.totalTurns45)},
        {"best_run_distance", best(HalvesText(s.bestHalfSteps))},
        {"best_run_turns", best(HalvesText(s.bestTurns45))},
        {"total_effective_distance", QuartersText(s.totalEffectiveQuarters)},
        {"best_run_effective_distance", best(QuartersText(s.bestEffectiveQuarters))},
        {"score", ScoreText(s)},
        {"crashes", std::to_string(s.crashes)},
        {"cells_visited", std::to_string(s.cellsVisited)},
        {"commands", std::to_string(s.commands)},
        {"fast_run_s", SecondsText(report.fastRun.orthogonal, ""), false, true},
        {"fast_run_diag_s", SecondsText(report.fastRun.diagonal, ""), false, true},
        {"search_s", SecondsText(report.fastRun.search, ""), false, true},
        {"contest_s", SecondsText(report.fastRun.Contest(), ""), false, true},
        {"best_run_drive_s", SecondsText(report.bestRunDriveSeconds, "")},
        {"map_errors", errors ? std::to_string(errors->Count()) : std::string()},
        {"map_errors_first_step", errors ? OptionalNumber(errors->firstStep) : std::string()},
    };
}

std::string MouseCsvHeader() {
    return "file,mouse," + MouseColumns();
}

std::string MouseCsvRow(std::string_view file, std::string_view mouse,
                        const MouseRunReport& report) {
    return CsvField(file) + ',' + CsvField(mouse) + ',' + MouseFields(report, false);
}

// 29 columns: the comparison's 15 with mouse after file, then the mouse's other 14 in MouseColumns
// order, without result and the four time columns.
std::string MixedCsvHeader() {
    return "file,mouse,algorithm,strategy,result,search_steps,route_steps,route_turns,plans,"
           "proven,fast_run_s,fast_run_diag_s,search_s,contest_s,fast_run_turns,ended_by,"
           "total_distance,total_turns,best_run_distance,best_run_turns,"
           "total_effective_distance,best_run_effective_distance,score,crashes,cells_visited,"
           "commands,best_run_drive_s,map_errors,map_errors_first_step";
}

std::string MixedCsvRow(std::string_view file, const ComparisonRow& row) {
    // The comparison's own row with an empty mouse column, then the mouse's columns empty.
    const std::string builtIn = ComparisonCsvRow(file, row);
    const std::string fileField = CsvField(file);
    // Relies on ComparisonCsvRow beginning with CsvField(file) and a comma. That prefix is cut and
    // replaced by the file and an empty mouse field. The 14 commas then add the 14 empty mouse
    // columns, ended_by to map_errors_first_step.
    return fileField + ",," + builtIn.substr(fileField.size() + 1) + std::string(14, ',');
}

std::string MixedCsvRow(std::string_view file, std::string_view mouse,
                        const MouseRunReport& report) {
    const MouseStats& s = report.stats;
    const auto best = [&](int64_t halves) {
        return s.hasBestRun ? HalvesText(halves) : std::string();
    };
    const FastRunFigures& times = report.fastRun;
    // 15 fields: result, then ended_by through map_errors_first_step.
    std::string fields = MouseFields(report, true);
    // fields starts with result; the comparison's columns keep only result and the mapped ones.
    const size_t afterResult = fields.find(',');
    // In order: file, mouse, empty algorithm and strategy, result, then search_steps as the total
    // distance. Next come route_steps and route_turns from the best run (empty without one), empty
    // plans and proven, and the four times. Last are fast_run_turns from the diagonal turns and
    // the 14 fields after result.
    return CsvField(file) + ',' + CsvField(mouse) + ",,," + fields.substr(0, afterResult) + ',' +
           HalvesText(s.totalHalfSteps) + ',' + best(s.bestHalfSteps) + ',' + best(s.bestTurns45) +
           ",,," + SecondsText(times.orthogonal, "") + ',' + SecondsText(times.diagonal, "") + ',' +
           SecondsText(times.search, "") + ',' + SecondsText(times.Contest(), "") + ',' +
           TurnCountsCsv(times.diagonalTurns) + ',' + fields.substr(afterResult + 1);
}

}  // namespace varnok
