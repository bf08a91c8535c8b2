#pragma once
// Runs of mouse programs as CSV rows (RFC 4180 fields, no line end), alone or beside the 28
// built-in runs of the comparison.
//
// Alone: file,mouse,result,ended_by,total_distance,total_turns,best_run_distance,
//        best_run_turns,total_effective_distance,best_run_effective_distance,score,crashes,
//        cells_visited,commands,fast_run_s,fast_run_diag_s,search_s,contest_s,best_run_drive_s,
//        map_errors,map_errors_first_step
// Beside the comparison, one header for both kinds of row: the comparison's columns, then the
// mouse's own. A program's row fills search_steps with the distance driven, route_steps and
// route_turns with its best run, and the time columns with its own figures, as the comparison
// window shows them; the columns that mean nothing for a row stay empty.
//        file,mouse,algorithm,strategy,result,search_steps,route_steps,route_turns,plans,
//        proven,fast_run_s,fast_run_diag_s,search_s,contest_s,fast_run_turns,ended_by,
//        total_distance,...,commands,best_run_drive_s,map_errors,map_errors_first_step

#include <string>
#include <string_view>
#include <vector>

#include "MouseRun.h"
#include "run/ComparisonRow.h"

namespace varnok {

std::string MouseCsvHeader();
std::string MouseCsvRow(std::string_view file, std::string_view mouse,
                        const MouseRunReport& report);

std::string MixedCsvHeader();
std::string MixedCsvRow(std::string_view file, const ComparisonRow& row);
std::string MixedCsvRow(std::string_view file, std::string_view mouse,
                        const MouseRunReport& report);

// The mouse's own figures in the order of its columns, as they print in CSV and JSON: the
// best-run figures are empty while no run has reached a goal cell.
struct MouseFigure {
    const char* name;
    std::string value;
    bool isText = false;  // result and ended_by: a string, not a number
    // fast_run_s, fast_run_diag_s, search_s, contest_s: beside the comparison, these fill its
    // own columns of the same names.
    bool comparisonColumn = false;
};
std::vector<MouseFigure> MouseFigures(const MouseRunReport& report);

}  // namespace varnok
