#pragma once
// The benchmark per contestant, one row each in the order they were chosen: the rank and the
// share of mazes solved first, then the contest time over the mazes that every contestant of the
// same share solved, with their number (the one figure the rank compares between equal shares), then the contestant's own figures over its solved runs.
// Each header says over which runs its figure is taken.

#include <QAbstractTableModel>
#include <vector>

#include "program/BenchmarkResults.h"

namespace varnok {

class BenchmarkSummaryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Rank,
        Contestant,
        SolvedShare,
        CommonContestSeconds,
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
    const BenchmarkSummary& Summary(int row) const { return standings_.rows[static_cast<size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const BenchmarkResults& results_;
    BenchmarkStandings standings_;
};

}  // namespace varnok
