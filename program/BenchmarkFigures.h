#pragma once
// The figures of a benchmark's run read back from its CSV row, by the names of the header's
// columns: whatever columns the row code gains, these figures stay what the CSV says.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

struct BenchmarkFigures {
    std::string result;   // the result column: finished, no_route, cycle, goal_reached, ...
    std::string endedBy;  // a program's ended_by; empty for a built-in run
    bool solved = false;  // the goal was reached (finished, goal_reached)
    bool failed = false;  // the run could not be made or did not complete
    std::optional<double> searchSteps;     // search_steps: cells driven in the search
    std::optional<double> searchSeconds;   // search_s
    std::optional<double> fastRunSeconds;  // fast_run_diag_s, else fast_run_s
    std::optional<double> contestSeconds;  // contest_s
};

// The fields of one CSV line (RFC 4180 quoting, no line end).
std::vector<std::string> SplitCsvLine(std::string_view line);

// Reads rows written under one header.
class BenchmarkColumns {
public:
    explicit BenchmarkColumns(std::string_view header);
    // The figures of row; an empty row (a run that could not be made) is a failure.
    BenchmarkFigures Figures(std::string_view row) const;

private:
    int result_ = -1;
    int endedBy_ = -1;
    int searchSteps_ = -1;
    int searchSeconds_ = -1;
    int fastRun_ = -1;
    int fastRunDiagonal_ = -1;
    int contest_ = -1;
};

}  // namespace varnok
