/*
 * Runs each contestant on each maze using worker threads that take whole mazes from a shared
 * atomic counter. For each maze, a worker uses the given setup or loads it from the file. It then
 * runs the contestants in order: built-in ones through CompareOne and programs through
 * RunMouseHeadless. Results reach runDone_ under reportMutex_, which also guards reported_, and
 * the last worker to end calls finished_. RunBenchmark wraps one batch and collects and sorts its
 * runs.
 */
#include "BenchmarkBatch.h"

#include <algorithm>
#include <memory>

#include "MouseCsv.h"
#include "core/TAdachForm.h"
#include "run/StrategyComparison.h"

namespace varnok {

namespace {

// What a failed program's run says of itself: its last line of standard error, else how it
// ended.
std::string ProgramProblem(const MouseRunReport& report) {
    // Only a failed program, a timeout or the move limit counts as a problem; any other ending
    // gives an empty text.
    if (report.endedBy != MouseRunEnd::ProgramFailed && report.endedBy != MouseRunEnd::Timeout &&
        report.endedBy != MouseRunEnd::MaxMoves) {
        return {};
    }
    if (report.endedBy == MouseRunEnd::ProgramFailed && !report.errors.empty()) {
        return report.errors.back();
    }
    // Falls back to the report's own ending text, then to the name of the ending kind.
    return report.ending.empty() ? MouseRunEndName(report.endedBy) : report.ending;
}

}  // namespace

BenchmarkBatch::BenchmarkBatch(std::vector<BenchmarkMaze> mazes,
                               std::vector<BenchmarkContestant> contestants,
                               const BenchmarkOptions& options, RunDone runDone, Finished finished)
    : mazes_(std::move(mazes)),
      contestants_(std::move(contestants)),
      options_(options),
      runDone_(std::move(runDone)),
      finished_(std::move(finished)) {
    // Programs' runs get the batch's own cancel flag, replacing any the caller set.
    options_.limits.cancel = &cancel_;
}

void BenchmarkBatch::Start() {
    if (started_) return;
    started_ = true;
    unsigned threads =
        options_.threads != 0 ? options_.threads : std::thread::hardware_concurrency();
    // For example, threads 0 on 8 cores with 3 mazes gives min(8, 3) = 3. A hardware_concurrency
    // of 0 is raised to 1, and no mazes gives 0.
    threads = static_cast<unsigned>(std::min<size_t>(std::max(threads, 1u), mazes_.size()));
    if (contestants_.empty()) threads = 0;
    if (threads == 0) {
        // With no workers, finished_ runs on the calling thread with false, since no run was
        // planned.
        if (finished_) finished_(false);
        return;
    }
    // working_ is set before any thread starts, so a worker that ends quickly cannot reach zero
    // early.
    working_ = threads;
    workers_.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) workers_.emplace_back([this] { Work(); });
}

BenchmarkBatch::~BenchmarkBatch() {
    // Workers are cancelled before being joined because they use this object's members.
    Cancel();
    Wait();
}

void BenchmarkBatch::Wait() {
    for (std::thread& worker : workers_) {
        if (worker.joinable()) worker.join();
    }
}

void BenchmarkBatch::Work() {
    // Each nextMaze_++ hands a maze index to one worker only; cancel_ is checked before each new
    // maze.
    for (size_t maze = nextMaze_++; maze < mazes_.size() && !cancel_; maze = nextMaze_++) {
        RunMaze(maze);
    }
    // Only the worker that brings working_ to zero reports. For example, with 2 mazes × 3
    // contestants = 6 runs, cancelling after 4 are reported gives finished_(true).
    if (--working_ == 0 && finished_) {
        const std::lock_guard lock(reportMutex_);
        finished_(reported_ < TotalRuns());
    }
}

void BenchmarkBatch::RunMaze(size_t maze) {
    const auto report = [this](BenchmarkRun run) {
        const std::lock_guard lock(reportMutex_);
        ++reported_;
        runDone_(run);
    };
    const BenchmarkMaze& source = mazes_[maze];
    HeadlessRunSetup setup;
    if (source.setup) {
        setup = *source.setup;
    } else {
        auto loaded = LoadMazeRunSetup(source.name, options_.files);
        if (auto* error = std::get_if<std::string>(&loaded)) {
            // An unreadable maze gives one run per contestant, with an empty row and the error as
            // its problem.
            for (size_t c = 0; c < contestants_.size() && !cancel_; ++c) {
                report({maze, c, {}, *error});
            }
            return;
        }
        setup = std::move(std::get<HeadlessRunSetup>(loaded));
    }
    // One search state per worker, reused maze after maze, as varnok-run keeps one per thread.
    thread_local const auto search = std::make_unique<TAdachForm>();
    for (size_t c = 0; c < contestants_.size() && !cancel_; ++c) {
        const BenchmarkContestant& contestant = contestants_[c];
        if (contestant.builtIn) {
            const ComparisonRow row = CompareOne(setup, contestant.builtIn->algorithm,
                                                 contestant.builtIn->strategy, *search);
            report({maze, c, MixedCsvRow(source.name, row), {}});
            continue;
        }
        const MouseRunReport run = RunMouseHeadless(setup, contestant.program, options_.limits);
        // A run the cancel cut short is no result.
        if (run.endedBy == MouseRunEnd::Stopped) return;
        report({maze, c, MixedCsvRow(source.name, contestant.program.commandLine, run),
                ProgramProblem(run)});
    }
}

std::vector<BenchmarkRun> RunBenchmark(std::vector<BenchmarkMaze> mazes,
                                       std::vector<BenchmarkContestant> contestants,
                                       const BenchmarkOptions& options,
                                       const std::function<bool(const BenchmarkRun&)>& goOn) {
    std::vector<BenchmarkRun> runs;
    std::unique_ptr<BenchmarkBatch> batch;
    // batch is declared first so the callback can capture it and cancel it; the callback runs only
    // after Start, once batch is set.
    batch = std::make_unique<BenchmarkBatch>(std::move(mazes), std::move(contestants), options,
                                             [&](const BenchmarkRun& run) {
                                                 runs.push_back(run);
                                                 if (goOn && !goOn(run)) batch->Cancel();
                                             });
    batch->Start();
    batch->Wait();
    // Workers report in any order; the sort restores maze order, then contestant order.
    std::sort(runs.begin(), runs.end(), [](const BenchmarkRun& a, const BenchmarkRun& b) {
        return a.maze != b.maze ? a.maze < b.maze : a.contestant < b.contestant;
    });
    return runs;
}

}  // namespace varnok
