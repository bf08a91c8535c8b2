/*
 * Keeps a benchmark's runs in a table indexed by contestant and maze and derives every figure from
 * them. Add parses each run's row once through columns_ into an entry appended to entries_;
 * entryOf_ maps [contestant][maze] to that entry, and byContestant_ lists each contestant's
 * entries in arrival order. Find, Summary, SearchSteps, Compare and Csv read only these stored
 * entries. Standings builds every Summary, groups contestants with equal runs and solved counts to
 * take a shared contest-time mean, and ranks by solved share, then by that mean.
 */
#include "BenchmarkResults.h"

#include <algorithm>
#include <cmath>

namespace varnok {

namespace {

// The median of sorted[from, to), which must not be empty: for [1,3,4,9], from 0 to 4 gives middle
// 2 and (3+4)/2 = 3.5, and from 0 to 3 gives sorted[1] = 3.
double MedianOfSorted(const std::vector<double>& sorted, size_t from, size_t to) {
    const size_t count = to - from;
    const size_t middle = from + count / 2;
    return count % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Averages only the values present: a nullopt is not counted, so a missing figure does not pull
// the mean toward zero.
struct Mean {
    double sum = 0;
    size_t count = 0;
    void Add(const std::optional<double>& value) {
        if (!value) return;
        sum += *value;
        ++count;
    }
    std::optional<double> Value() const {
        return count == 0 ? std::nullopt : std::optional<double>(sum / static_cast<double>(count));
    }
};

// A null entry, a maze this contestant has not run, counts as not solved with a time.
bool SolvedWithTime(const BenchmarkEntry* entry) {
    return entry != nullptr && entry->figures.solved && entry->figures.contestSeconds;
}

}  // namespace

std::optional<double> BenchmarkSummary::SolvedShare() const {
    if (runs == 0) return std::nullopt;
    return static_cast<double>(solved) / static_cast<double>(runs);
}

// The halves leave out the middle value when n is odd: [1,2,3,4,5] takes the lower quartile from
// [1,2] as 1.5 and the upper from [4,5] as 4.5; with n = 4 the halves are the first two and last
// two values.
std::optional<BoxFigures> BoxOf(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    BoxFigures box;
    box.least = values.front();
    box.greatest = values.back();
    box.median = MedianOfSorted(values, 0, n);
    // With one value, n / 2 is 0 and the lower half would be an empty range, where MedianOfSorted
    // would read sorted[middle - 1] before the range starts.
    if (n == 1) {
        box.lowerQuartile = box.upperQuartile = box.median;
        return box;
    }
    box.lowerQuartile = MedianOfSorted(values, 0, n / 2);
    box.upperQuartile = MedianOfSorted(values, (n + 1) / 2, n);
    return box;
}

BenchmarkResults::BenchmarkResults(std::vector<std::string> mazes,
                                   std::vector<std::string> contestants)
    : mazes_(std::move(mazes)),
      contestants_(std::move(contestants)),
      byContestant_(contestants_.size()),
      entryOf_(contestants_.size(), std::vector<long>(mazes_.size(), -1)) {}

void BenchmarkResults::Add(const BenchmarkRun& run) {
    // Reports with an index outside the lists given at construction are ignored.
    if (run.contestant >= contestants_.size() || run.maze >= mazes_.size()) return;
    long& slot = entryOf_[run.contestant][run.maze];
    if (slot >= 0) return;  // a run is reported once; a second report changes nothing
    slot = static_cast<long>(entries_.size());
    byContestant_[run.contestant].push_back(entries_.size());
    // An empty row already makes Figures return failed figures.
    BenchmarkEntry entry{run, columns_.Figures(run.row)};
    if (!run.problem.empty() && run.row.empty()) entry.figures.failed = true;
    entries_.push_back(std::move(entry));
}

const BenchmarkEntry* BenchmarkResults::Find(size_t maze, size_t contestant) const {
    if (contestant >= entryOf_.size() || maze >= mazes_.size()) return nullptr;
    const long index = entryOf_[contestant][maze];
    return index < 0 ? nullptr : &entries_[static_cast<size_t>(index)];
}

BenchmarkSummary BenchmarkResults::Summary(size_t contestant) const {
    BenchmarkSummary summary;
    // An unknown contestant gets an all-zero summary with no means.
    if (contestant >= byContestant_.size()) return summary;
    Mean steps, search, fastRun, contest;
    std::vector<double> allSteps;
    for (const size_t index : byContestant_[contestant]) {
        const BenchmarkFigures& figures = entries_[index].figures;
        ++summary.runs;
        if (figures.failed) ++summary.failures;
        // Unsolved runs count toward runs and failures but never toward the means or the median,
        // which cover solved runs only.
        if (!figures.solved) continue;
        ++summary.solved;
        steps.Add(figures.searchSteps);
        if (figures.searchSteps) allSteps.push_back(*figures.searchSteps);
        search.Add(figures.searchSeconds);
        fastRun.Add(figures.fastRunSeconds);
        contest.Add(figures.contestSeconds);
    }
    // The median comes from BoxOf over the solved runs that have a search-step figure, the same
    // values SearchSteps returns.
    if (const auto box = BoxOf(std::move(allSteps))) summary.medianSearchSteps = box->median;
    summary.meanSearchSteps = steps.Value();
    summary.meanSearchSeconds = search.Value();
    summary.meanFastRunSeconds = fastRun.Value();
    summary.meanContestSeconds = contest.Value();
    return summary;
}

BenchmarkStandings BenchmarkResults::Standings() const {
    BenchmarkStandings standings;
    const size_t contestants = contestants_.size();
    for (size_t c = 0; c < contestants; ++c) standings.rows.push_back(Summary(c));
    // Contestants of equal solved share are compared over the mazes every one of them solved:
    // one set for all of them, so that their means can be set side by side. (Over the mazes all
    // contestants solved, one that solves almost nothing would leave the others no maze.)
    std::vector<bool> placed(contestants, false);
    // Each contestant not yet placed gathers itself and every later contestant with the same runs
    // and solved counts, and marks them placed so each joins exactly one group: A (10 runs, 8
    // solved), B (10, 6) and C (10, 8) give the groups {A, C} and {B}.
    for (size_t first = 0; first < contestants; ++first) {
        if (placed[first]) continue;
        std::vector<size_t> peers;
        for (size_t other = first; other < contestants; ++other) {
            if (standings.rows[other].solved == standings.rows[first].solved &&
                standings.rows[other].runs == standings.rows[first].runs) {
                peers.push_back(other);
                placed[other] = true;
            }
        }
        std::vector<Mean> common(peers.size());
        size_t commonMazes = 0;
        for (size_t maze = 0; maze < mazes_.size(); ++maze) {
            // A maze counts only when every peer solved it with a contest time, so each peer's
            // mean is taken over the same commonMazes; a group of one uses its own
            // solved-and-timed mazes.
            const bool everyone = std::all_of(peers.begin(), peers.end(), [&](size_t peer) {
                return SolvedWithTime(Find(maze, peer));
            });
            if (!everyone) continue;
            ++commonMazes;
            for (size_t p = 0; p < peers.size(); ++p) {
                common[p].Add(Find(maze, peers[p])->figures.contestSeconds);
            }
        }
        for (size_t p = 0; p < peers.size(); ++p) {
            standings.rows[peers[p]].commonMazes = commonMazes;
            standings.rows[peers[p]].commonContestSeconds = common[p].Value();
        }
    }
    // Compared by the solved share first: a figure over the mazes solved says nothing of those
    // not solved.
    const auto better = [](const BenchmarkSummary& a, const BenchmarkSummary& b) {
        // A contestant with no runs gets share -1, which places it below any contestant that has
        // runs.
        const double shareA = a.SolvedShare().value_or(-1);
        const double shareB = b.SolvedShare().value_or(-1);
        if (shareA != shareB) return shareA > shareB;
        // When either side lacks a common time, neither is better, so equal shares then share a
        // rank.
        if (a.commonContestSeconds && b.commonContestSeconds) {
            return *a.commonContestSeconds < *b.commonContestSeconds;
        }
        return false;
    };
    for (BenchmarkSummary& row : standings.rows) {
        // The rank is 1 plus the number of rows strictly better, so tied rows share a rank and the
        // next rank is skipped: two rows tied at the top take 1 and the next row takes 3.
        row.rank = 1;
        for (const BenchmarkSummary& other : standings.rows) row.rank += better(other, row) ? 1 : 0;
    }
    return standings;
}

std::vector<double> BenchmarkResults::SearchSteps(size_t contestant) const {
    std::vector<double> steps;
    if (contestant >= byContestant_.size()) return steps;
    for (const size_t index : byContestant_[contestant]) {
        const BenchmarkFigures& figures = entries_[index].figures;
        // The same filter as the one that collects allSteps in Summary, in the order the runs
        // arrived.
        if (figures.solved && figures.searchSteps) steps.push_back(*figures.searchSteps);
    }
    return steps;
}

HeadToHead BenchmarkResults::Compare(size_t first, size_t second) const {
    HeadToHead result;
    for (size_t maze = 0; maze < mazes_.size(); ++maze) {
        const BenchmarkEntry* a = Find(maze, first);
        const BenchmarkEntry* b = Find(maze, second);
        // A maze one of them has not run yet says nothing about the pair.
        if (a == nullptr || b == nullptr) continue;
        if (a->figures.solved && !b->figures.solved) result.onlyFirstSolves.push_back(maze);
        if (b->figures.solved && !a->figures.solved) result.onlySecondSolves.push_back(maze);
        if (a->figures.solved != b->figures.solved) {
            // Exactly one of the two solved: the maze counts for whichever one solved.
            ++(a->figures.solved ? result.wins : result.losses);
        } else if (SolvedWithTime(a) && SolvedWithTime(b)) {
            const double first = *a->figures.contestSeconds;
            const double second = *b->figures.contestSeconds;
            ++(first < second ? result.wins : second < first ? result.losses : result.ties);
        } else {
            ++result.ties;
        }
        // Any maze where both runs have a contest time is listed, whether or not the runs solved
        // it.
        if (a->figures.contestSeconds && b->figures.contestSeconds) {
            result.contestDifferences.push_back(
                {maze, *a->figures.contestSeconds, *b->figures.contestSeconds});
        }
    }
    // stable_sort keeps maze order among differences of equal size.
    std::stable_sort(result.contestDifferences.begin(), result.contestDifferences.end(),
                     [](const HeadToHead::Difference& x, const HeadToHead::Difference& y) {
                         return std::abs(x.first - x.second) > std::abs(y.first - y.second);
                     });
    return result;
}

std::string BenchmarkResults::Csv() const {
    std::string csv = MixedCsvHeader() + '\n';
    for (size_t maze = 0; maze < mazes_.size(); ++maze) {
        for (size_t contestant = 0; contestant < contestants_.size(); ++contestant) {
            const BenchmarkEntry* entry = Find(maze, contestant);
            // Rows go out by maze, then by contestant, whatever order the runs arrived in; entries
            // with an empty row are skipped.
            if (entry != nullptr && !entry->run.row.empty()) csv += entry->run.row + '\n';
        }
    }
    return csv;
}

}  // namespace varnok
