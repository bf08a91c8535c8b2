#pragma once
// The runs of a benchmark as they arrive, with their figures, and what the tables and charts
// make of them: a summary per contestant, the spread of search steps, two contestants head to
// head. Every figure is derived from the runs held, so a partial benchmark (cancelled) gives
// figures consistent with its table.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "BenchmarkBatch.h"
#include "BenchmarkFigures.h"
#include "MouseCsv.h"

namespace varnok {

struct BenchmarkEntry {
    BenchmarkRun run;
    BenchmarkFigures figures;
};

// One contestant's figures. Each names the runs it is taken over: means over different sets of
// runs are never compared, since a mouse that solves only the easy mazes would have the best.
struct BenchmarkSummary {
    size_t runs = 0;
    size_t solved = 0;
    size_t failures = 0;
    // solved / runs; nullopt before the first run.
    std::optional<double> SolvedShare() const;
    // Over the contestant's own solved runs that have the figure; nullopt when none has.
    std::optional<double> medianSearchSteps;
    std::optional<double> meanSearchSteps;
    std::optional<double> meanSearchSeconds;
    std::optional<double> meanFastRunSeconds;
    std::optional<double> meanContestSeconds;
    // The mean contest time over the mazes that every contestant of the same solved share (runs
    // and solved alike) solved with a contest time: commonMazes of them, the same set for all of
    // those contestants; nullopt when there is none.
    std::optional<double> commonContestSeconds;
    size_t commonMazes = 0;
    // 1 for the best: the larger solved share first, then the shorter commonContestSeconds;
    // equal keys share a rank.
    size_t rank = 0;
};

struct BenchmarkStandings {
    std::vector<BenchmarkSummary> rows;  // by contestant, in the order chosen
};

// The five figures of a box plot: least, lower quartile, median, upper quartile, greatest
// (quartiles as medians of the lower and upper halves).
struct BoxFigures {
    double least = 0;
    double lowerQuartile = 0;
    double median = 0;
    double upperQuartile = 0;
    double greatest = 0;
};
std::optional<BoxFigures> BoxOf(std::vector<double> values);

struct HeadToHead {
    // Over the mazes both ran: a win solves where the other does not, or both solve and the
    // contest time is shorter; a tie is both unsolved or equal times.
    size_t wins = 0;    // of the first
    size_t losses = 0;  // of the first
    size_t ties = 0;
    std::vector<size_t> onlyFirstSolves;   // mazes (indices) the first solves, the second not
    std::vector<size_t> onlySecondSolves;  // and the other way round
    struct Difference {
        size_t maze = 0;
        double first = 0;  // contest seconds
        double second = 0;
    };
    // Mazes both ran with a contest time, the largest |first - second| first.
    std::vector<Difference> contestDifferences;
};

class BenchmarkResults {
public:
    BenchmarkResults() = default;
    BenchmarkResults(std::vector<std::string> mazes, std::vector<std::string> contestants);

    void Add(const BenchmarkRun& run);
    void Reserve(size_t runs) { entries_.reserve(runs); }

    const std::vector<std::string>& Mazes() const { return mazes_; }
    const std::vector<std::string>& Contestants() const { return contestants_; }
    const std::vector<BenchmarkEntry>& Entries() const { return entries_; }

    // One contestant's own figures (without the common figure and the rank).
    BenchmarkSummary Summary(size_t contestant) const;
    // Every contestant's figures, the common figure and the ranks included.
    BenchmarkStandings Standings() const;
    // The search steps of each solved run of contestant that has them, in the order of the runs
    // (the runs the summary's median is taken over).
    std::vector<double> SearchSteps(size_t contestant) const;
    HeadToHead Compare(size_t first, size_t second) const;
    // The runs' rows under MixedCsvHeader, by maze, then contestant, each line ending in LF, as
    // varnok-run --csv --all --mouse prints them; runs without a row (a maze that could not be
    // read) are left out, as varnok-run leaves them.
    std::string Csv() const;
    // The entry of contestant on maze, or null.
    const BenchmarkEntry* Find(size_t maze, size_t contestant) const;

private:
    std::vector<std::string> mazes_;
    std::vector<std::string> contestants_;
    std::vector<BenchmarkEntry> entries_;
    std::vector<std::vector<size_t>> byContestant_;  // entry indices per contestant
    std::vector<std::vector<long>> entryOf_;         // [contestant][maze]: entry index or -1
    BenchmarkColumns columns_{MixedCsvHeader()};
};

}  // namespace varnok
