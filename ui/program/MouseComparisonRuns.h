#pragma once
// The user's mouse programs run headless for the strategy comparison, one after another on a
// worker thread under the headless limits, so a program that never ends cannot stall the
// window. Results arrive in the GUI thread through RowFinished. The programs run as they are;
// their build commands run with a live run only.

#include <QObject>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "program/MouseProgram.h"
#include "program/MouseRun.h"
#include "run/HeadlessRun.h"

namespace varnok {

class MouseComparisonRuns : public QObject {
    Q_OBJECT
public:
    struct Row {
        MouseProgram program;
        std::optional<MouseRunReport> report;  // nullopt while it runs
    };

    explicit MouseComparisonRuns(QObject* parent = nullptr);
    ~MouseComparisonRuns() override;

    // Runs programs on setup; runs still going from an earlier start are cancelled first.
    void Start(const HeadlessRunSetup& setup, std::vector<MouseProgram> programs,
               const MouseLimits& limits = {});
    // Ends the runs going on (within a fraction of a second) and waits for the worker.
    void Cancel();

    const std::vector<Row>& Rows() const { return rows_; }
    bool Done() const;

signals:
    void RowFinished(int index);

private:
    std::vector<Row> rows_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::thread worker_;
    int generation_ = 0;
};

}  // namespace varnok
