// The benchmark window's tables and charts drawn anew for 20,000 runs (29 contestants over
// about 690 mazes): the models reset, the summary made, the three charts rebuilt, and the window
// painted once, offscreen, showing the tab of the argument (0 summary, 1 runs, 2 box plot,
// 3 times, 4 solved, 5 A vs B); and the two halves alone.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTabWidget>

#include "program/MouseCsv.h"
#include "ui/bench/BenchmarkWindow.h"

namespace varnok {
namespace {

BenchmarkResults TwentyThousandRuns() {
    constexpr size_t kContestants = 29;
    constexpr size_t kRuns = 20000;
    const size_t mazeCount = (kRuns + kContestants - 1) / kContestants;
    std::vector<std::string> mazes;
    for (size_t m = 0; m < mazeCount; ++m)
        mazes.push_back("mazes/maze" + std::to_string(m) + ".txt");
    std::vector<std::string> names;
    for (size_t c = 0; c < kContestants; ++c) names.push_back("contestant " + std::to_string(c));
    BenchmarkResults results(mazes, names);
    results.Reserve(kRuns);
    uint32_t noise = 12345;
    const auto next = [&noise] {
        noise = noise * 1103515245u + 12345u;
        return (noise >> 8) % 1000;
    };
    for (size_t i = 0; i < kRuns; ++i) {
        const size_t maze = i / kContestants;
        const size_t contestant = i % kContestants;
        ComparisonRow row;
        row.outcome.kind = next() < 950 ? RunOutcomeKind::Finished : RunOutcomeKind::NoRoute;
        row.outcome.searchSteps = static_cast<int32_t>(100 + next());
        row.outcome.hasRoute = row.outcome.kind == RunOutcomeKind::Finished;
        row.outcome.routeSteps = 60;
        row.fastRun.search = 30.0 + static_cast<double>(next()) / 10;
        if (row.outcome.hasRoute) {
            row.fastRun.orthogonal = 5.0 + static_cast<double>(next()) / 200;
            row.fastRun.diagonal = *row.fastRun.orthogonal * 0.8;
        }
        results.Add({maze, contestant, MixedCsvRow(mazes[maze], row), {}});
    }
    return results;
}

void TableAndChartsRedraw(benchmark::State& state) {
    BenchmarkWindow window(nullptr, {});
    window.resize(1150, 760);
    window.show();
    window.findChild<QTabWidget*>(QStringLiteral("ResultTabs"))
        ->setCurrentIndex(static_cast<int>(state.range(0)));
    const BenchmarkResults runs = TwentyThousandRuns();
    QImage canvas(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.ShowResults(runs);
        QPainter painter(&canvas);
        window.render(&painter);
    }
    state.counters["runs"] = static_cast<double>(window.Results().Entries().size());
}
BENCHMARK(TableAndChartsRedraw)
    ->Name("Benchmark/redraw20000")
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond);

void ResultsReplaced(benchmark::State& state) {
    BenchmarkWindow window(nullptr, {});
    window.resize(1150, 760);
    window.show();
    const BenchmarkResults runs = TwentyThousandRuns();
    for (auto _ : state) window.ShowResults(runs);
}
BENCHMARK(ResultsReplaced)->Name("Benchmark/redraw20000/models")->Unit(benchmark::kMillisecond);

void TabPainted(benchmark::State& state) {
    BenchmarkWindow window(nullptr, {});
    window.resize(1150, 760);
    window.show();
    window.ShowResults(TwentyThousandRuns());
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("ResultTabs"));
    tabs->setCurrentIndex(static_cast<int>(state.range(0)));
    QImage canvas(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&canvas);
        window.render(&painter);
    }
}
BENCHMARK(TabPainted)
    ->Name("Benchmark/redraw20000/paintTab")
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnok
