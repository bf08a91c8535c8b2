/*
 * Shows two contestants from the shared results side by side. Two combo boxes pick A and B. Fill
 * asks results_.Compare for that pair and writes the score line, the two lists of mazes that only
 * one of them solves, and the first kDifferencesShown contest differences. Refresh must be called
 * when the contestants change: it reloads the combo boxes only when the names differ, then runs
 * Fill. Every maze cell keeps the maze index under kMazeRole, so a double-click can turn a row
 * back into maze and contestant indices for RunRequested. results_ is only a reference, so the
 * results must outlive the view.
 */
#include "ui/bench/HeadToHeadView.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace varnok {

namespace {

// The first cell of each row holds the maze index under this role, because the cell's text shows
// only the file name.
constexpr int kMazeRole = Qt::UserRole;

// Makes a read-only table that selects whole rows. Each row is the font height plus 6 pixels, the
// first column is 260 pixels wide and the last column stretches to fill the table.
QTableWidget* NewList(const QString& name, const QStringList& headers) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()));
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setWordWrap(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(0, 260);
    return table;
}

// Shows only the file name, for example "a.txt" for "/mazes/a.txt", and puts the full path in the
// tooltip. The index is stored as qulonglong so that the double-click handler can read it back
// with toULongLong.
QTableWidgetItem* MazeItem(const std::string& path, size_t maze) {
    const QString full = QString::fromStdString(path);
    auto* item = new QTableWidgetItem(QFileInfo(full).fileName());
    item->setToolTip(full);
    item->setData(kMazeRole, static_cast<qulonglong>(maze));
    return item;
}

}  // namespace

HeadToHeadView::HeadToHeadView(const BenchmarkResults& results, QWidget* parent)
    : QWidget(parent), results_(results) {
    first_ = new QComboBox;
    first_->setObjectName(QStringLiteral("FirstContestant"));
    second_ = new QComboBox;
    second_->setObjectName(QStringLiteral("SecondContestant"));
    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(tr("A:")));
    choice->addWidget(first_, 1);
    choice->addWidget(new QLabel(tr("B:")));
    choice->addWidget(second_, 1);

    score_ = new QLabel;
    score_->setObjectName(QStringLiteral("Score"));
    score_->setToolTip(
        tr("両方が走った迷路ごとに: 片方だけ完走なら完走した方の勝ち、両方完走なら探索+最短走行の"
           "短い方の勝ち、両方完走しないか同じ時間なら引き分け"));
    onlyFirstLabel_ = new QLabel;
    onlySecondLabel_ = new QLabel;
    onlyFirst_ = NewList(QStringLiteral("OnlyFirstSolves"), {tr("迷路")});
    onlySecond_ = NewList(QStringLiteral("OnlySecondSolves"), {tr("迷路")});
    differences_ =
        NewList(QStringLiteral("ContestDifferences"),
                {tr("迷路"), tr("A 探索+最短走行 s"), tr("B 探索+最短走行 s"), tr("差 s")});
    auto* grid = new QGridLayout;
    grid->addWidget(onlyFirstLabel_, 0, 0);
    grid->addWidget(onlySecondLabel_, 0, 1);
    grid->addWidget(onlyFirst_, 1, 0);
    grid->addWidget(onlySecond_, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(score_);
    layout->addLayout(grid, 2);
    layout->addWidget(
        new QLabel(tr("探索+最短走行の時間の差が大きい迷路 (ダブルクリックで A を走行、"
                      "B の列なら B を走行)")));
    layout->addWidget(differences_, 3);
    for (int column = 1; column <= 3; ++column) differences_->setColumnWidth(column, 150);

    // The combo boxes are filled in the same order as results_.Contestants(), so a combo box index
    // is also a contestant index for Compare and RunRequested.
    connect(first_, &QComboBox::currentIndexChanged, this, &HeadToHeadView::Fill);
    connect(second_, &QComboBox::currentIndexChanged, this, &HeadToHeadView::Fill);
    // The second argument picks B for a whole table. In the differences table, column 2 (B's time)
    // also picks B and every other column picks A. For example, a double-click on row 3, column 2
    // of the differences table emits row 3's maze with second_->currentIndex().
    const auto runFrom = [this](QTableWidget* table, bool second) {
        connect(
            table, &QTableWidget::cellDoubleClicked, this,
            [this, table, second](int row, int column) {
                const QTableWidgetItem* item = table->item(row, 0);
                // Does nothing when the row has no maze cell or when either combo box is empty,
                // since there would be no index to emit.
                if (item == nullptr || first_->currentIndex() < 0 || second_->currentIndex() < 0) {
                    return;
                }
                const bool useSecond = second || (table == differences_ && column == 2);
                emit RunRequested(item->data(kMazeRole).toULongLong(),
                                  static_cast<size_t>(useSecond ? second_->currentIndex()
                                                                : first_->currentIndex()));
            });
    };
    runFrom(onlyFirst_, false);
    runFrom(onlySecond_, true);
    runFrom(differences_, false);
}

void HeadToHeadView::Refresh() {
    QStringList names;
    for (const std::string& name : results_.Contestants())
        names.append(QString::fromStdString(name));
    // Compares the names one by one; when the list is unchanged, the user's current choice of A
    // and B is kept.
    bool same = first_->count() == names.size();
    for (int i = 0; same && i < names.size(); ++i) same = first_->itemText(i) == names[i];
    if (!same) {
        // The blockers stop clear, addItems and setCurrentIndex from calling Fill several times;
        // Fill then runs once, below.
        const QSignalBlocker blockFirst(first_);
        const QSignalBlocker blockSecond(second_);
        first_->clear();
        second_->clear();
        first_->addItems(names);
        second_->addItems(names);
        first_->setCurrentIndex(names.isEmpty() ? -1 : 0);
        // By default A is the first contestant and B the second. With one contestant, both point
        // at index 0. With none, both are -1 and Fill shows nothing.
        second_->setCurrentIndex(names.size() > 1 ? 1 : (names.isEmpty() ? -1 : 0));
    }
    // Runs even when the names did not change, because the results behind them may have changed.
    Fill();
}

void HeadToHeadView::Choose(int first, int second) {
    first_->setCurrentIndex(first);
    second_->setCurrentIndex(second);
    Fill();
}

// Clears every output first, so an invalid choice leaves empty tables and an empty score instead
// of old rows.
void HeadToHeadView::Fill() {
    const int a = first_->currentIndex();
    const int b = second_->currentIndex();
    onlyFirst_->setRowCount(0);
    onlySecond_->setRowCount(0);
    differences_->setRowCount(0);
    score_->clear();
    if (a < 0 || b < 0) return;
    const HeadToHead duel = results_.Compare(static_cast<size_t>(a), static_cast<size_t>(b));
    // The last number is wins plus losses plus ties: 5 wins, 3 losses and 2 ties give "10 迷路".
    score_->setText(tr("A の勝ち %1、負け %2、引き分け %3 (両方が走った %4 迷路)")
                        .arg(static_cast<qulonglong>(duel.wins))
                        .arg(static_cast<qulonglong>(duel.losses))
                        .arg(static_cast<qulonglong>(duel.ties))
                        .arg(static_cast<qulonglong>(duel.wins + duel.losses + duel.ties)));
    onlyFirstLabel_->setText(
        tr("A だけが完走した迷路: %1").arg(static_cast<qulonglong>(duel.onlyFirstSolves.size())));
    onlySecondLabel_->setText(
        tr("B だけが完走した迷路: %1").arg(static_cast<qulonglong>(duel.onlySecondSolves.size())));
    // Turns maze indices into rows, looking up each path in results_.Mazes().
    const auto list = [this](QTableWidget* table, const std::vector<size_t>& mazes) {
        table->setRowCount(static_cast<int>(mazes.size()));
        for (size_t row = 0; row < mazes.size(); ++row) {
            table->setItem(static_cast<int>(row), 0,
                           MazeItem(results_.Mazes()[mazes[row]], mazes[row]));
        }
    };
    list(onlyFirst_, duel.onlyFirstSolves);
    list(onlySecond_, duel.onlySecondSolves);
    // Shows at most kDifferencesShown rows, in the order Compare returns them: 35 differences give
    // 20 rows.
    const int shown =
        std::min<int>(kDifferencesShown, static_cast<int>(duel.contestDifferences.size()));
    differences_->setRowCount(shown);
    for (int row = 0; row < shown; ++row) {
        const HeadToHead::Difference& d = duel.contestDifferences[static_cast<size_t>(row)];
        differences_->setItem(row, 0, MazeItem(results_.Mazes()[d.maze], d.maze));
        differences_->setItem(row, 1, new QTableWidgetItem(QString::number(d.first, 'f', 3)));
        differences_->setItem(row, 2, new QTableWidgetItem(QString::number(d.second, 'f', 3)));
        // A minus B, so the value is negative when A took less time: 12.345 − 13.000 = −0.655.
        differences_->setItem(row, 3,
                              new QTableWidgetItem(QString::number(d.first - d.second, 'f', 3)));
    }
}

}  // namespace varnok
