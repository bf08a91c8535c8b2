#include "ui/bench/BenchmarkSummaryModel.h"

namespace varnok {

namespace {

QVariant Figure(const std::optional<double>& value, int decimals, int role) {
    if (!value) return {};
    if (role == BenchmarkSummaryModel::SortRole) return *value;
    return QString::number(*value, 'f', decimals);
}

}  // namespace

BenchmarkSummaryModel::BenchmarkSummaryModel(const BenchmarkResults& results, QObject* parent)
    : QAbstractTableModel(parent), results_(results) {}

void BenchmarkSummaryModel::Refresh() {
    std::vector<BenchmarkSummary> rows;
    rows.reserve(results_.Contestants().size());
    for (size_t c = 0; c < results_.Contestants().size(); ++c) rows.push_back(results_.Summary(c));
    if (rows.size() != rows_.size()) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    rows_ = std::move(rows);
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int BenchmarkSummaryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int BenchmarkSummaryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BenchmarkSummaryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != SortRole) return {};
    const BenchmarkSummary& s = rows_[static_cast<size_t>(index.row())];
    switch (index.column()) {
        case Contestant:
            return QString::fromStdString(results_.Contestants()[static_cast<size_t>(index.row())]);
        case Runs:
            return static_cast<qulonglong>(s.runs);
        case Solved:
            return static_cast<qulonglong>(s.solved);
        case MedianSearchSteps:
            return Figure(s.medianSearchSteps, 1, role);
        case MeanSearchSteps:
            return Figure(s.meanSearchSteps, 1, role);
        case MeanSearchSeconds:
            return Figure(s.meanSearchSeconds, 3, role);
        case MeanFastRunSeconds:
            return Figure(s.meanFastRunSeconds, 3, role);
        case MeanContestSeconds:
            return Figure(s.meanContestSeconds, 3, role);
        case Failures:
            return static_cast<qulonglong>(s.failures);
        default:
            return {};
    }
}

QVariant BenchmarkSummaryModel::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Contestant:
            return tr("出場者");
        case Runs:
            return tr("迷路数");
        case Solved:
            return tr("完走");
        case MedianSearchSteps:
            return tr("探索歩数 中央値");
        case MeanSearchSteps:
            return tr("探索歩数 平均");
        case MeanSearchSeconds:
            return tr("探索 平均 s");
        case MeanFastRunSeconds:
            return tr("最短走行 平均 s");
        case MeanContestSeconds:
            return tr("探索+最短走行 平均 s");
        case Failures:
            return tr("失敗");
        default:
            return {};
    }
}

}  // namespace varnok
