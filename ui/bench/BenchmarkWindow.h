#pragma once
// The benchmark window: chosen contestants (built-in combinations, mouse programs) over the
// library's selected or shown mazes, or the open maze windows, on a pool of worker threads with
// a progress bar, the time left and a cancel button. Results: a summary per contestant, a table
// per run, three charts and two contestants head to head; tables export as CSV, charts as PNG
// or SVG. Double-clicking a run (or clicking a point of the time chart) runs it live.

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "program/BenchmarkBatch.h"
#include "program/BenchmarkResults.h"

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTimer;

namespace varnok {

class BenchmarkCharts;
class BenchmarkRunModel;
class BenchmarkSummaryModel;
class HeadToHeadView;

enum class BenchmarkMazeSource { LibrarySelection, LibraryShown, OpenWindows };

// What the window needs of the rest of the application.
struct BenchmarkHooks {
    // The mazes of a source, or why there are none.
    std::function<std::variant<std::vector<BenchmarkMaze>, QString>(BenchmarkMazeSource)> mazes;
    // The configured mouse programs.
    std::function<std::vector<MouseProgram>()> programs;
    // Runs contestant live on maze in a maze window.
    std::function<void(const BenchmarkMaze&, const BenchmarkContestant&)> runLive;
};

class BenchmarkWindow : public QWidget {
    Q_OBJECT

public:
    BenchmarkWindow(QWidget* parent, BenchmarkHooks hooks);
    ~BenchmarkWindow() override;

    // A built-in combination as tables and charts name it: what its algorithm does and its
    // strategy.
    static QString BuiltInName(const StrategyCombination& combination);

    // Fills the contestant list again (the 28 built-ins, then the configured programs).
    void ReloadContestants();
    // Starts the chosen contestants on the chosen source; false (after a message) when there is
    // nothing to run.
    bool Start();
    // Starts contestants on mazes with threads workers (0: one per core).
    void StartWith(std::vector<BenchmarkMaze> mazes, std::vector<BenchmarkContestant> contestants,
                   unsigned threads);
    // Ends the runs going on; the runs that completed stay.
    void Cancel();
    bool Running() const { return batch_ != nullptr; }

    // Shows results made elsewhere, as a finished benchmark would.
    void ShowResults(BenchmarkResults results);
    const BenchmarkResults& Results() const { return results_; }
    BenchmarkCharts& Charts() const { return *charts_; }
    // Draws every chart now, the ones not in view included (they are drawn when shown).
    void ShowAllCharts();
    BenchmarkRunModel& RunModel() const { return *runModel_; }
    BenchmarkSummaryModel& SummaryModel() const { return *summaryModel_; }

    // Writes the runs as varnok-run --csv writes them, or the summary; a message on failure,
    // else empty.
    QString SaveRunsCsv(const QString& path) const;
    QString SaveSummaryCsv(const QString& path) const;

signals:
    // The benchmark ended, completed or cancelled.
    void Finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWidgets();
    std::vector<BenchmarkContestant> ChosenContestants() const;
    void Received(int generation, const BenchmarkRun& run);
    void Ended(int generation);
    void UpdateProgress();
    void Redraw();
    void ShowChartInView();
    void RunLive(size_t maze, size_t contestant);
    void AskAndSaveCsv();
    void AskAndSaveChart();

    BenchmarkHooks hooks_;
    std::vector<MouseProgram> programs_;
    std::vector<BenchmarkMaze> mazes_;
    std::vector<BenchmarkContestant> contestants_;
    BenchmarkResults results_;
    std::unique_ptr<BenchmarkBatch> batch_;
    int generation_ = 0;
    size_t total_ = 0;
    QElapsedTimer clock_;
    QTimer* refresh_ = nullptr;
    std::array<bool, 3> staleCharts_{true, true, true};  // by BenchmarkCharts::Chart

    QListWidget* contestantList_ = nullptr;
    QComboBox* source_ = nullptr;
    QSpinBox* threads_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableView* summaryTable_ = nullptr;
    QTableView* runTable_ = nullptr;
    BenchmarkRunModel* runModel_ = nullptr;
    BenchmarkSummaryModel* summaryModel_ = nullptr;
    QSortFilterProxyModel* runSorter_ = nullptr;
    QSortFilterProxyModel* summarySorter_ = nullptr;
    BenchmarkCharts* charts_ = nullptr;
    HeadToHeadView* headToHead_ = nullptr;
};

}  // namespace varnok
