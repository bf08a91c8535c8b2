/*
 * Presents the benchmark runs as a table model that reads the results by reference and keeps only
 * its own row count. Rows become visible in two ways. Reset is used after the results are
 * replaced. ShowNewRuns, used as runs arrive, announces only the rows appended since its last
 * call. Each cell gives display text and, under SortRole, a plain number for the sort proxy, so
 * times and steps sort by value rather than as text. EntryRole gives the row's index into the
 * entries, which stays correct however the proxy has reordered rows.
 */
#include "ui/bench/BenchmarkRunModel.h"

#include <QFileInfo>
#include <QWidget>
#include <algorithm>

namespace varnok {

namespace {

// A missing figure gives an empty variant, so the cell is blank. Under SortRole the value is
// returned as a double; for any other role it is text with three decimals, so 1.23456 shows as
// 1.235.
QVariant Seconds(const std::optional<double>& seconds, int role) {
    if (!seconds) return {};
    if (role == BenchmarkRunModel::SortRole) return *seconds;
    return QString::number(*seconds, 'f', 3);
}

}  // namespace

BenchmarkRunModel::BenchmarkRunModel(const BenchmarkResults& results, QObject* parent)
    : QAbstractTableModel(parent), results_(results) {}

// rows_ is read inside the reset bracket, so views see the new count only once the reset ends.
void BenchmarkRunModel::Reset() {
    beginResetModel();
    rows_ = static_cast<int>(results_.Entries().size());
    endResetModel();
}

// Only appends. If entries grew from 5 to 8, rows 5 to 7 are inserted. If the entries did not
// grow, nothing happens; a shrunk or replaced set needs Reset.
void BenchmarkRunModel::ShowNewRuns() {
    const int total = static_cast<int>(results_.Entries().size());
    if (total <= rows_) return;
    beginInsertRows({}, rows_, total - 1);
    rows_ = total;
    endInsertRows();
}

// A flat table: items have no children.
int BenchmarkRunModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int BenchmarkRunModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// endedBy is checked before result, so a run that timed out shows as timed out whatever its result
// holds. An empty result with no ending reason shows as a run that could not be made; any other
// unknown result is shown as its raw text.
QString BenchmarkRunModel::ResultText(const BenchmarkFigures& figures) {
    const std::string& result = figures.result;
    if (figures.endedBy == "program_failed") return tr("失敗");
    if (figures.endedBy == "timeout") return tr("時間切れ");
    if (figures.endedBy == "max_moves") return tr("移動数の上限");
    if (result == "finished") return tr("探索終了");
    if (result == "no_route") return tr("探索不能");
    if (result == "cycle") return tr("打ち切り");
    if (result == "goal_reached") return tr("ゴール到達");
    if (result == "never_reached_goal") return tr("ゴール未到達");
    if (result.empty()) return tr("走行できず");
    return QString::fromStdString(result);
}

// Measures, in the view's font, the text ResultText gives for each listed ending and result, then
// adds three average character widths and 8 pixels for margins and the sort indicator.
int BenchmarkRunModel::ResultWidth(const QWidget& view) {
    int widest = 0;
    for (const char* endedBy : {"program_failed", "timeout", "max_moves"}) {
        BenchmarkFigures figures;
        figures.endedBy = endedBy;
        widest = std::max(widest, view.fontMetrics().horizontalAdvance(ResultText(figures)));
    }
    for (const char* result : {"finished", "no_route", "cycle", "goal_reached",
                               "never_reached_goal", ""}) {
        BenchmarkFigures figures;
        figures.result = result;
        widest = std::max(widest, view.fontMetrics().horizontalAdvance(ResultText(figures)));
    }
    // The cell's margins and the sort indicator's room.
    return widest + 3 * view.fontMetrics().averageCharWidth() + 8;
}

QVariant BenchmarkRunModel::data(const QModelIndex& index, int role) const {
    // Rows past rows_ stay hidden even if the entries already hold them, until ShowNewRuns
    // announces them.
    if (!index.isValid() || index.row() >= rows_) return {};
    const BenchmarkEntry& entry = results_.Entries()[static_cast<size_t>(index.row())];
    // EntryRole is answered for any column, before the role filter below.
    if (role == EntryRole) return index.row();
    if (role != Qt::DisplayRole && role != SortRole && role != Qt::ToolTipRole) return {};
    const BenchmarkFigures& figures = entry.figures;
    switch (index.column()) {
        case Maze: {
            // In the order the mazes were given (the library's order), then the contestants'.
            if (role == SortRole) {
                // Packs the maze index above bit 20 and the contestant below it, so a single
                // number sorts by maze and then contestant. For example, maze 3 and contestant 2
                // give 3 × 1048576 + 2 = 3145730. This order holds while contestant indices stay
                // below 1048576.
                return (static_cast<qulonglong>(entry.run.maze) << 20) + entry.run.contestant;
            }
            const QString maze = QString::fromStdString(results_.Mazes()[entry.run.maze]);
            // The tooltip shows the full path, the cell only its file name.
            return role == Qt::ToolTipRole ? maze : QFileInfo(maze).fileName();
        }
        case Contestant:
            return QString::fromStdString(results_.Contestants()[entry.run.contestant]);
        case Result:
            return ResultText(figures);
        case SearchSteps:
            // A missing step count leaves the cell blank rather than showing 0.
            if (!figures.searchSteps) return {};
            if (role == SortRole) return *figures.searchSteps;
            return QString::number(*figures.searchSteps);
        case SearchSeconds:
            return Seconds(figures.searchSeconds, role);
        case FastRunSeconds:
            return Seconds(figures.fastRunSeconds, role);
        case ContestSeconds:
            return Seconds(figures.contestSeconds, role);
        case Problem:
            return QString::fromStdString(entry.run.problem);
        default:
            return {};
    }
}

QVariant BenchmarkRunModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    // Only the SearchSteps header has a tooltip, because that figure is measured differently for
    // built-in mice and programs.
    if (role == Qt::ToolTipRole && section == SearchSteps) {
        return tr("内蔵マウスは探索で動いた区画数、自作マウスは走った距離 (区画、斜めの半区画は 0.5)");
    }
    if (role != Qt::DisplayRole) return {};
    switch (section) {
        case Maze:
            return tr("迷路");
        case Contestant:
            return tr("出場者");
        case Result:
            return tr("結果");
        case SearchSteps:
            return tr("探索距離 区画");
        case SearchSeconds:
            return tr("探索 s");
        case FastRunSeconds:
            return tr("最短走行 s");
        case ContestSeconds:
            return tr("探索+最短走行 s");
        case Problem:
            return tr("問題");
        default:
            return {};
    }
}

}  // namespace varnok
