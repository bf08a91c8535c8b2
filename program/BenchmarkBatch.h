#pragma once
// A benchmark: every contestant on every maze, headless, on a pool of worker threads. Each run's
// row comes from the code varnok-run writes its CSV with (--csv --all --mouse), so the figures of
// both are the same. A run that fails (a maze that cannot be read, a program that crashes or
// hangs) gives its row or its problem and the others go on; a cancelled batch ends within about
// kCancelPollMs, and only runs that completed are reported.

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BenchmarkContestant.h"
#include "MazeRunSetup.h"
#include "MouseRun.h"
#include "run/HeadlessRunSetup.h"

namespace varnok {

struct BenchmarkMaze {
    std::string name;                       // the file's path, or the caption of a maze window
    std::optional<HeadlessRunSetup> setup;  // given: run on it; else name is read as a file
};

struct BenchmarkRun {
    size_t maze = 0;        // index into the batch's mazes
    size_t contestant = 0;  // index into the batch's contestants
    // The run's row as MixedCsvRow writes it (header MixedCsvHeader), without a line end; empty
    // when the maze could not be read.
    std::string row;
    std::string problem;  // why the maze could not be read, or why a program failed; else empty
};

struct BenchmarkOptions {
    unsigned threads = 0;    // 0: one per core
    RunSetupDefaults files;  // how maze files are read
    MouseLimits limits;      // of the programs' runs; cancel is the batch's own
};

class BenchmarkBatch {
public:
    // Called on a worker thread, never two at a time, for each run that completed.
    using RunDone = std::function<void(const BenchmarkRun&)>;
    // Called once on a worker thread when the last worker ends; cancelled says whether some runs
    // were left out.
    using Finished = std::function<void(bool cancelled)>;

    // Starts nothing yet: see Start.
    BenchmarkBatch(std::vector<BenchmarkMaze> mazes, std::vector<BenchmarkContestant> contestants,
                   const BenchmarkOptions& options, RunDone runDone, Finished finished = {});
    // Cancels and waits for the workers.
    ~BenchmarkBatch();
    BenchmarkBatch(const BenchmarkBatch&) = delete;
    BenchmarkBatch& operator=(const BenchmarkBatch&) = delete;

    // Starts the workers (once). A batch without mazes or contestants finishes at once.
    void Start();
    // Ends the batch early; safe from any thread, a RunDone callback included.
    void Cancel() { cancel_ = true; }
    // Waits until every worker has ended.
    void Wait();
    size_t TotalRuns() const { return mazes_.size() * contestants_.size(); }
    unsigned Threads() const { return static_cast<unsigned>(workers_.size()); }

private:
    void Work();
    void RunMaze(size_t maze);

    std::vector<BenchmarkMaze> mazes_;
    std::vector<BenchmarkContestant> contestants_;
    BenchmarkOptions options_;
    RunDone runDone_;
    Finished finished_;
    bool started_ = false;
    std::atomic<bool> cancel_{false};
    std::atomic<size_t> nextMaze_{0};
    std::atomic<size_t> working_{0};
    size_t reported_ = 0;  // runs reported, under reportMutex_
    std::mutex reportMutex_;
    std::vector<std::thread> workers_;
};

// A whole batch, waited for: every completed run, ordered by maze, then contestant. goOn, when
// given, sees each run as it completes (as RunDone) and ends the batch early by answering false.
std::vector<BenchmarkRun> RunBenchmark(std::vector<BenchmarkMaze> mazes,
                                       std::vector<BenchmarkContestant> contestants,
                                       const BenchmarkOptions& options,
                                       const std::function<bool(const BenchmarkRun&)>& goOn = {});

}  // namespace varnok
