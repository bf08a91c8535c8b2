#pragma once
// The "ツール" menu: the strategy comparison, the maze check, random mazes and pictures of maze
// windows. None of them changes what the other menus do; they work on the active maze window and
// the maze settings of the moment.

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>

#include "run/RunHistory.h"
#include "ui/replay/ReplaySource.h"

class QAction;
class QFileDialog;
class QMenu;
class QToolBar;

namespace varnok {

struct FastRunPlan;
class MouseLiveRun;
class MouseProfileDialog;
class MouseProgramsDialog;
class ContestCheckWindow;
class FastRunPlayer;
class GifExportDialog;
class RandomMazeDialog;
class MouseReplay;
class ReplayTimeline;
class StrategyComparisonWindow;
class TMainForm;
class TMDIChild;

class ToolCommands : public QObject {
    Q_OBJECT
public:
    explicit ToolCommands(TMainForm& mainForm);

    QMenu* Menu = nullptr;
    QAction* CompareStrategiesItem = nullptr;
    QAction* CheckMazeItem = nullptr;
    QAction* RandomMazeItem = nullptr;
    QAction* SavePictureItem = nullptr;
    QAction* MouseProgramsItem = nullptr;
    QAction* BenchmarkItem = nullptr;
    QAction* ShowFastRouteItem = nullptr;
    QAction* PlayFastRunItem = nullptr;
    QAction* ShowMapErrorsItem = nullptr;  // checkable: the program run's map errors shown
    QAction* MouseProfileItem = nullptr;  // in the 設定 menu
    MouseProfileDialog* ProfileDialog = nullptr;
    QAction* ReplayItem = nullptr;  // also on the toolbar
    RandomMazeDialog* RandomDialog = nullptr;
    QFileDialog* PictureDialog = nullptr;
    GifExportDialog* GifDialog = nullptr;
    MouseProgramsDialog* MouseDialog = nullptr;
    MouseLiveRun* MouseRun = nullptr;

    // The comparison window, once a comparison has been made.
    StrategyComparisonWindow* ComparisonWindow() const;
    // The check window, once a maze has been checked.
    ContestCheckWindow* CheckWindow() const;
    // The open timeline, if any.
    ReplayTimeline* Timeline() const;

    // Compares every algorithm and strategy on the active maze window with the current maze
    // size and goals; says so when no maze window is open.
    void CompareStrategiesExecute();
    // Checks the contest rules on the active maze window with the current maze size and goals;
    // says so when no maze window is open.
    void CheckMazeExecute();
    // Asks for seed and loop share, then makes the maze (NewRandomMaze).
    void RandomMazeExecute();
    // A new "NONAME" document holding the random maze of the current maze size; the seed and
    // loop share go to the status bar. applyGoals puts the maze's centre goals into the maze
    // settings first, so the window shows them.
    TMDIChild* NewRandomMaze(uint64_t seed, int32_t loopShare, bool applyGoals);
    // Asks for a file and a scale (the dialog's filters: 1x, 2x), then writes the active maze
    // window's picture as PNG; or, with the third filter, the last run of the active window as
    // an animated GIF after asking how (GifDialog).
    void SavePictureExecute();
    // Opens the timeline of the last run when the active maze window is its maze or its info
    // window (while it runs too); says so otherwise.
    void ReplayExecute();
    // The buttons of these commands on the main window's toolbar (the run timeline).
    void AddToolBarButtons(QToolBar& bar);
    // The user's mouse programs; "走行" runs the chosen one live on the active maze window.
    void MouseProgramsExecute();
    // Over the maze window of the latest run: its time-optimal fast run with diagonals, over
    // what that run verified, drawn until the next DrawMaze; its estimated time in the status
    // bar. Says so when there is no such window or no such route.
    void ShowFastRouteExecute();
    // The same fast run animated over that maze window, with its speed chart (FastRunPlayer);
    // a new one replaces the open one.
    void PlayFastRunExecute();
    // The open animation of the fast run, if any.
    FastRunPlayer* FastRunPlayerWindow() const;
    // The mouse of the fast-run estimates (設定 → 機体設定).
    void MouseProfileExecute();
    // The surface of child as it is shown, at scale 1 or 2; a failure is reported.
    bool SavePicture(const TMDIChild& child, const QString& path, int scale);

    // The maze window the tools work on: the active maze window, or, when that is the info
    // window of a run, the maze window of that run. Null, after a message under caption that
    // says why, when there is none (noWindow) or the run's maze has been closed.
    TMDIChild* MazeOfActiveWindow(const QString& caption, const QString& noWindow) const;

private:
    // The last run when the active maze window is its maze or info window, with those windows:
    // the built-in mouse's or a mouse program's.
    struct ActiveRun {
        std::shared_ptr<const ReplaySource> source;
        TMDIChild* maze = nullptr;
        TMDIChild* info = nullptr;
        std::shared_ptr<MouseReplay> program;  // a mouse program's run: the same as source
    };
    std::optional<ActiveRun> RunOfActiveWindow() const;
    void SaveGif(const QString& path);

    TMainForm& mainForm_;
    QPointer<StrategyComparisonWindow> comparison_;
    QPointer<ContestCheckWindow> check_;
    QPointer<ReplayTimeline> timeline_;
    QPointer<FastRunPlayer> fastRunPlayer_;
};

}  // namespace varnok
