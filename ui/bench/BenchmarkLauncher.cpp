/*
 * Connects the benchmark window to the main form through three hooks. The first gathers mazes from
 * the maze library or the open maze windows, the second loads the mouse programs, and the third
 * replays one run live in a maze window. ShowBenchmarkWindow makes the window once, as a child of
 * the main form, and later calls find and reuse it. Each hook captures the main form by reference.
 * A maze with a run setup came from an open window and is found again by its caption; a maze
 * without one is a file path that gets opened.
 */
#include "ui/bench/BenchmarkLauncher.h"

#include <QMdiArea>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "core/TAdachForm.h"
#include "ui/bench/BenchmarkWindow.h"
#include "ui/library/MazeLibraryWindow.h"
#include "ui/maze/TMDIChild.h"
#include "ui/program/MouseLiveRun.h"
#include "ui/program/MouseProgramStore.h"
#include "ui/run/MazeWindowRunSetup.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/ToolCommands.h"

namespace varnok {

namespace {

// Returns either the mazes or the message to show when there are none. With no library window the
// path list is empty, so the caller also gets the message. selectedOnly takes the library's
// selection instead of every maze it shows.
std::variant<std::vector<BenchmarkMaze>, QString> LibraryMazes(TMainForm& mainForm,
                                                               bool selectedOnly) {
    auto* library = mainForm.findChild<MazeLibraryWindow*>();
    const QStringList paths = library == nullptr ? QStringList()
                              : selectedOnly     ? library->SelectedPaths()
                                                 : library->ShownPaths();
    if (paths.isEmpty()) {
        return selectedOnly ? BenchmarkWindow::tr(
                                  "迷路ライブラリで迷路が選ばれていません。"
                                  "ファイル → 迷路ライブラリで迷路を選んでください。")
                            : BenchmarkWindow::tr(
                                  "迷路ライブラリに迷路が表示されていません。"
                                  "ファイル → 迷路ライブラリを開いてください。");
    }
    std::vector<BenchmarkMaze> mazes;
    // Each maze is named by its path and has no setup, so RunLive later opens it as a file rather
    // than looking for a window.
    for (const QString& path : paths) mazes.push_back({path.toStdString(), std::nullopt});
    return mazes;
}

// The open maze windows with the maze settings of the moment, as the strategy comparison runs
// them.
std::variant<std::vector<BenchmarkMaze>, QString> WindowMazes(TMainForm& mainForm) {
    // The search form is read once, so every window's setup is built against the same search
    // settings.
    const TAdachForm& search = mainForm.AdachForm();
    std::vector<BenchmarkMaze> mazes;
    for (TMDIChild* child : mainForm.MazeWindows()) {
        // Info windows are left out here, and RunLive skips them in the same way when it looks for
        // a window again.
        if (child->IsInfoWindow()) continue;
        HeadlessRunSetup setup = MazeWindowRunSetup(*child, search);
        // The caption becomes the maze's name. RunLive finds the window again by comparing
        // captions, and the loop there keeps the last match, so of two windows with one caption
        // the later one in MazeWindows() is used.
        mazes.push_back({setup.caption, std::move(setup)});
    }
    if (mazes.empty()) return BenchmarkWindow::tr("開いている迷路ウインドがありません。");
    return mazes;
}

// Brings the maze up in a window and starts the contestant on it. A built-in contestant runs
// through RunCombination on that window; a program is started by the mouse-run tool.
void RunLive(TMainForm& mainForm, const BenchmarkMaze& maze,
             const BenchmarkContestant& contestant) {
    TMDIChild* target = nullptr;
    if (maze.setup) {
        for (TMDIChild* child : mainForm.MazeWindows()) {
            if (!child->IsInfoWindow() && child->Caption() == maze.name) target = child;
        }
        // The window that held this maze's setup has been closed since the batch ran; the user is
        // told and nothing runs.
        if (target == nullptr) {
            QMessageBox::information(
                &mainForm, BenchmarkWindow::tr("ベンチマーク"),
                BenchmarkWindow::tr("この迷路ウインドはもう閉じられています。"));
            return;
        }
        // The found window is made active before the run starts.
        mainForm.MdiArea->setActiveSubWindow(target);
    } else {
        target = mainForm.OpenMazeFile(QString::fromStdString(maze.name));
        // A failed open ends the live run here without a message of its own.
        if (target == nullptr) return;
    }
    if (contestant.builtIn) {
        mainForm.RunCombination(target->Ref(), contestant.builtIn->algorithm,
                                contestant.builtIn->strategy);
    } else {
        // The main form is activated and raised first, because the request comes from the
        // benchmark window, which is a separate top-level window.
        mainForm.activateWindow();
        mainForm.raise();
        mainForm.Tools->MouseRun->Start(contestant.program);
    }
}

}  // namespace

void ShowBenchmarkWindow(TMainForm& mainForm) {
    // The window is a child of the main form, so findChild returns the one made before; a new one
    // is made only on the first call.
    auto* window = mainForm.findChild<BenchmarkWindow*>();
    if (window == nullptr) {
        BenchmarkHooks hooks;
        hooks.mazes =
            [&mainForm](
                BenchmarkMazeSource source) -> std::variant<std::vector<BenchmarkMaze>, QString> {
            switch (source) {
                case BenchmarkMazeSource::LibrarySelection:
                    return LibraryMazes(mainForm, true);
                case BenchmarkMazeSource::LibraryShown:
                    return LibraryMazes(mainForm, false);
                case BenchmarkMazeSource::OpenWindows:
                // Any other value falls back to the open maze windows.
                default:
                    return WindowMazes(mainForm);
            }
        };
        hooks.programs = [] {
            std::vector<MouseProgram> programs = LoadMousePrograms();
            // With no saved programs, the example programs are offered instead.
            return programs.empty() ? ExampleMousePrograms() : programs;
        };
        hooks.runLive = [&mainForm](const BenchmarkMaze& maze,
                                    const BenchmarkContestant& contestant) {
            RunLive(mainForm, maze, contestant);
        };
        window = new BenchmarkWindow(&mainForm, std::move(hooks));
        // Over the middle of the main window, inside the screen.
        const QRect screen = mainForm.screen()->availableGeometry();
        // The window's size is capped at the screen's free area less 40 pixels of width and 60 of
        // height. It is then centred on the main form.
        window->resize(window->size().boundedTo(screen.size() - QSize(40, 60)));
        QRect placed(QPoint(), window->size());
        placed.moveCenter(mainForm.geometry().center());
        // Clamped so the window stays on screen. Example: a free area 1920 wide starting at 0 and
        // a window 1150 wide centred at 1800 gives left 1225, which is clamped to 1919 − 1150 =
        // 769. The top is kept at least 30 pixels below the free area's top.
        placed.moveLeft(std::clamp(placed.left(), screen.left(), screen.right() - placed.width()));
        placed.moveTop(
            std::clamp(placed.top(), screen.top() + 30, screen.bottom() - placed.height()));
        window->move(placed.topLeft());
    } else if (!window->Running()) {
        window->ReloadContestants();
    }
    // Each call shows the window, raises it and activates it, whether it was just made or reused.
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace varnok
