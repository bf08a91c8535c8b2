#pragma once
// The benchmark per contestant: mazes run and solved, median and mean search steps, the mean
// times, failures; one row per contestant in the order they were chosen.

#include <QAbstractTableModel>
#include <vector>

#include "program/BenchmarkResults.h"

namespace varnok {

class BenchmarkSummaryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Contestant,
        Runs,
        Solved,
        MedianSearchSteps,
        MeanSearchSteps,
        MeanSearchSeconds,
        MeanFastRunSeconds,
        MeanContestSeconds,
        Failures,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;

    BenchmarkSummaryModel(const BenchmarkResults& results, QObject* parent = nullptr);

    // Summarises the results again.
    void Refresh();
    const BenchmarkSummary& Summary(int row) const { return rows_[static_cast<size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const BenchmarkResults& results_;
    std::vector<BenchmarkSummary> rows_;
};

}  // namespace varnok
