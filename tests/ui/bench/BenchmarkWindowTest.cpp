// The benchmark window: its charts show what its tables say, a cancel leaves a consistent
// partial table, exports write what they promise, and the Tools menu opens it on the open maze
// windows.

#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>
#include <unistd.h>
#include <map>

#include "core/RandomMaze.h"
#include "program/MouseCommandLine.h"
#include "tests/ui/GuiHelpers.h"
#include "ui/bench/BenchmarkCharts.h"
#include "ui/bench/BenchmarkRunModel.h"
#include "ui/bench/BenchmarkSummaryModel.h"
#include "ui/bench/BenchmarkWindow.h"
#include "ui/maze/TMDIChild.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/ToolCommands.h"

namespace varnok {
namespace {

// Small random contest mazes with their own goals, as maze windows would hand them over.
std::vector<BenchmarkMaze> RandomMazes(int count, int size) {
    std::vector<BenchmarkMaze> mazes;
    for (int seed = 1; seed <= count; ++seed) {
        const RandomMaze maze = GenerateRandomMaze(size, size, static_cast<uint64_t>(seed));
        HeadlessRunSetup setup;
        setup.maze = maze.maze;
        setup.width = size;
        setup.height = size;
        setup.goals = maze.goals.AsFour();
        setup.caption = "random" + std::to_string(seed);
        mazes.push_back({setup.caption, setup});
    }
    return mazes;
}

std::vector<BenchmarkContestant> ThreeBuiltIns() {
    return {BenchmarkContestant::BuiltIn("2/1", {2, 1}),
            BenchmarkContestant::BuiltIn("0/-1", {0, -1}),
            BenchmarkContestant::BuiltIn("3/5", {3, 5})};
}

// The numbers of a column of the run table for each contestant, as the table sorts them.
std::map<QString, std::vector<double>> ColumnByContestant(const BenchmarkRunModel& model,
                                                          int column) {
    std::map<QString, std::vector<double>> values;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QVariant value = model.index(row, column).data(BenchmarkRunModel::SortRole);
        if (!value.isValid()) continue;
        const QString contestant =
            model.index(row, BenchmarkRunModel::Contestant).data().toString();
        values[contestant].push_back(value.toDouble());
    }
    return values;
}

class BenchmarkWindowTest : public ::testing::Test {
protected:
    void RunToTheEnd(std::vector<BenchmarkMaze> mazes,
                     std::vector<BenchmarkContestant> contestants) {
        QSignalSpy finished(&window, &BenchmarkWindow::Finished);
        window.StartWith(std::move(mazes), std::move(contestants), 2);
        ASSERT_TRUE(finished.wait(120000));
    }

    BenchmarkWindow window{nullptr, {}};
};

TEST_F(BenchmarkWindowTest, ChartsShowWhatTheTablesSay) {
    RunToTheEnd(RandomMazes(5, 8), ThreeBuiltIns());
    window.ShowAllCharts();
    const BenchmarkRunModel& runs = window.RunModel();
    const BenchmarkSummaryModel& summary = window.SummaryModel();
    ASSERT_EQ(runs.rowCount(), 15);
    ASSERT_EQ(summary.rowCount(), 3);

    const auto steps = ColumnByContestant(runs, BenchmarkRunModel::SearchSteps);
    auto* boxes =
        qobject_cast<QBoxPlotSeries*>(window.Charts().StepsView()->chart()->series().value(0));
    ASSERT_NE(boxes, nullptr);
    ASSERT_EQ(boxes->count(), 3);
    for (QBoxSet* set : boxes->boxSets()) {
        const auto box = BoxOf(steps.at(set->label()));
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(set->at(QBoxSet::LowerExtreme), box->least) << set->label().toStdString();
        EXPECT_EQ(set->at(QBoxSet::Median), box->median);
        EXPECT_EQ(set->at(QBoxSet::UpperQuartile), box->upperQuartile);
        EXPECT_EQ(set->at(QBoxSet::UpperExtreme), box->greatest);
    }
    // The summary's median is the box's median.
    for (int row = 0; row < 3; ++row) {
        const QString name =
            summary.index(row, BenchmarkSummaryModel::Contestant).data().toString();
        EXPECT_EQ(summary.index(row, BenchmarkSummaryModel::MedianSearchSteps)
                      .data(BenchmarkSummaryModel::SortRole)
                      .toDouble(),
                  BoxOf(steps.at(name))->median);
    }

    const auto search = ColumnByContestant(runs, BenchmarkRunModel::SearchSeconds);
    const auto fastRun = ColumnByContestant(runs, BenchmarkRunModel::FastRunSeconds);
    const QList<QAbstractSeries*> scatter = window.Charts().TimesView()->chart()->series();
    ASSERT_EQ(scatter.size(), 3);
    for (QAbstractSeries* abstract : scatter) {
        auto* series = qobject_cast<QXYSeries*>(abstract);
        ASSERT_NE(series, nullptr);
        const QList<QPointF> points = series->points();
        const std::vector<double>& x = search.at(series->name());
        const std::vector<double>& y = fastRun.at(series->name());
        ASSERT_EQ(static_cast<size_t>(points.size()), x.size());
        for (qsizetype i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].x(), x[static_cast<size_t>(i)]);
            EXPECT_EQ(points[i].y(), y[static_cast<size_t>(i)]);
        }
    }

    auto* bars =
        qobject_cast<QBarSeries*>(window.Charts().SolvedView()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(bars->barSets().value(0)->at(row),
                  summary.index(row, BenchmarkSummaryModel::Solved).data().toDouble());
    }
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("Status"))->text().startsWith("15 / 15"));
}

TEST_F(BenchmarkWindowTest, ACancelLeavesATableThatAgreesWithItsSummaryAndCharts) {
    MouseProgram silent;
    silent.name = "silent";
    silent.commandLine = JoinCommandLine({MISBEHAVING_MOUSE, "never-answers"});
    std::vector<BenchmarkContestant> contestants = ThreeBuiltIns();
    contestants.push_back(BenchmarkContestant::Program(silent));
    window.StartWith(RandomMazes(12, 8), contestants, 2);
    // The built-in runs of the first mazes complete; then both workers wait on the silent mouse.
    QTRY_VERIFY_WITH_TIMEOUT(window.Results().Entries().size() >= 3, 60000);
    QTest::qWait(200);
    window.Cancel();
    EXPECT_FALSE(window.Running());
    window.ShowAllCharts();

    const BenchmarkRunModel& runs = window.RunModel();
    const size_t held = window.Results().Entries().size();
    EXPECT_EQ(static_cast<size_t>(runs.rowCount()), held);
    EXPECT_LT(held, 12u * 4u);
    qulonglong summed = 0;
    for (int row = 0; row < window.SummaryModel().rowCount(); ++row) {
        summed +=
            window.SummaryModel().index(row, BenchmarkSummaryModel::Runs).data().toULongLong();
    }
    EXPECT_EQ(summed, held);
    for (int row = 0; row < runs.rowCount(); ++row) {
        EXPECT_NE(runs.index(row, BenchmarkRunModel::Contestant).data().toString(), "silent")
            << "a run the cancel cut short is in the table";
    }
    auto* bars =
        qobject_cast<QBarSeries*>(window.Charts().SolvedView()->chart()->series().value(0));
    double solvedShown = 0;
    for (int i = 0; i < bars->barSets().value(0)->count(); ++i)
        solvedShown += bars->barSets().value(0)->at(i);
    double solvedHeld = 0;
    for (const BenchmarkEntry& entry : window.Results().Entries())
        solvedHeld += entry.figures.solved;
    EXPECT_EQ(solvedShown, solvedHeld);
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("Status"))->text().contains("中止"));
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("StartButton"))->isEnabled());
}

TEST_F(BenchmarkWindowTest, ExportsWriteTheCsvAndBothPictureFormatsOrSayWhyNot) {
    RunToTheEnd(RandomMazes(3, 6), ThreeBuiltIns());
    QTemporaryDir dir;
    const QString csv = dir.filePath("runs.csv");
    EXPECT_EQ(window.SaveRunsCsv(csv), "");
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(csvFile.readAll().toStdString(), window.Results().Csv());

    window.resize(900, 600);
    window.show();
    QChartView& chart = *window.Charts().StepsView();
    // Drawn when its tab is chosen.
    window.findChild<QTabWidget*>(QStringLiteral("ResultTabs"))->setCurrentWidget(&chart);
    ASSERT_EQ(chart.chart()->series().size(), 1);
    EXPECT_EQ(BenchmarkCharts::Export(chart, dir.filePath("steps.png")), "");
    EXPECT_EQ(BenchmarkCharts::Export(chart, dir.filePath("steps.svg")), "");
    QFile png(dir.filePath("steps.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_TRUE(png.read(8).startsWith("\x89PNG"));
    QFile svg(dir.filePath("steps.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));

    const QString nowhere = dir.filePath("missing-folder/steps.png");
    const QString error = BenchmarkCharts::Export(chart, nowhere);
    EXPECT_TRUE(error.contains(nowhere)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_TRUE(
        window.SaveRunsCsv(dir.filePath("missing-folder/runs.csv")).contains("missing-folder"));
}

TEST(BenchmarkMenu, RunsTheOpenMazeWindowsWithTheMazeSettings) {
    testing::StartedApplication app;
    TMainForm& main = app.main();
    TMDIChild* child = main.CreateMazeWindow();
    child->SetCaption("open.maz");
    const RandomMaze maze = GenerateRandomMaze(16, 16, 7);
    child->Maze = maze.maze;
    main.Tools->BenchmarkItem->trigger();
    auto* window = main.findChild<BenchmarkWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    window->findChild<QComboBox*>(QStringLiteral("MazeSource"))->setCurrentIndex(2);
    QSignalSpy finished(window, &BenchmarkWindow::Finished);
    ASSERT_TRUE(window->Start());
    ASSERT_TRUE(finished.wait(60000));
    ASSERT_EQ(window->Results().Mazes(), std::vector<std::string>{"open.maz"});
    // The start-up combination is chosen at first; every configured or example program too.
    EXPECT_GE(window->Results().Contestants().size(), 1u);
    // Named by what the algorithm does and by the strategy, not by their numbers.
    EXPECT_EQ(window->Results().Contestants()[0], "往復・行き先変更 / 直線優先１");
    window->close();
}

// The children of this process that are alive (not zombies).
std::vector<pid_t> LiveChildren() {
    std::vector<pid_t> children;
    QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[0] != "Z" && fields[1].toInt() == ::getpid()) {
            children.push_back(entry.toInt());
        }
    }
    return children;
}

TEST_F(BenchmarkWindowTest, ClosingTheWindowCancelsTheBatchAndEndsItsPrograms) {
    MouseProgram silent;
    silent.name = "silent";
    silent.commandLine = JoinCommandLine({MISBEHAVING_MOUSE, "never-answers"});
    window.show();
    window.StartWith(RandomMazes(20, 8), {BenchmarkContestant::Program(silent)}, 2);
    ASSERT_TRUE(QTest::qWaitFor([] { return !LiveChildren().empty(); }, 5000));
    window.close();
    EXPECT_FALSE(window.Running());
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("StartButton"))->isEnabled());
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("CancelButton"))->isEnabled());
    // No program is left, and none starts later.
    QTest::qWait(300);
    EXPECT_EQ(LiveChildren(), std::vector<pid_t>{});
}

// Headers and result texts are shown whole, in either language: a header cut to "arch steps
// medi" says nothing.
TEST_F(BenchmarkWindowTest, HeadersAndResultsFitTheirColumns) {
    window.show();
    RunToTheEnd(RandomMazes(2, 6), ThreeBuiltIns());
    const auto* summary = window.findChild<QTableView*>(QStringLiteral("SummaryTable"));
    const QFontMetrics metrics = summary->horizontalHeader()->fontMetrics();
    for (int column = 0; column < BenchmarkSummaryModel::ColumnCount; ++column) {
        const QString header =
            window.SummaryModel().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        int widest = 0;
        for (const QString& line : header.split('\n')) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        EXPECT_GE(summary->columnWidth(column), widest) << header.toStdString();
    }
    const auto* runs = window.findChild<QTableView*>(QStringLiteral("RunTable"));
    BenchmarkFigures notReached;
    notReached.result = "never_reached_goal";
    EXPECT_GT(runs->columnWidth(BenchmarkRunModel::Result),
              runs->fontMetrics().horizontalAdvance(BenchmarkRunModel::ResultText(notReached)));
}

// A count axis ticks on whole numbers: 49 mazes in five ticks would read 12 for 12.25.
TEST_F(BenchmarkWindowTest, SolvedCountsTickOnWholeNumbers) {
    std::vector<std::string> mazes;
    for (int i = 0; i < 49; ++i) mazes.push_back("m" + std::to_string(i));
    window.ShowResults(BenchmarkResults(mazes, {"A", "B"}));
    window.ShowAllCharts();
    QValueAxis* counts = nullptr;
    for (QAbstractAxis* axis : window.Charts().SolvedView()->chart()->axes(Qt::Vertical)) {
        counts = qobject_cast<QValueAxis*>(axis);
    }
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(counts->tickInterval(), 5);
    EXPECT_EQ(counts->min(), 0);
    EXPECT_EQ(counts->max(), 50);
    for (const auto& [most, step] : std::vector<std::pair<size_t, int>>{
             {0, 1}, {7, 1}, {10, 1}, {11, 2}, {49, 5}, {599, 100}, {600, 100}, {601, 100}}) {
        EXPECT_EQ(BenchmarkCharts::CountStep(most), step) << most;
    }
}

}  // namespace
}  // namespace varnok
