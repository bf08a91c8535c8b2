/*
 * Runs a batch of programs one after another on a single worker thread and hands each report back
 * to the GUI thread, which fills that program's row and emits RowFinished. A shared atomic flag is
 * copied into each run's limits, so Cancel can stop the batch and then join the worker; the
 * destructor cancels too.
 */
#include "ui/program/MouseComparisonRuns.h"

#include <QMetaObject>
#include <algorithm>

namespace varnok {

MouseComparisonRuns::MouseComparisonRuns(QObject* parent) : QObject(parent) {}

MouseComparisonRuns::~MouseComparisonRuns() {
    Cancel();
}

void MouseComparisonRuns::Cancel() {
    if (cancel_) cancel_->store(true);
    if (worker_.joinable()) worker_.join();
    cancel_.reset();
}

bool MouseComparisonRuns::Done() const {
    return std::all_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.report; });
}

void MouseComparisonRuns::Start(const HeadlessRunSetup& setup, std::vector<MouseProgram> programs,
                                const MouseLimits& limits) {
    Cancel();
    const int generation = ++generation_;
    rows_.clear();
    for (MouseProgram& program : programs) rows_.push_back({std::move(program), std::nullopt});
    if (rows_.empty()) return;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    std::vector<MouseProgram> queue;
    // The worker runs its own copies of the programs, so it never reads rows_.
    for (const Row& row : rows_) queue.push_back(row.program);
    worker_ = std::thread([this, setup, queue, limits, generation, cancel = cancel_] {
        MouseLimits own = limits;
        own.cancel = cancel.get();
        for (size_t i = 0; i < queue.size() && !cancel->load(); ++i) {
            MouseRunReport report = RunMouseHeadless(setup, queue[i], own);
            // Posted to the GUI thread; the object outlives the worker, which it joins.
            QMetaObject::invokeMethod(
                this,
                [this, generation, i, report = std::move(report)]() mutable {
                    // A report queued before a newer Start carries an older generation and is
                    // dropped, so it never lands in rows_ refilled for other programs.
                    if (generation != generation_ || i >= rows_.size()) return;
                    rows_[i].report = std::move(report);
                    emit RowFinished(static_cast<int>(i));
                },
                Qt::QueuedConnection);
        }
    });
}

}  // namespace varnok
