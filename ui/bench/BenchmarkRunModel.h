#pragma once
// The benchmark's runs as a table, one row per run (a contestant on a maze), in the order they
// arrived; sorted through a proxy by SortRole.

#include <QAbstractTableModel>

#include "program/BenchmarkResults.h"

class QWidget;

namespace varnok {

class BenchmarkRunModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Maze,
        Contestant,
        Result,
        SearchSteps,
        SearchSeconds,
        FastRunSeconds,
        ContestSeconds,
        Problem,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;       // numbers as numbers
    static constexpr int EntryRole = Qt::UserRole + 1;  // the index into Entries()

    BenchmarkRunModel(const BenchmarkResults& results, QObject* parent = nullptr);

    // The results were replaced, or runs were added beyond the rows shown.
    void Reset();
    void ShowNewRuns();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The words of a run's result column.
    static QString ResultText(const BenchmarkFigures& figures);
    // A width for the result column in view that shows every result text whole.
    static int ResultWidth(const QWidget& view);

private:
    const BenchmarkResults& results_;
    int rows_ = 0;
};

}  // namespace varnok
