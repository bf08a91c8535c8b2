/*
 * Runs a benchmark batch and shows it as it goes: contestants and the maze source on the left,
 * result tabs on the right (summary, runs, three charts, head to head). Start gathers contestants
 * and mazes through the hooks. StartWith then builds fresh results and a BenchmarkBatch, whose
 * callbacks post each run back to this window as a queued call that Received adds to the results.
 * A timer brings the tables and progress up to date and redraws charts every few ticks, while
 * Ended or Cancel tears the batch down. A generation counter tags each batch, so calls queued by
 * an earlier batch are dropped.
 */
#include "ui/bench/BenchmarkWindow.h"

#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "run/ComparisonCsv.h"
#include "run/ComparisonRow.h"
#include "ui/bench/BenchmarkCharts.h"
#include "ui/bench/BenchmarkRunModel.h"
#include "ui/bench/BenchmarkSummaryModel.h"
#include "ui/bench/HeadToHeadView.h"
#include "ui/run/TFRun.h"

namespace varnok {

namespace {

// How often the tables, the progress and (while it runs) the charts catch up.
constexpr int kRefreshMs = 250;
// With the 250 ms refresh, the charts are redrawn once a second while a batch runs.
constexpr int kChartEveryRefreshes = 4;

// The combination of the application's start-up settings, chosen at first.
constexpr StrategyCombination kStartUpCombination{2, 1};

// The tabs: summary, runs, the charts in the order of BenchmarkCharts::Chart, head to head.
constexpr int kFirstChartTab = 2;

// -1 marks a program item, whose index into programs_ is under kProgramRole instead.
constexpr int kBuiltInRole = Qt::UserRole;  // the index into kComparisonOrder, or -1
constexpr int kProgramRole = Qt::UserRole + 1;

// Writes csv over path all at once; the reason when it cannot, empty when it could.
QString WriteCsv(const QString& path, const std::string& csv) {
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
    // leaves any earlier file untouched. A short write also counts as a failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()) ||
        !file.commit()) {
        return BenchmarkWindow::tr("「%1」に書き込めません: %2").arg(path, file.errorString());
    }
    return {};
}

// What each search algorithm does, in a few words: the run settings only number them.
constexpr std::array<const char*, 4> kAlgorithmNames{
    QT_TRANSLATE_NOOP("varnok::BenchmarkWindow", "往復で全探索"),
    QT_TRANSLATE_NOOP("varnok::BenchmarkWindow", "最短経路の未探査へ"),
    QT_TRANSLATE_NOOP("varnok::BenchmarkWindow", "往復・行き先変更"),
    QT_TRANSLATE_NOOP("varnok::BenchmarkWindow", "ゴール後に最短経路の未探査へ"),
};

}  // namespace

// Falls back to the bare numbers when the algorithm is beyond the four named here, or when TFRun
// gives no name for the strategy; algorithm 5 with strategy 1 shows as 5/1. These names label list
// items, which ReloadContestants matches by text, and they also name the contestants in the
// results.
QString BenchmarkWindow::BuiltInName(const StrategyCombination& combination) {
    const auto algorithm = static_cast<size_t>(combination.algorithm);
    const QString strategy = TFRun::StrategyName(combination.strategy);
    if (algorithm >= kAlgorithmNames.size() || strategy.isEmpty()) {
        return tr("内蔵 %1/%2").arg(combination.algorithm).arg(combination.strategy);
    }
    return tr("%1 / %2").arg(tr(kAlgorithmNames[algorithm]), strategy);
}

namespace {

// Each table sorts through the proxy it is given. Rows cannot be edited and are selected whole,
// and each row is the font's height plus 6 pixels.
QTableView* NewTable(const QString& name, QAbstractItemModel* model) {
    auto* table = new QTableView;
    table->setObjectName(name);
    table->setModel(model);
    table->setSortingEnabled(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Three decimals, or an empty field when the figure is missing; used for the summary CSV.
QString Figure(const std::optional<double>& value) {
    return value ? QString::number(*value, 'f', 3) : QString();
}

}  // namespace

// The models and the timer are made before BuildWidgets, which hands the models to the sort
// proxies and tables. The timer's lambda keeps its own tick count for the life of the window, not
// per batch, so the first chart redraw of a batch may come before its fourth tick.
BenchmarkWindow::BenchmarkWindow(QWidget* parent, BenchmarkHooks hooks)
    : QWidget(parent, Qt::Window), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("BenchmarkWindow"));
    setWindowTitle(tr("ベンチマーク"));
    runModel_ = new BenchmarkRunModel(results_, this);
    summaryModel_ = new BenchmarkSummaryModel(results_, this);
    refresh_ = new QTimer(this);
    refresh_->setInterval(kRefreshMs);
    // Each tick shows only the rows added since the last one. It summarises again, fits the
    // summary's columns, updates the progress text, and redraws the charts on every
    // kChartEveryRefreshes-th tick.
    connect(refresh_, &QTimer::timeout, this, [this, ticks = 0]() mutable {
        runModel_->ShowNewRuns();
        summaryModel_->Refresh();
        summaryTable_->resizeColumnsToContents();
        UpdateProgress();
        if (++ticks % kChartEveryRefreshes == 0) Redraw();
    });
    BuildWidgets();
    // ReloadContestants needs contestantList_, which BuildWidgets has just made.
    ReloadContestants();
    resize(1150, 760);
    // Ending the application ends the batch before the windows go.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &BenchmarkWindow::Cancel);
}

// Cancel waits for the workers, so closing can block until the runs in progress stop.
void BenchmarkWindow::closeEvent(QCloseEvent* event) {
    // A window out of sight must not go on starting programs.
    Cancel();
    QWidget::closeEvent(event);
}

BenchmarkWindow::~BenchmarkWindow() {
    // The workers post to this window: they end before it goes.
    batch_.reset();
}

void BenchmarkWindow::BuildWidgets() {
    contestantList_ = new QListWidget;
    contestantList_->setObjectName(QStringLiteral("ContestantList"));
    auto* all = new QPushButton(tr("すべて選ぶ"));
    auto* none = new QPushButton(tr("選択を外す"));
    connect(all, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < contestantList_->count(); ++i) {
            contestantList_->item(i)->setCheckState(Qt::Checked);
        }
    });
    connect(none, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < contestantList_->count(); ++i) {
            contestantList_->item(i)->setCheckState(Qt::Unchecked);
        }
    });
    auto* pick = new QHBoxLayout;
    pick->addWidget(all);
    pick->addWidget(none);

    source_ = new QComboBox;
    source_->setObjectName(QStringLiteral("MazeSource"));
    // The items' order must match BenchmarkMazeSource, since Start casts the current index to it.
    // Index 1, chosen below, is the library's shown mazes.
    source_->addItems({tr("迷路ライブラリで選んだ迷路"), tr("迷路ライブラリに表示中の迷路"),
                       tr("開いている迷路ウインド")});
    source_->setCurrentIndex(1);
    threads_ = new QSpinBox;
    threads_->setObjectName(QStringLiteral("ThreadCount"));
    threads_->setRange(1, 64);
    // The default is the machine's thread count, at least 1 and within the 1 to 64 range set
    // above.
    threads_->setValue(std::max(1, QThread::idealThreadCount()));
    start_ = new QPushButton(tr("開始"));
    start_->setObjectName(QStringLiteral("StartButton"));
    cancel_ = new QPushButton(tr("中止"));
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    cancel_->setEnabled(false);
    connect(start_, &QPushButton::clicked, this, &BenchmarkWindow::Start);
    connect(cancel_, &QPushButton::clicked, this, &BenchmarkWindow::Cancel);

    auto* setup = new QVBoxLayout;
    setup->addWidget(new QLabel(tr("出場者")));
    setup->addWidget(contestantList_, 1);
    setup->addLayout(pick);
    setup->addWidget(new QLabel(tr("迷路")));
    setup->addWidget(source_);
    auto* threadRow = new QHBoxLayout;
    threadRow->addWidget(new QLabel(tr("スレッド数")));
    threadRow->addWidget(threads_);
    setup->addLayout(threadRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);
    setup->addLayout(buttons);
    auto* setupPanel = new QWidget;
    setupPanel->setLayout(setup);

    runSorter_ = new QSortFilterProxyModel(this);
    runSorter_->setSourceModel(runModel_);
    // Both proxies sort on SortRole, so numeric columns compare as numbers and blank cells as
    // empty variants.
    runSorter_->setSortRole(BenchmarkRunModel::SortRole);
    summarySorter_ = new QSortFilterProxyModel(this);
    summarySorter_->setSourceModel(summaryModel_);
    summarySorter_->setSortRole(BenchmarkSummaryModel::SortRole);
    summaryTable_ = NewTable(QStringLiteral("SummaryTable"), summarySorter_);
    runTable_ = NewTable(QStringLiteral("RunTable"), runSorter_);
    // Runs by maze, then contestant; contestants in the order chosen.
    runTable_->sortByColumn(BenchmarkRunModel::Maze, Qt::AscendingOrder);
    runTable_->setColumnWidth(BenchmarkRunModel::Maze, 240);
    runTable_->setColumnWidth(BenchmarkRunModel::Contestant, 140);
    summaryTable_->sortByColumn(BenchmarkSummaryModel::Rank, Qt::AscendingOrder);
    summaryTable_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The result column is sized once, in the table's own font, to the widest result text.
    runTable_->setColumnWidth(BenchmarkRunModel::Result, BenchmarkRunModel::ResultWidth(*runTable_));
    runTable_->setToolTip(tr("行をダブルクリックすると、その出場者でその迷路を走行します"));
    connect(runTable_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // The proxy passes EntryRole through to the source, so the entry index is correct whatever
        // the sort order.
        const int entry = index.data(BenchmarkRunModel::EntryRole).toInt();
        const BenchmarkRun& run = results_.Entries()[static_cast<size_t>(entry)].run;
        RunLive(run.maze, run.contestant);
    });

    charts_ = new BenchmarkCharts(this);
    // Chart clicks, head-to-head requests and double-clicks all go through RunLive with a maze and
    // contestant index.
    connect(charts_, &BenchmarkCharts::PointClicked, this, &BenchmarkWindow::RunLive);
    headToHead_ = new HeadToHeadView(results_);
    headToHead_->setObjectName(QStringLiteral("HeadToHead"));
    connect(headToHead_, &HeadToHeadView::RunRequested, this, &BenchmarkWindow::RunLive);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("ResultTabs"));
    tabs_->addTab(summaryTable_, tr("集計"));
    tabs_->addTab(runTable_, tr("迷路ごと"));
    // The chart tabs must sit at kFirstChartTab onward, in the order of BenchmarkCharts::Chart,
    // because ShowChartInView and the save buttons turn tab numbers into chart numbers.
    tabs_->addTab(charts_->StepsView(), tr("探索歩数"));
    tabs_->addTab(charts_->TimesView(), tr("時間"));
    tabs_->addTab(charts_->SolvedView(), tr("完走数"));
    tabs_->addTab(headToHead_, tr("A 対 B"));

    auto* saveCsv = new QPushButton(tr("表をCSVで保存..."));
    saveCsv->setObjectName(QStringLiteral("SaveCsvButton"));
    auto* saveChart = new QPushButton(tr("チャートを保存..."));
    saveChart->setObjectName(QStringLiteral("SaveChartButton"));
    connect(saveCsv, &QPushButton::clicked, this, &BenchmarkWindow::AskAndSaveCsv);
    connect(saveChart, &QPushButton::clicked, this, &BenchmarkWindow::AskAndSaveChart);
    // Saving a chart is allowed only on the three chart tabs, and saving CSV only on the summary
    // and runs tabs. Switching tabs also draws a chart that went stale while it was hidden.
    connect(tabs_, &QTabWidget::currentChanged, this, [this, saveChart, saveCsv](int tab) {
        saveChart->setEnabled(tab >= kFirstChartTab &&
                              tab < kFirstChartTab + BenchmarkCharts::ChartCount);
        saveCsv->setEnabled(tab < kFirstChartTab);
        ShowChartInView();
    });
    // The first tab is current from the start without currentChanged firing, so the chart button's
    // state is set here.
    saveChart->setEnabled(false);

    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("Progress"));
    // A range of 0 to 1 keeps the bar empty rather than showing the busy indicator that a 0 to 0
    // range gives.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("Status"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(progress_, 1);
    bottom->addWidget(status_, 1);
    bottom->addWidget(saveCsv);
    bottom->addWidget(saveChart);

    auto* results = new QVBoxLayout;
    results->setContentsMargins(0, 0, 0, 0);
    results->addWidget(tabs_, 1);
    results->addLayout(bottom);
    auto* resultPanel = new QWidget;
    resultPanel->setLayout(results);

    auto* splitter = new QSplitter;
    splitter->addWidget(setupPanel);
    splitter->addWidget(resultPanel);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 900});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
}

void BenchmarkWindow::ReloadContestants() {
    // Programs are fetched again from the hook each time; with no hook there are none.
    programs_ = hooks_.programs ? hooks_.programs() : std::vector<MouseProgram>{};
    // Choices made survive a reload; the first list chooses the start-up combination and the
    // programs.
    QStringList checked;
    for (int i = 0; i < contestantList_->count(); ++i) {
        if (contestantList_->item(i)->checkState() == Qt::Checked) {
            checked.append(contestantList_->item(i)->text());
        }
    }
    // An empty list means this is the first load. On that load the start-up combination and every
    // program are checked; later loads keep earlier checks.
    const bool first = contestantList_->count() == 0;
    contestantList_->clear();
    for (size_t i = 0; i < kComparisonOrder.size(); ++i) {
        const StrategyCombination& combination = kComparisonOrder[i];
        auto* item = new QListWidgetItem(BuiltInName(combination), contestantList_);
        item->setToolTip(tr("内蔵のマウス: 走行設定の探索アルゴリズム %1、戦略 %2")
                             .arg(combination.algorithm)
                             .arg(combination.strategy));
        item->setData(kBuiltInRole, static_cast<int>(i));
        const bool startUp = combination.algorithm == kStartUpCombination.algorithm &&
                             combination.strategy == kStartUpCombination.strategy;
        // Items are matched by their text, so items with equal names are checked or unchecked
        // together after a reload.
        const bool chosen = first ? startUp : checked.contains(item->text());
        item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    }
    for (size_t i = 0; i < programs_.size(); ++i) {
        const BenchmarkContestant contestant = BenchmarkContestant::Program(programs_[i]);
        auto* item = new QListWidgetItem(QString::fromStdString(contestant.name), contestantList_);
        item->setToolTip(
            tr("自作マウス: %1").arg(QString::fromStdString(programs_[i].commandLine)));
        item->setData(kBuiltInRole, -1);
        item->setData(kProgramRole, static_cast<int>(i));
        item->setCheckState(first || checked.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<BenchmarkContestant> BenchmarkWindow::ChosenContestants() const {
    std::vector<BenchmarkContestant> chosen;
    for (int i = 0; i < contestantList_->count(); ++i) {
        const QListWidgetItem* item = contestantList_->item(i);
        if (item->checkState() != Qt::Checked) continue;
        // A built-in item holds its index into kComparisonOrder. A program item holds -1 and keeps
        // its index into programs_ under kProgramRole.
        const int builtIn = item->data(kBuiltInRole).toInt();
        if (builtIn >= 0) {
            const StrategyCombination& combination = kComparisonOrder[static_cast<size_t>(builtIn)];
            chosen.push_back(
                BenchmarkContestant::BuiltIn(BuiltInName(combination).toStdString(), combination));
        } else {
            chosen.push_back(BenchmarkContestant::Program(
                programs_[static_cast<size_t>(item->data(kProgramRole).toInt())]));
        }
    }
    return chosen;
}

bool BenchmarkWindow::Start() {
    std::vector<BenchmarkContestant> contestants = ChosenContestants();
    if (contestants.empty()) {
        QMessageBox::information(this, windowTitle(), tr("出場者を1つ以上選んでください。"));
        return false;
    }
    // With no mazes hook, Start fails without a message.
    if (!hooks_.mazes) return false;
    auto found = hooks_.mazes(static_cast<BenchmarkMazeSource>(source_->currentIndex()));
    // The hook returns a message instead of mazes when there are none to run; it is shown, and
    // nothing starts.
    if (const auto* problem = std::get_if<QString>(&found)) {
        QMessageBox::information(this, windowTitle(), *problem);
        return false;
    }
    auto& mazes = std::get<std::vector<BenchmarkMaze>>(found);
    // The thread count comes from the spin box, which never goes below 1.
    StartWith(std::move(mazes), std::move(contestants), static_cast<unsigned>(threads_->value()));
    return true;
}

void BenchmarkWindow::StartWith(std::vector<BenchmarkMaze> mazes,
                                std::vector<BenchmarkContestant> contestants, unsigned threads) {
    // Any running batch is cancelled first. Cancel also takes in that batch's queued runs before
    // the results are replaced below.
    Cancel();
    // The new generation makes any call still queued from an older batch return without effect.
    const int generation = ++generation_;
    mazes_ = std::move(mazes);
    contestants_ = std::move(contestants);
    std::vector<std::string> mazeNames;
    for (const BenchmarkMaze& maze : mazes_) mazeNames.push_back(maze.name);
    std::vector<std::string> names;
    for (const BenchmarkContestant& contestant : contestants_) names.push_back(contestant.name);
    // The models and views hold references to results_, so each is reset or refreshed right after
    // it is replaced.
    results_ = BenchmarkResults(std::move(mazeNames), std::move(names));
    // One run per maze and contestant: 10 mazes and 3 contestants give 30 runs.
    total_ = mazes_.size() * contestants_.size();
    results_.Reserve(total_);
    runModel_->Reset();
    summaryModel_->Refresh();
    headToHead_->Refresh();
    Redraw();

    BenchmarkOptions options;
    options.threads = threads;
    // The callbacks run on the batch's threads. Each posts a queued call to this window carrying
    // the generation and its own copy of the run, so results_ is only touched on the window's
    // thread.
    batch_ = std::make_unique<BenchmarkBatch>(
        mazes_, contestants_, options,
        [this, generation](const BenchmarkRun& run) {
            QMetaObject::invokeMethod(
                this, [this, generation, run] { Received(generation, run); }, Qt::QueuedConnection);
        },
        [this, generation](bool) {
            QMetaObject::invokeMethod(
                this, [this, generation] { Ended(generation); }, Qt::QueuedConnection);
        });
    start_->setEnabled(false);
    cancel_->setEnabled(true);
    // The range is at least 1, so an empty batch does not show the busy indicator.
    progress_->setRange(0, static_cast<int>(std::max<size_t>(total_, 1)));
    progress_->setValue(0);
    // The clock and timer start before the batch does, so the time estimate covers every run.
    clock_.start();
    refresh_->start();
    UpdateProgress();
    batch_->Start();
}

void BenchmarkWindow::Received(int generation, const BenchmarkRun& run) {
    // A run from a batch that has since been replaced is dropped.
    if (generation != generation_) return;
    results_.Add(run);
}

void BenchmarkWindow::Ended(int generation) {
    // batch_ is already null when Cancel's flush ran the queued end and Cancel then calls Ended
    // again. That second call returns here, so the finish work and Finished happen once per batch.
    if (generation != generation_ || batch_ == nullptr) return;
    // Runs posted before this are in already: the queue keeps their order.
    batch_.reset();
    refresh_->stop();
    start_->setEnabled(true);
    cancel_->setEnabled(false);
    runModel_->ShowNewRuns();
    summaryModel_->Refresh();
    summaryTable_->resizeColumnsToContents();
    headToHead_->Refresh();
    Redraw();
    UpdateProgress();
    // Emitted after the tables, charts and progress show the final results.
    emit Finished();
}

void BenchmarkWindow::Cancel() {
    if (batch_ == nullptr) return;
    // Wait blocks this thread until the batch's workers stop, so no callback can post after this.
    batch_->Cancel();
    batch_->Wait();
    // The runs that completed, and the end, are queued for this window: take them in now.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // Ends the batch in case its queued end was not among the events just delivered.
    Ended(generation_);
}

void BenchmarkWindow::UpdateProgress() {
    const size_t done = results_.Entries().size();
    progress_->setValue(static_cast<int>(done));
    QString text = tr("%1 / %2 回").arg(done).arg(total_);
    // Estimate: 12 s elapsed after 4 of 10 runs gives 3 s per run, and 6 runs left give about 18
    // s. Before the first run there is no estimate.
    if (batch_ != nullptr && done > 0 && done < total_) {
        const double perRun = static_cast<double>(clock_.elapsed()) / 1000.0 / done;
        const auto left = static_cast<qlonglong>(perRun * static_cast<double>(total_ - done) + 0.5);
        text += tr("  残り約 %1 秒").arg(left);
    } else if (batch_ == nullptr && total_ > 0) {
        text += done < total_ ? tr("  (中止)")
                              : tr("  完了 %1 秒").arg(clock_.elapsed() / 1000.0, 0, 'f', 1);
    }
    status_->setText(text);
}

void BenchmarkWindow::Redraw() {
    // Only the chart in view is drawn now; the others when their tab is chosen.
    staleCharts_.fill(true);
    ShowChartInView();
    // Head to head is refreshed here only while no batch runs; during a batch it waits for the
    // end.
    if (!Running()) headToHead_->Refresh();
}

void BenchmarkWindow::ShowChartInView() {
    // Tabs before the charts give a negative index and the head-to-head tab one past the last
    // chart; both return below.
    const int chart = tabs_->currentIndex() - kFirstChartTab;
    if (chart < 0 || chart >= BenchmarkCharts::ChartCount ||
        !staleCharts_[static_cast<size_t>(chart)])
        return;
    charts_->Show(results_, static_cast<BenchmarkCharts::Chart>(chart));
    staleCharts_[static_cast<size_t>(chart)] = false;
}

void BenchmarkWindow::ShowAllCharts() {
    charts_->Show(results_);
    staleCharts_.fill(false);
}

// Shows a finished set of results with no batch. total_ is set to the number of entries, so the
// progress reads as complete.
void BenchmarkWindow::ShowResults(BenchmarkResults results) {
    Cancel();
    results_ = std::move(results);
    total_ = results_.Entries().size();
    runModel_->Reset();
    summaryModel_->Refresh();
    headToHead_->Refresh();
    Redraw();
}

void BenchmarkWindow::RunLive(size_t maze, size_t contestant) {
    // The indices are checked against the mazes and contestants of the last started batch before
    // being used.
    if (!hooks_.runLive || maze >= mazes_.size() || contestant >= contestants_.size()) return;
    hooks_.runLive(mazes_[maze], contestants_[contestant]);
}

QString BenchmarkWindow::SaveRunsCsv(const QString& path) const {
    return WriteCsv(path, results_.Csv());
}

QString BenchmarkWindow::SaveSummaryCsv(const QString& path) const {
    // The names say over which runs each figure is taken, as the table's headers do.
    std::string csv =
        "contestant,rank,runs,solved,solved_share,common_mazes,common_mean_contest_s,"
        "solved_median_search_steps,solved_mean_search_steps,solved_mean_search_s,"
        "solved_mean_fast_run_s,solved_mean_contest_s,failures\n";
    // The standings are computed afresh for the file. Row c is named by contestant c, as in the
    // summary table.
    const BenchmarkStandings standings = results_.Standings();
    for (size_t c = 0; c < standings.rows.size(); ++c) {
        const BenchmarkSummary& s = standings.rows[c];
        const auto field = [](const std::optional<double>& value) {
            return Figure(value).toStdString();
        };
        // Only the contestant's name goes through CsvField; the other fields are numbers, or empty
        // when a figure is missing.
        csv += CsvField(results_.Contestants()[c]) + ',' + std::to_string(s.rank) + ',' +
               std::to_string(s.runs) + ',' + std::to_string(s.solved) + ',' +
               field(s.SolvedShare()) + ',' + std::to_string(s.commonMazes) + ',' +
               field(s.commonContestSeconds) + ',' + field(s.medianSearchSteps) + ',' +
               field(s.meanSearchSteps) + ',' + field(s.meanSearchSeconds) + ',' +
               field(s.meanFastRunSeconds) + ',' + field(s.meanContestSeconds) + ',' +
               std::to_string(s.failures) + '\n';
    }
    return WriteCsv(path, csv);
}

void BenchmarkWindow::AskAndSaveCsv() {
    // The CSV button is enabled only on tabs 0 and 1, so anything other than tab 0 here means the
    // runs table.
    const bool summary = tabs_->currentIndex() == 0;
    const QString path = QFileDialog::getSaveFileName(
        this, summary ? tr("集計をCSVで保存") : tr("走行の表をCSVで保存"),
        summary ? QStringLiteral("benchmark-summary.csv") : QStringLiteral("benchmark.csv"),
        tr("CSVファイル(*.csv) (*.csv)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return;
    const QString error = summary ? SaveSummaryCsv(path) : SaveRunsCsv(path);
    if (!error.isEmpty()) QMessageBox::warning(this, windowTitle(), error);
}

void BenchmarkWindow::AskAndSaveChart() {
    // The current widget is a chart view only on a chart tab; any other tab returns.
    auto* view = qobject_cast<QChartView*>(tabs_->currentWidget());
    if (view == nullptr) return;
    const QString png = tr("PNG画像 (*.png)");
    const QString svg = tr("SVG画像 (*.svg)");
    QString filter = png;
    static const QStringList names = {QStringLiteral("benchmark-steps.png"),
                                      QStringLiteral("benchmark-times.png"),
                                      QStringLiteral("benchmark-solved.png")};
    QString path = QFileDialog::getSaveFileName(
        this, tr("チャートを保存"), names.value(tabs_->currentIndex() - kFirstChartTab),
        png + QStringLiteral(";;") + svg, &filter, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return;
    // The suffix from the chosen filter is added only when the name ends in neither .png nor .svg.
    // chart with the SVG filter becomes chart.svg, while chart.png stays PNG because Export goes
    // by the name.
    const QString suffix = filter == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
        !path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        path += suffix;
    }
    const QString error = BenchmarkCharts::Export(*view, path);
    if (!error.isEmpty()) QMessageBox::warning(this, windowTitle(), error);
}

}  // namespace varnok
