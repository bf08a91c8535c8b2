/*
 * Shows one row per contestant from a copy of the standings that the results compute. Unlike the
 * run model it keeps this copy, so the table changes only when Refresh is called. Refresh resets
 * the model when the number of rows changes; otherwise it reports that every cell changed. Cells
 * give text for display and numbers under SortRole, so the sort proxy orders by value. Missing
 * figures stay blank.
 */
#include "ui/bench/BenchmarkSummaryModel.h"

namespace varnok {

namespace {

// decimals is 1 for the step figures and 3 for the seconds. A missing value is blank, and SortRole
// gets the raw double.
QVariant Figure(const std::optional<double>& value, int decimals, int role) {
    if (!value) return {};
    if (role == BenchmarkSummaryModel::SortRole) return *value;
    return QString::number(*value, 'f', decimals);
}

}  // namespace

BenchmarkSummaryModel::BenchmarkSummaryModel(const BenchmarkResults& results, QObject* parent)
    : QAbstractTableModel(parent), results_(results) {}

// A new row count, as after a batch with other contestants, needs a model reset, because
// dataChanged cannot tell views about added or removed rows. With the same count, the new
// standings replace the old, and the whole range is reported as changed.
void BenchmarkSummaryModel::Refresh() {
    BenchmarkStandings standings = results_.Standings();
    if (standings.rows.size() != standings_.rows.size()) {
        beginResetModel();
        standings_ = std::move(standings);
        endResetModel();
        return;
    }
    standings_ = std::move(standings);
    // Skipped when there are no rows, since index(-1, …) would be invalid.
    if (!standings_.rows.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    }
}

int BenchmarkSummaryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(standings_.rows.size());
}

int BenchmarkSummaryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BenchmarkSummaryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != SortRole) return {};
    const BenchmarkSummary& s = standings_.rows[static_cast<size_t>(index.row())];
    switch (index.column()) {
        case Rank:
            // The rank is one number, used for both display and sorting.
            return static_cast<qulonglong>(s.rank);
        case Contestant:
            // The name is looked up by the row's index in the results' contestants, so standings
            // row i must belong to contestant i.
            return QString::fromStdString(results_.Contestants()[static_cast<size_t>(index.row())]);
        case SolvedShare:
            if (!s.SolvedShare()) return {};
            // Sorting uses the share as a fraction. Display shows a percentage with the counts: a
            // share of 0.75 from 3 solved in 4 runs shows as 75.0 % followed by (3/4).
            if (role == SortRole) return *s.SolvedShare();
            return tr("%1 % (%2/%3)")
                .arg(*s.SolvedShare() * 100, 0, 'f', 1)
                .arg(static_cast<qulonglong>(s.solved))
                .arg(static_cast<qulonglong>(s.runs));
        case CommonContestSeconds:
            // The figure and the number of mazes it is taken over.
            if (!s.commonContestSeconds || role == SortRole) {
                return Figure(s.commonContestSeconds, 3, role);
            }
            return tr("%1 (%2 迷路)")
                .arg(*s.commonContestSeconds, 0, 'f', 3)
                .arg(static_cast<qulonglong>(s.commonMazes));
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
    if (orientation != Qt::Horizontal) return {};
    // Tooltips are given only for the headers whose figures need their run set explained. Every
    // other section returns an empty variant.
    if (role == Qt::ToolTipRole) {
        switch (section) {
            case Rank:
                return tr("完走率の高い順、同じ完走率どうしはその全員が完走した迷路での"
                          "探索+最短走行の平均の短い順");
            case CommonContestSeconds:
                return tr("同じ完走率の出場者が全員完走した迷路 (括弧内の数) だけでの平均:\n"
                          "同率の出場者どうしを同じ迷路で比べます");
            case MedianSearchSteps:
            case MeanSearchSteps:
                return tr("内蔵マウスは探索で動いた区画数、自作マウスは走った距離 (区画、斜めの半区画は 0.5)。"
                          "その出場者が完走した走行だけで計算します");
            case MeanSearchSeconds:
            case MeanFastRunSeconds:
            case MeanContestSeconds:
                return tr("その出場者が完走した走行だけの平均: 完走した迷路が出場者ごとに違うので、"
                          "出場者どうしの比較には使えません");
            default:
                return {};
        }
    }
    if (role != Qt::DisplayRole) return {};
    // Two short lines each, so that a header fits over its figures in either language.
    switch (section) {
        case Rank:
            return tr("順位");
        case Contestant:
            return tr("出場者");
        case SolvedShare:
            return tr("完走率");
        case CommonContestSeconds:
            return tr("同率で共通の迷路\n探索+最短 平均 s");
        case Runs:
            return tr("迷路数");
        case Solved:
            return tr("完走");
        case MedianSearchSteps:
            return tr("探索距離 中央値\n(完走のみ)");
        case MeanSearchSteps:
            return tr("探索距離 平均\n(完走のみ)");
        case MeanSearchSeconds:
            return tr("探索 平均 s\n(完走のみ)");
        case MeanFastRunSeconds:
            return tr("最短走行 平均 s\n(完走のみ)");
        case MeanContestSeconds:
            return tr("探索+最短 平均 s\n(完走のみ)");
        case Failures:
            return tr("失敗");
        default:
            return {};
    }
}

}  // namespace varnok
