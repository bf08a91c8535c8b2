// The fast run animated in the desktop application (offscreen), on random 32 x 32 contest mazes
// with everything known and the half-size mouse:
//
// FastRunFrame: one frame's work as the player's timer does it, 1/60 s of the run on: the pose,
//   the mouse moved on the maze window, the clock, the chart's marker and the slider, and the
//   repaint of what changed.
// FastRunPlayCpu: the player left playing at real time for a few seconds on its own timer:
//   cpu_percent is the process's CPU time per wall-clock second, fps the frames painted per
//   second.
//
//   ./build/varnok-ui-bench --benchmark_filter=FastRun

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QTimer>
#include <chrono>

#include "core/FastRunModel.h"
#include "core/RandomMaze.h"
#include "ui/fastrun/FastRunMouseOverlay.h"
#include "ui/fastrun/FastRunPlayer.h"
#include "ui/maze/TMDIChild.h"
#include "ui/shell/ApplicationForms.h"

namespace varnok {
namespace {

ApplicationForms& PlayerForms() {
    static ApplicationForms* forms = [] {
        auto* made = new ApplicationForms();  // lives until the process ends
        made->MainForm->show();
        QCoreApplication::processEvents();
        return made;
    }();
    return *forms;
}

// A player over a fresh maze window of the seed's contest maze, its plan from full knowledge.
FastRunPlayer* OpenPlayer(uint64_t seed) {
    TMainForm& main = *PlayerForms().MainForm;
    main.MdiArea->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const RandomMaze maze = GenerateRandomMaze(32, 32, seed);
    TMDIChild* window = main.CreateMazeWindow();
    window->SetCaption("NONAME");
    window->Maze = maze.maze;
    window->DrawMaze();
    FastRunKnowledge known;
    known.walls = maze.maze;
    known.visited.fill(1);
    known.width = known.height = 32;
    known.goals = maze.goals.AsFour();
    const MouseProfile profile = MouseProfile::HalfSize();
    const FastRunPlan plan = *FastRunModel(profile).Plan(known, true);
    auto* player = new FastRunPlayer(main, *window, plan, profile);
    player->show();
    QCoreApplication::processEvents();
    return player;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Counts the paint events of the mouse's overlay: the frames shown.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void FastRunFrame(benchmark::State& state) {
    FastRunPlayer* player = OpenPlayer(1);
    for (auto _ : state) {
        if (player->Time() >= player->Motion().Duration()) player->SeekTo(0);
        player->Advance(1.0 / 60);
        QCoreApplication::processEvents();
    }
    state.counters["run_s"] = player->Motion().Duration();
    player->close();
}
BENCHMARK(FastRunFrame)->Unit(benchmark::kMicrosecond);

void FastRunPlayCpu(benchmark::State& state) {
    const int milliseconds = static_cast<int>(state.range(0));
    uint64_t seed = 1;
    for (auto _ : state) {
        FastRunPlayer* player = OpenPlayer(seed++);
        PaintCounter counter;
        QWidget* overlay =
            player->Maze()->findChild<FastRunMouseOverlay*>(QStringLiteral("FastRunMouseOverlay"));
        overlay->installEventFilter(&counter);
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        const double cpuBefore = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        player->SetPlaying(true);
        loop.exec();
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["cpu_percent"] = 100.0 * (CpuSeconds() - cpuBefore) / wall;
        state.counters["fps"] = counter.paints / wall;
        state.counters["run_s"] = player->Motion().Duration();
        overlay->removeEventFilter(&counter);
        player->close();
    }
}
BENCHMARK(FastRunPlayCpu)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace varnok
