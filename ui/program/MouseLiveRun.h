#pragma once
// A mouse program run live in the maze windows, driven from the event loop: socket notifiers on
// the program's pipes, a timer for the pace of the run settings' speed, the picture redrawn at
// most once a frame. The active maze window is the true maze; the info window "マウス内部情報"
// beside it shows what the program declared (walls, colours, texts) and the mouse. Closing
// either window, exit, or another run ends the program silently, touching no closed window.
// The user may pause and step it (MouseStepControls): a command waits for the step gate.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

#include "core/FastRunPlan.h"
#include "program/MouseProgram.h"
#include "program/MouseSession.h"
#include "run/MazeDocument.h"
#include "ui/program/MouseOutputWindow.h"
#include "ui/program/MouseStepControls.h"
#include "ui/program/MouseViewPainter.h"

class QSocketNotifier;

namespace varnok {

class MouseOutputWindow;
class ReplayTimeline;
class TMainForm;
class TMDIChild;

class MouseLiveRun : public QObject {
    Q_OBJECT
public:
    // Program time (pauses of a slow run and of the user not counted) after which a run is
    // stopped.
    static constexpr int kTimeLimitSeconds = 600;

    explicit MouseLiveRun(TMainForm& mainForm);
    ~MouseLiveRun() override;

    // Runs program on the active maze window with the maze settings' size and goals, after its
    // build command when it has one. Any run going on ends first. False when nothing started
    // (the reason is reported).
    bool Start(const MouseProgram& program);
    // 停止: the program and everything it started are ended; the result box follows.
    void Stop();
    // リセット: the program's next wasReset answers true.
    void PressReset();
    bool IsRunning() const { return phase_ != Phase::Idle; }
    // Whether the info window shows where the program's map disagrees with the true maze
    // (the output window's box and ツール → 地図の誤りを表示 both set it).
    void ShowMapErrors(bool shown);
    bool MapErrorsShown() const { return showMapErrors_; }
    // The maze window of the current or last run while its info window is open; else null.
    TMDIChild* ExploredMaze() const;
    // The time-optimal fast run over the passages the program verified; nullopt without one.
    std::optional<FastRunPlan> PlanFastRoute() const;
    // The mouse that route is planned for (the one of the run's maze size).
    MouseProfile FastRouteProfile() const;

    MouseOutputWindow* Output() const { return output_; }
    MouseStepControls& Steps() const { return *steps_; }
    // The session of the current or last run; null before the first.
    const MouseSession* Session() const { return session_.get(); }
    // The caption of the result box.
    static QString ResultCaption() { return tr("自作マウス走行終了"); }
    // The history of the current or last run and its windows (closed ones are null); the line of
    // the output window (counted from its BeginRun) where the run's own output begins.
    std::shared_ptr<const MouseRunHistory> History() const { return history_; }
    const MazeDocumentRef& RunMaze() const { return maze_; }
    const MazeDocumentRef& RunInfo() const { return info_; }
    uint64_t OutputStart() const { return outputStart_; }
    // A timeline shows a step of this run in its windows until it closes: the map errors
    // shown or hidden, and the run's end, are then drawn by the timeline, at the step it shows.
    void LendWindowsTo(ReplayTimeline* timeline);
    // Something else (the timeline) drew on the run's windows: the next picture is drawn whole.
    void ForgetPictures() {
        infoPainter_.Forget();
        truePainter_.Forget();
    }

signals:
    void Finished();
    // Both windows now show the run as it stands (History()'s newest step).
    void Drawn();
    void MapErrorsShownChanged(bool shown);

private:
    enum class Phase { Idle, Building, Running };
    enum class Ending { Exit, Failed, Stopped, Timeout, Abandoned };

    void StartBuild();
    void OnBuildOutput();
    void OnBuildExit();
    void StartProgram();
    void WatchProgram();
    void Pump();
    void UpdateNotifiers();
    void Tick();
    void CheckFinished();
    void Finish(Ending ending, const QString& reason);
    void Redraw();
    void ShowFigures();
    void FlushOutput();
    void DropNotifiers();
    void DropNotifierOf(int fd);
    TMDIChild* TrueMaze() const;
    TMDIChild* InfoWindow() const;

    TMainForm& mainForm_;
    QPointer<MouseOutputWindow> output_;
    MouseStepControls* steps_ = nullptr;
    Phase phase_ = Phase::Idle;
    bool starting_ = false;
    MouseProgram program_;
    MazeDocumentRef maze_;
    MazeDocumentRef info_;
    // Only the windows of the current run end it when they go, not those of an earlier run.
    QMetaObject::Connection mazeGone_;
    QMetaObject::Connection infoGone_;
    std::unique_ptr<MouseProcess> build_;
    std::unique_ptr<MouseSession> session_;
    std::shared_ptr<MouseRunHistory> history_;
    uint64_t outputStart_ = 0;
    uint64_t outputSeen_ = 0;
    std::unique_ptr<QSocketNotifier> outputNotifier_;
    std::unique_ptr<QSocketNotifier> errorNotifier_;
    std::unique_ptr<QSocketNotifier> inputNotifier_;
    std::unique_ptr<QSocketNotifier> exitNotifier_;
    QTimer frameTimer_;
    QTimer paceTimer_;
    QTimer tickTimer_;
    QElapsedTimer clock_;
    qint64 pausedMs_ = 0;
    bool paused_ = false;
    bool pumpQueued_ = false;
    bool dirty_ = false;
    bool exited_ = false;
    bool showMapErrors_ = false;
    QPointer<QObject> timeline_;  // a ReplayTimeline
    // The maze view's own marks are 8 wide; over the program's cell colours a smaller one.
    MouseViewPainter infoPainter_{4};
    MouseViewPainter truePainter_{8};
};

}  // namespace varnok
