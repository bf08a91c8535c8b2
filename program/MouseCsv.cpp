#include "MouseCsv.h"

#include "run/ComparisonCsv.h"

namespace varnok {

namespace {

// The mouse's columns after file and mouse.
std::string MouseFields(const MouseRunReport& report) {
    std::string fields;
    for (const MouseFigure& figure : MouseFigures(report)) {
        if (!fields.empty()) fields += ',';
        fields += figure.value;
    }
    return fields;
}

std::string MouseColumns() {
    return "result,ended_by,total_distance,total_turns,best_run_distance,best_run_turns,"
           "total_effective_distance,best_run_effective_distance,score,crashes,cells_visited,"
           "commands";
}

}  // namespace

std::vector<MouseFigure> MouseFigures(const MouseRunReport& report) {
    const MouseStats& s = report.stats;
    const auto best = [&](std::string value) { return s.hasBestRun ? value : std::string(); };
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
    };
}

std::string MouseCsvHeader() {
    return "file,mouse," + MouseColumns();
}

std::string MouseCsvRow(std::string_view file, std::string_view mouse,
                        const MouseRunReport& report) {
    return CsvField(file) + ',' + CsvField(mouse) + ',' + MouseFields(report);
}

std::string MixedCsvHeader() {
    return "file,mouse,algorithm,strategy,result,search_steps,route_steps,route_turns,plans,"
           "proven,fast_run_s,fast_run_diag_s,search_s,contest_s,fast_run_turns,ended_by,"
           "total_distance,total_turns,best_run_distance,best_run_turns,"
           "total_effective_distance,best_run_effective_distance,score,crashes,cells_visited,"
           "commands";
}

std::string MixedCsvRow(std::string_view file, const ComparisonRow& row) {
    // The comparison's own row with an empty mouse column, then the mouse's columns empty.
    const std::string builtIn = ComparisonCsvRow(file, row);
    const std::string fileField = CsvField(file);
    return fileField + ",," + builtIn.substr(fileField.size() + 1) + std::string(11, ',');
}

std::string MixedCsvRow(std::string_view file, std::string_view mouse,
                        const MouseRunReport& report) {
    const MouseStats& s = report.stats;
    const auto best = [&](int64_t halves) {
        return s.hasBestRun ? HalvesText(halves) : std::string();
    };
    std::string fields = MouseFields(report);
    // fields starts with result; the comparison's columns keep only result and the mapped ones.
    const size_t afterResult = fields.find(',');
    return CsvField(file) + ',' + CsvField(mouse) + ",,," + fields.substr(0, afterResult) + ',' +
           HalvesText(s.totalHalfSteps) + ',' + best(s.bestHalfSteps) + ',' + best(s.bestTurns45) +
           ",,,,,,,," + fields.substr(afterResult + 1);
}

}  // namespace varnok
