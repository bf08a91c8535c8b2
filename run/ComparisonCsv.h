#pragma once
// The comparison as CSV (RFC 4180): a header row, then one row per run.
//   file,algorithm,strategy,result,search_steps,route_steps,route_turns,plans,proven,
//   fast_run_s,fast_run_diag_s,search_s,contest_s,fast_run_turns
// route_steps, route_turns, proven, fast_run_s, fast_run_diag_s, contest_s and fast_run_turns are
// empty when the run has no final route; fast_run_turns counts the diagonal run's turns by kind
// ("small90=2;large90=1;180=0;45in=0;45out=0;135in=0;135out=0;v90=0"); proven is true or false; times are seconds to the millisecond.

#include <span>
#include <string>
#include <string_view>

#include "ComparisonRow.h"

namespace varnok {

// A field as RFC 4180 writes it: in double quotes, with its quotes doubled, when it holds a
// comma, a double quote, a CR or an LF; as it is otherwise.
std::string CsvField(std::string_view text);

// The header row and one row, without a line end.
std::string ComparisonCsvHeader();
std::string ComparisonCsvRow(std::string_view file, const ComparisonRow& row);

// A whole CSV file: header and rows, each line ending in CR LF as RFC 4180 has it.
std::string ComparisonCsv(std::string_view file, std::span<const ComparisonRow> rows);

}  // namespace varnok
