// Runs in the desktop application on the offscreen platform: RunExecute over the Qt host with
// real maze windows, as the Run action drives it (the settings dialog and the final box are
// left out).
//
// GuiRunSpeed10: time per driven cell at speed 10 on random perfect 32 x 32 mazes. Each cell
// costs one mouse outline, one status text, one sensing and one pump; each leg one repaint
// of what changed on the info window and one plan.
// GuiMouseSpeed10 / GuiMouseSpeed1Cpu: the same for the flood-fill example mouse run live.
// GuiCompare32: the strategy comparison window on random perfect 32 x 32 mazes.
// GuiRunSpeed1Cpu: CPU time used per wall-clock second while a speed 1 run waits on the 50 ms
// timer between cells (the run is stopped after a fixed time by closing its windows).
//
//   ./build/varnok-ui-bench            (QT_QPA_PLATFORM defaults to offscreen)

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>
#include <chrono>

#include "run/RunDriver.h"
#include "testsupport/Scenarios.h"
#include "ui/maze/TMDIChild.h"
#include "ui/program/MouseLiveRun.h"
#include "ui/shell/ApplicationForms.h"
#include "ui/shell/ToolCommands.h"

namespace varnok {
namespace {

// The application's host, with the two modal steps answered at once.
class BenchHost final : public RunHost {
public:
    explicit BenchHost(QtRunHost& host) : host_(host) {}
    bool ShowRunSettings() override { return true; }
    void ShowMessageBox(const std::string&, const std::string&) override {}

    MazeDocument* ActiveMazeWindow() override { return host_.ActiveMazeWindow(); }
    MazeDocument* CreateMazeWindow() override { return host_.CreateMazeWindow(); }
    void CloseMazeWindow(MazeDocument& window) override { host_.CloseMazeWindow(window); }
    void PumpMessages() override { host_.PumpMessages(); }
    void WaitForMessages() override { host_.WaitForMessages(); }
    void DrawMaze(MazeDocument& window) override { host_.DrawMaze(window); }
    void DrawRoute(MazeDocument& window, const RouteCodes& route, int index, int cell,
                   uint8_t heading, bool blue) override {
        host_.DrawRoute(window, route, index, cell, heading, blue);
    }
    void DrawMouse(MazeDocument& window, int cell, uint8_t heading) override {
        host_.DrawMouse(window, cell, heading);
    }
    void DrawStepNumbers(MazeDocument& window) override { host_.DrawStepNumbers(window); }
    void SetStatusText(const std::string& text) override { host_.SetStatusText(text); }

private:
    QtRunHost& host_;
};

ApplicationForms& Forms() {
    static ApplicationForms* forms = [] {
        auto* made = new ApplicationForms();  // lives until the process ends
        made->MainForm->show();
        QCoreApplication::processEvents();
        return made;
    }();
    return *forms;
}

// Closes every maze window and opens a document holding maze, centre goals, 32 x 32.
void PrepareDocument(const WallMap& maze) {
    TMainForm& main = *Forms().MainForm;
    main.MdiArea->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TAdachForm& search = main.AdachForm();
    search.MazeWidth = search.MazeHeight = 32;
    search.Goal1 = CellIndex(15, 15);
    search.Goal2 = CellIndex(15, 16);
    search.Goal3 = CellIndex(16, 15);
    search.Goal4 = CellIndex(16, 16);
    TMDIChild* document = main.CreateMazeWindow();
    document->SetCaption("NONAME");
    document->Maze = maze;
    document->DrawMaze();
    QCoreApplication::processEvents();
}

void GuiRunSpeed10(benchmark::State& state) {
    TMainForm& main = *Forms().MainForm;
    BenchHost host(main.Host());
    uint64_t seed = 1;
    int64_t cells = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareDocument(scenarios::RandomPerfect(32, 32, seed++).walls);
        main.RunSpeed = 10;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const RunOutcome outcome = RunExecute(main, main.AdachForm(), host);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cells += outcome.searchSteps;
    }
    state.SetItemsProcessed(cells);
    state.counters["ms_per_cell"] = cells > 0 ? 1000.0 * seconds / static_cast<double>(cells) : 0;
}
BENCHMARK(GuiRunSpeed10)->Unit(benchmark::kMillisecond)->Iterations(8);

// ツール → 戦略比較 on a random 32 x 32 maze: the 28 runs, their proven checks and fast-run
// estimates, and the table filled and shown.
void GuiCompare32(benchmark::State& state) {
    TMainForm& main = *Forms().MainForm;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareDocument(scenarios::RandomPerfect(32, 32, seed++).walls);
        state.ResumeTiming();
        main.Tools->CompareStrategiesExecute();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(GuiCompare32)->Unit(benchmark::kMillisecond)->Iterations(8);

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void GuiRunSpeed1Cpu(benchmark::State& state) {
    TMainForm& main = *Forms().MainForm;
    BenchHost host(main.Host());
    const int milliseconds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        PrepareDocument(scenarios::Serpentine().walls);
        main.RunSpeed = 1;
        // Closing the windows stops the run, as the user would.
        QTimer::singleShot(milliseconds, main.MdiArea, &QMdiArea::closeAllSubWindows);
        const double cpuBefore = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        const RunOutcome outcome = RunExecute(main, main.AdachForm(), host);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["cpu_percent"] = 100.0 * (CpuSeconds() - cpuBefore) / wall;
        state.counters["cells"] = outcome.searchSteps;
        state.counters["wall_s"] = wall;
    }
}
BENCHMARK(GuiRunSpeed1Cpu)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A mouse program run live: the flood-fill example on random perfect 32 x 32 mazes at speed 10.
// ms_per_cell is Varnok's own CPU time (the program's is not counted) per cell driven;
// wall_ms_per_cell includes waiting for the program.
void GuiMouseSpeed10(benchmark::State& state) {
    TMainForm& main = *Forms().MainForm;
    MouseLiveRun& run = *main.Tools->MouseRun;
    const MouseProgram program{"flood fill", FLOODFILL_EXAMPLE, "", ""};
    uint64_t seed = 1;
    int64_t cells = 0;
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        PrepareDocument(scenarios::RandomPerfect(32, 32, seed++).walls);
        main.RunSpeed = 10;
        QEventLoop loop;
        QObject::connect(&run, &MouseLiveRun::Finished, &loop, &QEventLoop::quit);
        const double cpuBefore = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        run.Start(program);
        if (run.IsRunning()) loop.exec();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += CpuSeconds() - cpuBefore;
        cells += run.Session()->Protocol().Stats().totalHalfSteps / 2;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window)) box->close();
        }
    }
    state.SetItemsProcessed(cells);
    state.counters["ms_per_cell"] = cells > 0 ? 1000.0 * cpu / static_cast<double>(cells) : 0;
    state.counters["wall_ms_per_cell"] = cells > 0 ? 1000.0 * wall / static_cast<double>(cells) : 0;
}
BENCHMARK(GuiMouseSpeed10)->Unit(benchmark::kMillisecond)->Iterations(4);

// CPU used per wall-clock second while the flood-fill example runs at speed 1 (stopped after a
// fixed time by closing the windows).
void GuiMouseSpeed1Cpu(benchmark::State& state) {
    TMainForm& main = *Forms().MainForm;
    MouseLiveRun& run = *main.Tools->MouseRun;
    const MouseProgram program{"flood fill", FLOODFILL_EXAMPLE, "", ""};
    const int milliseconds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        PrepareDocument(scenarios::RandomPerfect(32, 32, 7).walls);
        main.RunSpeed = 1;
        QEventLoop loop;
        QObject::connect(&run, &MouseLiveRun::Finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(milliseconds, main.MdiArea, &QMdiArea::closeAllSubWindows);
        const double cpuBefore = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        run.Start(program);
        if (run.IsRunning()) loop.exec();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["cpu_percent"] = 100.0 * (CpuSeconds() - cpuBefore) / seconds;
        state.counters["cells"] =
            static_cast<double>(run.Session()->Protocol().Stats().totalHalfSteps / 2);
    }
}
BENCHMARK(GuiMouseSpeed1Cpu)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace varnok

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
