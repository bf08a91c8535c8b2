#include "ui/run/StrategyComparisonWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "files/AtomicWrite.h"
#include "program/MouseCsv.h"
#include "run/ComparisonCsv.h"
#include "ui/maze/MazeSettingsOffer.h"
#include "ui/maze/TMDIChild.h"
#include "ui/program/MouseComparisonRuns.h"
#include "ui/program/MouseLiveRun.h"
#include "ui/program/MouseProgramStore.h"
#include "ui/shell/ApplicationForms.h"
#include "ui/shell/ToolCommands.h"
#include "ui/shell/WindowPlacement.h"

namespace varnok {

namespace {

constexpr int kSortRole = Qt::UserRole;
constexpr int kAlgorithmRole = Qt::UserRole + 1;
constexpr int kStrategyRole = Qt::UserRole + 2;
constexpr int kBestRole = Qt::UserRole + 3;
constexpr int kMouseRole = Qt::UserRole + 4;  // index of a mouse program's row, else unset

// Figures a run does not have sort after every figure.
constexpr qlonglong kMissing = qlonglong{1} << 40;
const QColor kBestBackground(198, 239, 206);

// Sorts by a key of its own: numbers as numbers, and rows that tie keep the order of the
// combinations.
class SortItem : public QTableWidgetItem {
public:
    SortItem(const QString& text, qlonglong key, int combination) : QTableWidgetItem(text) {
        setData(kSortRole, key * kComparisonRuns + combination);
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        return data(kSortRole).toLongLong() < other.data(kSortRole).toLongLong();
    }
};

QString ResultText(const RunOutcome& outcome) {
    if (!outcome.caption.empty()) return QString::fromStdString(outcome.caption);
    return outcome.kind == RunOutcomeKind::Stopped
               ? QCoreApplication::translate("varnok::StrategyComparisonWindow", "中断")
               : QCoreApplication::translate("varnok::StrategyComparisonWindow", "未実行");
}

qlonglong ResultKey(RunOutcomeKind kind) {
    switch (kind) {
        case RunOutcomeKind::Finished:
            return 0;
        case RunOutcomeKind::Cycle:
            return 1;
        case RunOutcomeKind::NoRoute:
            return 2;
        default:
            return 3;
    }
}

// A figure, or an empty cell when the run has none.
SortItem* NumberItem(std::optional<int32_t> value, int combination) {
    auto* item = new SortItem(value ? QString::number(*value) : QString(),
                              value ? *value : kMissing, combination);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Seconds to the millisecond, sorting by the milliseconds; an empty cell when missing.
SortItem* SecondsItem(std::optional<double> seconds, int combination) {
    const std::optional<int32_t> ms =
        seconds ? std::optional<int32_t>(static_cast<int32_t>(std::lround(*seconds * 1000)))
                : std::nullopt;
    auto* item = new SortItem(seconds ? QString::number(*ms / 1000.0, 'f', 3) : QString(),
                              ms ? *ms : kMissing, combination);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The milliseconds a time figure shows, or the largest value when there is none.
int32_t Milliseconds(std::optional<double> seconds) {
    return seconds ? static_cast<int32_t>(std::lround(*seconds * 1000))
                   : std::numeric_limits<int32_t>::max();
}

std::optional<int32_t> RouteFigure(const ComparisonRow& row, int32_t value) {
    return row.outcome.hasRoute ? std::optional<int32_t>(value) : std::nullopt;
}

void MarkItem(QTableWidgetItem& item) {
    QFont font = item.font();
    font.setBold(true);
    item.setFont(font);
    item.setBackground(kBestBackground);
    item.setData(kBestRole, true);
}

QString SiblingFile(const QString& caption, const QString& suffix) {
    const QFileInfo file(caption);
    return file.dir().filePath(file.completeBaseName() + suffix);
}

}  // namespace

StrategyComparisonWindow::StrategyComparisonWindow(TMainForm& mainForm)
    : QDialog(&mainForm), mainForm_(mainForm) {
    setObjectName(QStringLiteral("StrategyComparisonWindow"));
    setWindowTitle(tr("戦略比較"));
    setSizeGripEnabled(true);

    // Line by line, never wrapped: a wrap could fall in the middle of a word.
    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("Summary"));
    Summary->setWordWrap(false);

    Table = new QTableWidget(0, ColumnCount, this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setHorizontalHeaderLabels({
        tr("アルゴリズム"),
        tr("戦略"),
        tr("結果"),
        tr("探索歩数"),
        tr("最短経路 歩"),
        tr("最短経路 折"),
        tr("計画回数"),
        tr("最短の証明"),
        tr("最短走行 推定(直交) s"),
        tr("(斜め) s"),
        tr("探索+最短走行 s"),
    });
    Table->horizontalHeaderItem(RouteStepsColumn)->setToolTip(tr("探索後の最短経路の区画数"));
    Table->horizontalHeaderItem(RouteTurnsColumn)->setToolTip(tr("探索後の最短経路の曲がりの数"));
    Table->horizontalHeaderItem(FastRunColumn)
        ->setToolTip(tr("探索で確かめた通路だけを通る最短時間の走行の推定 (直交の動きのみ)"));
    Table->horizontalHeaderItem(FastRunDiagColumn)->setToolTip(tr("同じく斜め走行も使う場合"));
    Table->horizontalHeaderItem(ContestColumn)
        ->setToolTip(tr("探索そのものの時間 (全区画を旋回速度で走行) と斜めの最短走行の合計"));
    Table->horizontalHeaderItem(ProvenColumn)
        ->setToolTip(tr("未知の壁をすべて無いものとしても、それより短い経路がないこと"));
    Table->verticalHeader()->setVisible(false);
    // The size hint covers every row and column, so the window can open showing all of them.
    Table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setAlternatingRowColors(false);
    Table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    auto* hint = new QLabel(tr("行をダブルクリックすると、その組み合わせで迷路を走行します"
                               "（速度は走行設定のまま）。\n太字は各列の最良値です。"),
                            this);
    hint->setWordWrap(false);
    SaveCsvButton = new QPushButton(tr("CSVで保存..."), this);
    SaveCsvButton->setObjectName(QStringLiteral("SaveCsvButton"));
    CloseButton = new QPushButton(tr("閉じる"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    // Return in the table starts nothing by surprise: only a double click runs a row.
    SaveCsvButton->setAutoDefault(false);
    CloseButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SaveCsvButton);
    buttons->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Summary);
    layout->addWidget(Table, 1);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    CsvDialog = new QFileDialog(this, QString(), QStringLiteral("."));
    CsvDialog->setObjectName(QStringLiteral("CsvDialog"));
    CsvDialog->setOption(QFileDialog::DontUseNativeDialog);
    CsvDialog->setAcceptMode(QFileDialog::AcceptSave);
    CsvDialog->setFileMode(QFileDialog::AnyFile);
    CsvDialog->setDefaultSuffix(QStringLiteral("csv"));
    CsvDialog->setOption(QFileDialog::HideNameFilterDetails);
    CsvDialog->setNameFilters({tr("CSVファイル(*.csv) (*.csv)"), tr("すべてのファイル(*.*) (*)")});

    mouseRuns_ = new MouseComparisonRuns(this);
    // The programs run in turn: the one after a finished one starts now.
    connect(mouseRuns_, &MouseComparisonRuns::RowFinished, this, [this](int index) {
        FillMouseRow(index);
        FillMouseRow(index + 1);
    });
    connect(Table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { RunRow(row); });
    connect(SaveCsvButton, &QPushButton::clicked, this, &StrategyComparisonWindow::SaveCsvExecute);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
}

void StrategyComparisonWindow::Compare(const MazeDocumentRef& document,
                                       const HeadlessRunSetup& setup) {
    document_ = document;
    caption_ = QString::fromStdString(setup.caption);
    QElapsedTimer clock;
    clock.start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    rows_ = CompareStrategies(setup);
    QApplication::restoreOverrideCursor();
    mouseRuns_->Start(setup, LoadMousePrograms());
    const qint64 elapsed = clock.elapsed();

    setWindowTitle(tr("戦略比較 - %1").arg(QFileInfo(caption_).fileName()));
    // A long path is shortened in the middle; the whole path is in the tooltip.
    const QString maze = fontMetrics().elidedText(caption_, Qt::ElideMiddle, 560);
    Summary->setText(tr("迷路「%1」\nサイズ %2 × %3　ゴール %4\n"
                        "%5 通りの探索を %6 ミリ秒で比較しました。")
                         .arg(maze)
                         .arg(setup.width)
                         .arg(setup.height)
                         .arg(GoalCellsText(setup.goals))
                         .arg(rows_.size())
                         .arg(elapsed));
    Summary->setToolTip(caption_);
    Fill();
    if (!isVisible()) {
        FitToTable();
        KeepClearOfMaze();
    }
}

// Moves the window aside when it would cover the compared maze or its info window, so a live
// run is seen; a place the user chose that covers neither is kept. Where both windows leave room
// for less than half the table, it may cover the info window, never the maze. A table of a few
// rows and columns still serves; it scrolls for the rest.
void StrategyComparisonWindow::KeepClearOfMaze() {
    const auto* child = static_cast<const TMDIChild*>(document_.Get());
    if (child == nullptr) return;
    const QRect both = MazeAndInfoArea(*child);
    if (both.isEmpty() || PlacedClearOf(*this, both)) return;
    const QSize minimum(360, 240);
    const int wanted = frameGeometry().height() + (isVisible() ? 0 : 32);
    QRect place = FramePlaceClearOf(*this, both, minimum);
    if (place.height() < wanted / 2) {
        const QRect maze(child->mapToGlobal(QPoint(0, 0)), child->size());
        const QRect taller = FramePlaceClearOf(*this, maze, minimum);
        if (taller.height() > place.height()) place = taller;
    }
    MoveFrameTo(*this, place);
}

// Opens large enough for the whole table where the screen has room for it. The table is
// measured row by row: its own size hint stops at a few rows.
void StrategyComparisonWindow::FitToTable() {
    const int frame = 2 * Table->frameWidth();
    const QSize table(Table->horizontalHeader()->length() + frame +
                          Table->verticalScrollBar()->sizeHint().width(),
                      Table->horizontalHeader()->sizeHint().height() +
                          Table->verticalHeader()->length() + frame);
    const QMargins margins = layout()->contentsMargins();
    QSize wanted = layout()->sizeHint();
    wanted.setWidth(std::max(wanted.width(), table.width() + margins.left() + margins.right()));
    wanted.setHeight(wanted.height() - Table->sizeHint().height() + table.height());
    if (const QScreen* screen = this->screen()) {
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    resize(wanted.expandedTo(QSize(560, 400)));
}

void StrategyComparisonWindow::Fill() {
    const TFRun& names = *mainForm_.Forms().FRun;
    Table->setSortingEnabled(false);
    Table->clearContents();
    const int mouseRows = static_cast<int>(mouseRuns_->Rows().size());
    Table->setRowCount(static_cast<int>(rows_.size()) + mouseRows);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const ComparisonRow& row = rows_[i];
        const int r = static_cast<int>(i);
        const int combination = static_cast<int>(i);
        const RunOutcome& outcome = row.outcome;

        auto* algorithm = new SortItem(names.ComboBox2->itemText(row.algorithm),
                                       row.algorithm * 8 + row.strategy + 1, combination);
        algorithm->setData(kAlgorithmRole, row.algorithm);
        algorithm->setData(kStrategyRole, row.strategy);
        Table->setItem(r, AlgorithmColumn, algorithm);
        Table->setItem(r, StrategyColumn,
                       new SortItem(names.ComboBox1->itemText(row.strategy + 1),
                                    (row.strategy + 1) * 8 + row.algorithm, combination));
        Table->setItem(r, ResultColumn,
                       new SortItem(ResultText(outcome), ResultKey(outcome.kind), combination));
        Table->setItem(r, SearchStepsColumn, NumberItem(outcome.searchSteps, combination));
        Table->setItem(r, RouteStepsColumn,
                       NumberItem(RouteFigure(row, outcome.routeSteps), combination));
        Table->setItem(r, RouteTurnsColumn,
                       NumberItem(RouteFigure(row, outcome.routeTurns), combination));
        Table->setItem(r, PlansColumn, NumberItem(outcome.plans, combination));
        const QString proven = !row.proven   ? QString()
                               : *row.proven ? tr("証明済み")
                                             : tr("未証明");
        Table->setItem(r, ProvenColumn,
                       new SortItem(proven, !row.proven ? 2 : (*row.proven ? 0 : 1), combination));
        Table->setItem(r, FastRunColumn, SecondsItem(row.fastRun.orthogonal, combination));
        Table->setItem(r, FastRunDiagColumn, SecondsItem(row.fastRun.diagonal, combination));
        Table->setItem(r, ContestColumn, SecondsItem(row.fastRun.Contest(), combination));
    }
    for (int index = 0; index < mouseRows; ++index) FillMouseRow(index);
    MarkBest();
    Table->resizeColumnsToContents();
    // Room for the sort indicator, which the contents leave out (WidenToContents too).
    const int indicator = Table->style()->pixelMetric(QStyle::PM_HeaderMarkSize);
    for (int column = 0; column < ColumnCount; ++column) {
        Table->setColumnWidth(column, Table->columnWidth(column) + indicator);
    }
    // Sorted by the first column, the table shows the combinations in their order.
    Table->horizontalHeader()->setSortIndicator(AlgorithmColumn, Qt::AscendingOrder);
    Table->setSortingEnabled(true);
}

int StrategyComparisonWindow::TableRowOfMouse(int index) const {
    for (int r = 0; r < Table->rowCount(); ++r) {
        const QTableWidgetItem* item = Table->item(r, AlgorithmColumn);
        if (item != nullptr && item->data(kMouseRole).isValid() &&
            item->data(kMouseRole).toInt() == index) {
            return r;
        }
    }
    return -1;
}

// A column whose contents grew after the table was laid out grows with them, never shrinks.
void StrategyComparisonWindow::WidenToContents(int column) {
    const int width = Table->columnWidth(column);
    Table->resizeColumnToContents(column);
    const int indicator = Table->style()->pixelMetric(QStyle::PM_HeaderMarkSize);
    Table->setColumnWidth(column, std::max(width, Table->columnWidth(column) + indicator));
}

// A mouse program's row: its distance as the search steps, its best run as the route, the time
// model's figures; the figures of the built-in search alone stay empty. While it runs, the row
// says so.
void StrategyComparisonWindow::FillMouseRow(int index) {
    const auto& runs = mouseRuns_->Rows();
    if (index < 0 || index >= static_cast<int>(runs.size())) return;
    const MouseComparisonRuns::Row& run = runs[static_cast<size_t>(index)];
    const bool sorting = Table->isSortingEnabled();
    Table->setSortingEnabled(false);
    int r = TableRowOfMouse(index);
    if (r < 0) r = static_cast<int>(rows_.size()) + index;
    // Mouse rows sort after the built-in ones, in the order of the programs.
    const int combination = kComparisonRuns - 1;
    const qlonglong order = 1000 + index;
    auto* name = new SortItem(QString::fromStdString(run.program.name), order, combination);
    name->setData(kMouseRole, index);
    Table->setItem(r, AlgorithmColumn, name);
    Table->setItem(r, StrategyColumn, new SortItem(tr("自作マウス"), order, combination));
    const std::optional<MouseRunReport>& report = run.report;
    // One program runs at a time, in order: the first without a report is the one running.
    int running = 0;
    while (running < static_cast<int>(runs.size()) && runs[static_cast<size_t>(running)].report) {
        ++running;
    }
    QString result = index == running ? tr("実行中…") : tr("待機中");
    qlonglong resultKey = 4;
    if (report) {
        const bool failed = report->endedBy == MouseRunEnd::ProgramFailed ||
                            report->endedBy == MouseRunEnd::Stopped;
        result = report->stats.GoalReached() ? tr("ゴール到達")
                 : failed                    ? tr("失敗")
                                             : tr("ゴール未到達");
        resultKey = report->stats.GoalReached() ? 0 : 3;
    }
    auto* resultItem = new SortItem(result, resultKey, combination);
    if (report) resultItem->setToolTip(QString::fromStdString(report->ending));
    Table->setItem(r, ResultColumn, resultItem);
    WidenToContents(ResultColumn);
    // Whole cells and quarter turns: the columns of the built-in mouse's integer figures.
    const auto figure = [&](bool has, int64_t value) {
        return has ? std::optional<int32_t>(static_cast<int32_t>(value)) : std::nullopt;
    };
    const bool best = report && report->stats.hasBestRun;
    Table->setItem(
        r, SearchStepsColumn,
        NumberItem(figure(report.has_value(), report ? report->stats.totalHalfSteps / 2 : 0),
                   combination));
    Table->setItem(
        r, RouteStepsColumn,
        NumberItem(figure(best, best ? report->stats.bestHalfSteps / 2 : 0), combination));
    Table->setItem(r, RouteTurnsColumn,
                   NumberItem(figure(best, best ? report->stats.bestTurns45 / 2 : 0), combination));
    Table->setItem(r, PlansColumn, NumberItem(std::nullopt, combination));
    Table->setItem(r, ProvenColumn, new SortItem(QString(), 2, combination));
    // The time model's figures by the built-in mouse's rules (MouseTimeFigures.h).
    const FastRunFigures times = report ? report->fastRun : FastRunFigures{};
    Table->setItem(r, FastRunColumn, SecondsItem(times.orthogonal, combination));
    Table->setItem(r, FastRunDiagColumn, SecondsItem(times.diagonal, combination));
    Table->setItem(r, ContestColumn, SecondsItem(times.Contest(), combination));
    Table->setSortingEnabled(sorting);
}

// Among the runs that finished: the lowest figure of each numeric column, and every proven
// route. Ties are all marked.
void StrategyComparisonWindow::MarkBest() {
    struct Figure {
        Column column;
        int32_t (*value)(const ComparisonRow&);
    };
    // Times count as the milliseconds they show.
    static constexpr std::array<Figure, 7> kFigures{{
        {SearchStepsColumn, [](const ComparisonRow& row) { return row.outcome.searchSteps; }},
        {RouteStepsColumn, [](const ComparisonRow& row) { return row.outcome.routeSteps; }},
        {RouteTurnsColumn, [](const ComparisonRow& row) { return row.outcome.routeTurns; }},
        {PlansColumn, [](const ComparisonRow& row) { return row.outcome.plans; }},
        {FastRunColumn,
         [](const ComparisonRow& row) { return Milliseconds(row.fastRun.orthogonal); }},
        {FastRunDiagColumn,
         [](const ComparisonRow& row) { return Milliseconds(row.fastRun.diagonal); }},
        {ContestColumn,
         [](const ComparisonRow& row) { return Milliseconds(row.fastRun.Contest()); }},
    }};
    const auto finished = [](const ComparisonRow& row) {
        return row.outcome.kind == RunOutcomeKind::Finished && row.outcome.hasRoute;
    };
    for (const Figure& figure : kFigures) {
        int32_t best = std::numeric_limits<int32_t>::max();
        for (const ComparisonRow& row : rows_) {
            if (finished(row)) best = std::min(best, figure.value(row));
        }
        for (size_t i = 0; i < rows_.size(); ++i) {
            if (finished(rows_[i]) && figure.value(rows_[i]) == best) {
                MarkItem(*Table->item(static_cast<int>(i), figure.column));
            }
        }
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].proven.value_or(false)) {
            MarkItem(*Table->item(static_cast<int>(i), ProvenColumn));
        }
    }
}

bool StrategyComparisonWindow::IsMarkedBest(const QTableWidgetItem& item) {
    return item.data(kBestRole).toBool();
}

void StrategyComparisonWindow::SaveCsvExecute() {
    if (rows_.empty()) return;
    CsvDialog->selectFile(SiblingFile(caption_, QStringLiteral("-comparison.csv")));
    const std::optional<FileChoice> choice = mainForm_.RunFileDialog(*CsvDialog);
    if (!choice) return;
    SaveCsv(choice->path);
}

bool StrategyComparisonWindow::SaveCsv(const QString& path) {
    const std::string file = caption_.toStdString();
    std::string csv;
    if (mouseRuns_->Rows().empty()) {
        csv = ComparisonCsv(file, rows_);
    } else {
        // One header for both kinds of row, as varnok-run --all --mouse writes it; programs
        // still running are left out.
        csv = MixedCsvHeader() + "\r\n";
        for (const ComparisonRow& row : rows_) csv += MixedCsvRow(file, row) + "\r\n";
        for (const MouseComparisonRuns::Row& run : mouseRuns_->Rows()) {
            if (run.report) csv += MixedCsvRow(file, run.program.name, *run.report) + "\r\n";
        }
    }
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(csv.data()), csv.size());
    if (const std::optional<std::string> reason = WriteAtomically(path.toStdString(), bytes)) {
        mainForm_.ShowFileError(tr("CSVファイル「%1」を保存できません: %2。")
                                    .arg(path, QString::fromStdString(*reason)));
        return false;
    }
    return true;
}

void StrategyComparisonWindow::RunRow(int row) {
    const QTableWidgetItem* item = Table->item(row, AlgorithmColumn);
    if (item == nullptr) return;
    if (item->data(kMouseRole).isValid()) {
        RunMouseRow(item->data(kMouseRole).toInt());
        return;
    }
    const int32_t algorithm = item->data(kAlgorithmRole).toInt();
    const int32_t strategy = item->data(kStrategyRole).toInt();
    KeepClearOfMaze();
    TMainForm* main = &mainForm_;
    const MazeDocumentRef document = document_;
    // After the double click's own handling, so that the run does not go on inside it.
    QMetaObject::invokeMethod(
        main,
        [main, document, algorithm, strategy] {
            main->RunCombination(document, algorithm, strategy);
        },
        Qt::QueuedConnection);
}

// A mouse program's row runs that program live on the compared maze.
void StrategyComparisonWindow::RunMouseRow(int index) {
    const auto& runs = mouseRuns_->Rows();
    if (index < 0 || index >= static_cast<int>(runs.size())) return;
    const MouseProgram program = runs[static_cast<size_t>(index)].program;
    auto* child = static_cast<TMDIChild*>(document_.Get());
    if (child == nullptr) {
        QMessageBox::information(this, tr("戦略比較"),
                                 tr("比較した迷路ウインドはもう閉じられています。"));
        return;
    }
    KeepClearOfMaze();
    TMainForm* main = &mainForm_;
    const MazeDocumentRef document = document_;
    QMetaObject::invokeMethod(
        main,
        [main, document, program] {
            auto* maze = static_cast<TMDIChild*>(document.Get());
            if (maze == nullptr) return;
            main->MdiArea->setActiveSubWindow(maze);
            main->Tools->MouseRun->Start(program);
        },
        Qt::QueuedConnection);
}

}  // namespace varnok
