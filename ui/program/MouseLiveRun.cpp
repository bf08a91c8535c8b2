/*
 * Drives one user mouse program live on the active maze window. Start first runs the build command
 * if there is one; StartProgram then launches the program in a MouseSession, opens an info window
 * beside the maze and watches the process's pipes with socket notifiers. Pump executes the
 * commands read from the program against the true maze. It paces moves by the run speed and gives
 * the event loop a turn between slices. Meanwhile a frame timer redraws both windows when
 * something changed, and a tick timer checks for the exit, the time limit and the figures. Runs
 * end in Finish, which tears down timers, notifiers, build and session, then shows a result box
 * unless the run was abandoned.
 */
#include "ui/program/MouseLiveRun.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <array>
#include <variant>

#include "core/FastRunModel.h"
#include "core/TAdachForm.h"
#include "program/MouseCommandLine.h"
#include "program/MouseMapErrors.h"
#include "program/MouseStats.h"
#include "program/MouseTimeFigures.h"
#include "run/RunDriver.h"
#include "ui/maze/TMDIChild.h"
#include "ui/program/MapErrorDrawing.h"
#include "ui/program/MouseOutputWindow.h"
#include "ui/program/MouseRunSummary.h"
#include "ui/program/MouseViewPainter.h"
#include "ui/replay/ReplayTimeline.h"
#include "ui/run/MouseProfileStore.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/WindowPlacement.h"

namespace varnok {

namespace {

// 16 ms is about sixty frames a second. The frame timer redraws only when a command changed
// something (dirty_).
constexpr int kFrameMs = 16;
constexpr int kTickMs = 50;  // the run settings' speed counts in ticks of the main timer
// Caps the commands executed per Pump call. If commands are left, Pump queues itself again, so
// window events are handled in between.
constexpr int kCommandsPerSlice = 4096;  // then the event loop gets a turn

QString Figure(const std::string& value) {
    return QString::fromStdString(value);
}

}  // namespace

// There are three timers. The frame timer redraws at most every 16 ms. The single-shot pace timer
// ends a move's pause and resumes Pump. The 100 ms tick timer checks for build or program exit and
// the clock.
MouseLiveRun::MouseLiveRun(TMainForm& mainForm) : QObject(&mainForm), mainForm_(mainForm) {
    setObjectName(QStringLiteral("MouseLiveRun"));
    frameTimer_.setInterval(kFrameMs);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        if (dirty_) Redraw();
    });
    paceTimer_.setSingleShot(true);
    connect(&paceTimer_, &QTimer::timeout, this, [this] {
        paused_ = false;
        Pump();
    });
    tickTimer_.setInterval(100);
    connect(&tickTimer_, &QTimer::timeout, this, &MouseLiveRun::Tick);
    steps_ = new MouseStepControls(mainForm, this);
    // When the step controls open, one Pump is queued to continue executing (pumpQueued_ keeps a
    // second one out), and the figures are refreshed.
    connect(steps_, &MouseStepControls::Opened, this, [this] {
        if (!pumpQueued_) {
            pumpQueued_ = true;
            QMetaObject::invokeMethod(this, &MouseLiveRun::Pump, Qt::QueuedConnection);
        }
        ShowFigures();
    });
    connect(steps_, &MouseStepControls::StopRequested, this, &MouseLiveRun::Stop);
}

// The notifiers are dropped before the session is stopped and the build killed.
MouseLiveRun::~MouseLiveRun() {
    DropNotifiers();
    if (session_) session_->Stop();
    if (build_) build_->Kill();
}

TMDIChild* MouseLiveRun::TrueMaze() const {
    return static_cast<TMDIChild*>(maze_.Get());
}

TMDIChild* MouseLiveRun::InfoWindow() const {
    return static_cast<TMDIChild*>(info_.Get());
}

// starting_ keeps a nested Start out while the earlier run is finished and the built-in run's info
// window is closed, since both steps close windows and emit signals. The return value tells
// whether a build or program is now running.
bool MouseLiveRun::Start(const MouseProgram& program) {
    if (starting_) return false;
    starting_ = true;
    if (IsRunning()) Finish(Ending::Abandoned, {});
    timeline_ = nullptr;  // a timeline of the last run shows that run only
    // A built-in run going on ends with its info window, as a second run ends the first.
    mainForm_.Running = 0;
    if (MazeDocument* previous = mainForm_.InfoWindow.Get()) {
        mainForm_.Host().CloseMazeWindow(*previous);
    }
    starting_ = false;
    // The earlier run's windows, the info window just closed among them, may go while this
    // one runs.
    disconnect(mazeGone_);
    disconnect(infoGone_);

    // The run goes on whichever maze window is active; without one, the user is told and nothing
    // starts.
    TMDIChild* maze = mainForm_.ActiveMazeWindow();
    if (maze == nullptr) {
        QMessageBox::information(&mainForm_, tr("自作マウス"),
                                 tr("走行する迷路ウインドがありません。迷路を開くか"
                                    "新規作成してから選んでください。"));
        return false;
    }
    program_ = program;
    maze_ = maze->Ref();
    mainForm_.ActiveMaze = maze_;
    maze->DrawMaze();
    // Closing the true maze mid-run abandons the run, which then ends without a result box.
    mazeGone_ = connect(maze, &QObject::destroyed, this, [this] {
        if (IsRunning()) Finish(Ending::Abandoned, {});
    });
    if (output_ == nullptr) output_ = new MouseOutputWindow(&mainForm_);
    // The output window is created once and reused, so each connection is unique. Without that,
    // every later Start would add another connection and one click would stop or reset several
    // times.
    connect(output_->StopButton, &QPushButton::clicked, this, &MouseLiveRun::Stop,
            Qt::UniqueConnection);
    connect(output_->ResetButton, &QPushButton::clicked, this, &MouseLiveRun::PressReset,
            Qt::UniqueConnection);
    connect(output_->MapErrorsBox, &QCheckBox::toggled, this, &MouseLiveRun::ShowMapErrors,
            Qt::UniqueConnection);
    connect(this, &MouseLiveRun::MapErrorsShownChanged, output_->MapErrorsBox,
            &QCheckBox::setChecked, Qt::UniqueConnection);
    output_->BeginRun(QString::fromStdString(program.name));
    // Beside the maze and the info window that opens right of it, never over them.
    MoveClearOf(*output_, MazeAndInfoArea(*maze), QSize(320, 160));
    output_->show();
    session_.reset();
    outputSeen_ = 0;

    // A build runs only when the build command line splits into a non-empty argument list. A line
    // that fails to split, or is empty, goes straight to the program.
    const auto build = SplitCommandLine(program.buildCommandLine);
    if (std::holds_alternative<std::vector<std::string>>(build) &&
        !std::get<std::vector<std::string>>(build).empty()) {
        StartBuild();
    } else {
        StartProgram();
    }
    return IsRunning();
}

void MouseLiveRun::StartBuild() {
    phase_ = Phase::Building;
    // The line is split again. Start already checked that it yields a non-empty vector, so
    // std::get finds that alternative.
    const auto argv =
        std::get<std::vector<std::string>>(SplitCommandLine(program_.buildCommandLine));
    output_->AppendLines(
        {std::string(MouseSession::kLogPrefix) +
         tr("ビルド: %1").arg(QString::fromStdString(program_.buildCommandLine)).toStdString()});
    build_ = std::make_unique<MouseProcess>();
    // On a failed launch the build object is reset before Finish, so Finish finds no process to
    // kill.
    if (const auto failure = build_->Start(argv, program_.folder, MouseProcess::Mode::Build)) {
        build_.reset();
        Finish(
            Ending::Failed,
            tr("ビルドコマンドを起動できませんでした: %1").arg(QString::fromStdString(*failure)));
        return;
    }
    build_->OnClosing([this](int fd) { DropNotifierOf(fd); });
    outputNotifier_ = std::make_unique<QSocketNotifier>(build_->OutputFd(), QSocketNotifier::Read);
    connect(outputNotifier_.get(), &QSocketNotifier::activated, this, &MouseLiveRun::OnBuildOutput);
    // Without an exit descriptor, the build's end is found by the tick timer, since Tick calls
    // OnBuildExit while Building.
    if (build_->ExitFd() >= 0) {
        exitNotifier_ = std::make_unique<QSocketNotifier>(build_->ExitFd(), QSocketNotifier::Read);
        connect(exitNotifier_.get(), &QSocketNotifier::activated, this, &MouseLiveRun::OnBuildExit);
    }
    clock_.start();
    tickTimer_.start();
}

// Reads one chunk of at most 8192 bytes per notification, drops one trailing newline and splits
// the rest at each newline. Example: "a\nb\n" gives lines a and b; "a\n\n" becomes "a\n" and gives
// a and an empty line.
void MouseLiveRun::OnBuildOutput() {
    if (!build_) return;
    std::array<char, 8192> buffer{};
    size_t bytes = 0;
    const PipeRead read = build_->ReadOutput(buffer, bytes);
    if (bytes > 0) {
        // Shown as it comes; a line split between two reads shows as two.
        std::string text(buffer.data(), bytes);
        if (text.back() == '\n') text.pop_back();
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(text.substr(start, end - start));
        }
        lines.push_back(text.substr(start));
        output_->AppendLines(lines);
    }
    // At the end of output the output notifier is dropped first, so the guard in OnBuildExit lets
    // the exit status be checked.
    if (read == PipeRead::End) {
        outputNotifier_.reset();
        OnBuildExit();
    }
}

void MouseLiveRun::OnBuildExit() {
    // An exit seen while the output is still watched is ignored. The build ends only after its
    // output is drained, so no build line arrives after the outcome.
    if (!build_ || outputNotifier_) return;  // its output first; the exit is checked after
    const std::optional<ProcessExit> exit = build_->CheckExit();
    // Not exited yet: the exit notifier or the next tick tries again.
    if (!exit) return;
    exitNotifier_.reset();
    build_->Kill();
    build_.reset();
    tickTimer_.stop();
    if (!exit->Success()) {
        Finish(Ending::Failed,
               tr("ビルドに失敗しました (%1)").arg(QString::fromStdString(exit->Describe())));
        return;
    }
    // The tick timer stopped above is started again by StartProgram.
    StartProgram();
}

// Needs the true maze still open. The mouse's maze size and four goals are taken from the search
// form's settings.
void MouseLiveRun::StartProgram() {
    TMDIChild* maze = TrueMaze();
    if (maze == nullptr) {
        Finish(Ending::Abandoned, {});
        return;
    }
    const TAdachForm& search = mainForm_.AdachForm();
    MouseMaze settings;
    settings.width = search.MazeWidth;
    settings.height = search.MazeHeight;
    settings.goals = {search.Goal1, search.Goal2, search.Goal3, search.Goal4};
    session_ = std::make_unique<MouseSession>(settings);
    history_ = std::make_shared<MouseRunHistory>();
    session_->RecordHistory(history_.get(), maze->Maze);
    outputStart_ = output_ != nullptr ? output_->LinesAppended() : 0;

    TMDIChild* info = mainForm_.CreateMazeWindow();
    PlaceInfoBesideMaze(*maze, *info);
    info->SetCaption(InfoCaption());
    info->ShowRunOf(*maze);
    info_ = info->Ref();
    mainForm_.InfoWindow = info_;
    // Closing the info window abandons the run as well.
    infoGone_ = connect(info, &QObject::destroyed, this, [this] {
        if (IsRunning()) Finish(Ending::Abandoned, {});
    });

    // Both painters forget what they last drew, so the first frame paints whole pictures on the
    // new windows.
    infoPainter_.Forget();
    truePainter_.Forget();
    phase_ = Phase::Running;
    exited_ = false;
    paused_ = false;
    pausedMs_ = 0;
    // clock_ restarts here, so the time limit counts program time only, not the build.
    clock_.start();
    if (const auto failure = session_->Start(program_)) {
        Finish(Ending::Failed,
               tr("プログラムを起動できませんでした: %1").arg(QString::fromStdString(*failure)));
        return;
    }
    WatchProgram();
    steps_->BeginRun(*output_, *maze, *info, settings.width, settings.height);
    Redraw();
    frameTimer_.start();
    tickTimer_.start();
}

// Output readiness reads commands and pumps, and error readiness drains stderr. The write notifier
// starts disabled; UpdateNotifiers enables it only while the session has answers to write, because
// a writable pipe keeps a write notifier firing.
void MouseLiveRun::WatchProgram() {
    MouseProcess& process = session_->Process();
    process.OnClosing([this](int fd) { DropNotifierOf(fd); });
    outputNotifier_ = std::make_unique<QSocketNotifier>(process.OutputFd(), QSocketNotifier::Read);
    connect(outputNotifier_.get(), &QSocketNotifier::activated, this, [this] {
        session_->ReadCommands();
        Pump();
    });
    errorNotifier_ = std::make_unique<QSocketNotifier>(process.ErrorFd(), QSocketNotifier::Read);
    connect(errorNotifier_.get(), &QSocketNotifier::activated, this, [this] {
        session_->ReadErrors();
        UpdateNotifiers();
    });
    inputNotifier_ = std::make_unique<QSocketNotifier>(process.InputFd(), QSocketNotifier::Write);
    inputNotifier_->setEnabled(false);
    connect(inputNotifier_.get(), &QSocketNotifier::activated, this, [this] {
        session_->WriteAnswers();
        UpdateNotifiers();
    });
    // The exit descriptor runs Tick, so an exit is noticed at once rather than at the next 100 ms
    // tick.
    if (process.ExitFd() >= 0) {
        exitNotifier_ = std::make_unique<QSocketNotifier>(process.ExitFd(), QSocketNotifier::Read);
        connect(exitNotifier_.get(), &QSocketNotifier::activated, this, &MouseLiveRun::Tick);
    }
}

// Executes the waiting commands: all of them at speed 10 (a slice at a time), else one move at
// a time with the pause of the run settings' speed after it.
void MouseLiveRun::Pump() {
    // Cleared first, so a Pump queued from within this call is not suppressed.
    pumpQueued_ = false;
    if (phase_ != Phase::Running || paused_) return;
    TMDIChild* maze = TrueMaze();
    // Both windows are drawn into, so losing either one abandons the run.
    if (maze == nullptr || !info_.IsOpen()) {
        Finish(Ending::Abandoned, {});
        return;
    }
    // Speeds outside 1..10 are clamped; at speed 10 no move pauses.
    const int speed = std::clamp(mainForm_.RunSpeed, 1, 10);
    MouseStepGate& gate = steps_->Gate();
    for (int budget = kCommandsPerSlice; budget > 0 && session_->HasCommand() && gate.MayExecute();
         --budget) {
        const MouseProtocol& mouse = session_->Protocol();
        // Position, heading and command count are taken before the command, so the gate can tell
        // whether it counted and where a move began.
        const LatticePoint from = mouse.Position();
        const MouseHeading heading = mouse.Heading();
        const int64_t commandsBefore = mouse.Stats().commands;
        const MouseReply reply = session_->ExecuteNext(maze->Maze);
        if (reply.change != MouseChange::None) dirty_ = true;
        // When the gate says execution must stop here, the windows are drawn at once and the loop
        // ends.
        if (gate.Executed(mouse.Stats().commands != commandsBefore, from, heading, reply,
                          steps_->Now())) {
            Redraw();
            break;
        }
        if (reply.change == MouseChange::Moved && speed < 10) {
            paused_ = true;
            // A cell straight and a diagonal half step take one pace each.
            const int paces = reply.diagonal ? 2 * reply.halfStepsDriven : reply.halfStepsDriven;
            // The pause is paces × (10 − speed) × 50 ms / 2. At speed 7, two straight half steps
            // give 2 × 3 × 50 / 2 = 150 ms, and one diagonal half step also counts 2 paces. Zero
            // paces still give 1 ms.
            const int pause = std::max(1, paces * (10 - speed) * kTickMs / 2);
            // The pause is added to pausedMs_, so Tick leaves the pacing out of the program's
            // time.
            pausedMs_ += pause;
            paceTimer_.start(pause);
            Redraw();
            break;
        }
    }
    // Answers produced by the executed commands are written now. The write notifier, enabled while
    // the session still wants to write, handles any remainder.
    session_->WriteAnswers();
    // If commands are left after a spent budget, a queued Pump continues after the event loop has
    // had a turn.
    if (session_->HasCommand() && !paused_ && gate.MayExecute() && !pumpQueued_) {
        pumpQueued_ = true;
        QMetaObject::invokeMethod(this, &MouseLiveRun::Pump, Qt::QueuedConnection);
    }
    UpdateNotifiers();
    CheckFinished();
}

// A notifier watches only what the session wants now, and goes with its descriptor.
void MouseLiveRun::UpdateNotifiers() {
    if (!session_) return;
    const MouseProcess& process = session_->Process();
    // The output notifier is dropped once its descriptor is gone or output has ended. Otherwise it
    // is enabled only while the session wants commands, so unread commands are not piled up.
    if (outputNotifier_) {
        if (process.OutputFd() < 0 || session_->OutputEnded())
            outputNotifier_.reset();
        else
            outputNotifier_->setEnabled(session_->WantsCommands());
    }
    if (errorNotifier_ && process.ErrorFd() < 0) errorNotifier_.reset();
    if (inputNotifier_) {
        if (process.InputFd() < 0)
            inputNotifier_.reset();
        else
            inputNotifier_->setEnabled(session_->WantsToWrite());
    }
}

void MouseLiveRun::Tick() {
    if (phase_ == Phase::Building) {
        OnBuildExit();
        return;
    }
    if (phase_ != Phase::Running) return;
    session_->Process().RecordDescendants();
    // exited_ makes the exit be noted once; the program's remaining output is flushed right away.
    if (!exited_ && session_->Process().CheckExit()) {
        exitNotifier_.reset();
        session_->NoteExit();
        exited_ = true;
        FlushOutput();
    }
    // Program time is wall time since start minus move pauses and the step gate's paused time. For
    // example, 40 s elapsed with 5 s of pacing and 10 s held by the gate counts as 25 s.
    const qint64 programMs = clock_.elapsed() - pausedMs_ - steps_->Gate().PausedMs(steps_->Now());
    // After the program has exited, the limit no longer applies, and what it wrote is still
    // executed.
    if (!exited_ && programMs > qint64(kTimeLimitSeconds) * 1000) {
        Finish(Ending::Timeout,
               tr("時間制限 %1 秒に達したため停止しました").arg(kTimeLimitSeconds));
        return;
    }
    ShowFigures();
    // The output window is filled a few times a second, not at every line.
    FlushOutput();
    CheckFinished();
}

// After the program exited, what it wrote last is executed before the run ends.
void MouseLiveRun::CheckFinished() {
    // Acts only after exit, and ends the run only when output has ended, no command waits and no
    // pace pause is pending.
    if (phase_ != Phase::Running || !exited_) return;
    // A paused run ends once what the program wrote last has been stepped through.
    if (session_->HasCommand() && !steps_->Gate().MayExecute()) return;
    // Commands written just before the exit may still sit unread while the session wants commands;
    // they are read now and executed.
    if (!session_->OutputEnded() && session_->WantsCommands()) {
        session_->ReadCommands();
        if (session_->HasCommand()) {
            Pump();
            return;
        }
    }
    // Otherwise a single Pump is queued, so this check runs again after the next commands or the
    // pause.
    if (!session_->OutputEnded() || session_->HasCommand() || paused_) {
        if (!pumpQueued_) {
            pumpQueued_ = true;
            QMetaObject::invokeMethod(this, &MouseLiveRun::Pump, Qt::QueuedConnection);
        }
        return;
    }
    const ProcessExit exit = *session_->Process().CheckExit();
    if (exit.Success()) {
        Finish(Ending::Exit, tr("プログラムが終了しました"));
    } else {
        Finish(
            Ending::Failed,
            tr("プログラムが異常終了しました (%1)").arg(QString::fromStdString(exit.Describe())));
    }
}

void MouseLiveRun::Stop() {
    if (IsRunning()) Finish(Ending::Stopped, tr("停止しました"));
}

// Reset reaches the protocol only while the program runs, not during a build.
void MouseLiveRun::PressReset() {
    if (phase_ == Phase::Running) session_->Protocol().PressReset();
}

// Called just before the process closes fd: its notifier goes first (also from within the
// notifier's own signal, which Qt allows), so none watches a closed or reused descriptor.
void MouseLiveRun::DropNotifierOf(int fd) {
    for (auto* notifier : {&outputNotifier_, &errorNotifier_, &inputNotifier_, &exitNotifier_}) {
        if (*notifier && (*notifier)->socket() == fd) notifier->reset();
    }
}

void MouseLiveRun::DropNotifiers() {
    outputNotifier_.reset();
    errorNotifier_.reset();
    inputNotifier_.reset();
    exitNotifier_.reset();
}

// phase_ is set Idle before anything else. The earlier phase, kept in was, decides below whether
// the windows are redrawn and the statistics reported.
void MouseLiveRun::Finish(Ending ending, const QString& reason) {
    const Phase was = phase_;
    phase_ = Phase::Idle;
    frameTimer_.stop();
    paceTimer_.stop();
    tickTimer_.stop();
    paused_ = false;
    steps_->EndRun();
    DropNotifiers();
    if (build_) {
        build_->Kill();
        build_.reset();
    }
    if (history_) history_->End();
    if (session_) {
        // An Exit ending was already noted by Tick; every other ending notes the exit here.
        if (ending != Ending::Exit) session_->NoteExit();
        session_->Stop();
        if (!reason.isEmpty()) session_->AddLog(reason.toStdString());
    }
    if (output_ != nullptr) {
        // A failure before any session exists, such as a failed build or build launch, has no
        // session log, so its reason goes straight to the output window.
        if (ending == Ending::Failed && !session_) {
            output_->AppendLines({std::string(MouseSession::kLogPrefix) + reason.toStdString()});
        }
        FlushOutput();
        output_->EndRun();
    }
    // Abandoned runs (a window closed, or a new Start) end with no redraw and no result box.
    if (ending == Ending::Abandoned) {
        emit Finished();
        return;
    }
    if (was == Phase::Running) {
        if (auto* timeline = qobject_cast<ReplayTimeline*>(timeline_.data())) {
            // The windows show the timeline's step: it takes in the run's last steps and keeps
            // showing its own (the newest when it followed the run).
            ShowFigures();
            timeline->FollowRun();
            timeline->ShowStep(timeline->Step());
        } else {
            Redraw();
        }
    }

    // After a program run the text adds totals, the best run if the goal was reached, the score
    // and crashes, and a summary against the true maze if it is still open. A build failure shows
    // only the reason.
    QString text = tr("プログラム「%1」: %2").arg(QString::fromStdString(program_.name), reason);
    if (session_ && was == Phase::Running) {
        const MouseStats& stats = session_->Protocol().Stats();
        text +=
            QStringLiteral("\n\n") + tr("走行距離 %1区画  旋回 %2回  実効距離 %3")
                                         .arg(Figure(HalvesText(stats.totalHalfSteps)),
                                              Figure(HalvesText(stats.totalTurns45)),
                                              Figure(QuartersText(stats.totalEffectiveQuarters)));
        text +=
            stats.hasBestRun
                ? QStringLiteral("\n") + tr("最良走行 %1区画  旋回 %2回  実効距離 %3")
                                             .arg(Figure(HalvesText(stats.bestHalfSteps)),
                                                  Figure(HalvesText(stats.bestTurns45)),
                                                  Figure(QuartersText(stats.bestEffectiveQuarters)))
                : QStringLiteral("\n") + tr("最良走行 なし (ゴールに到達していません)");
        text += QStringLiteral("\n") +
                tr("スコア %1\n衝突 %2回")
                    .arg(Figure(ScoreText(stats)), Figure(std::to_string(stats.crashes)));
        if (const TMDIChild* maze = TrueMaze()) {
            const MouseMaze& settings = session_->Protocol().Maze();
            text += QStringLiteral("\n") +
                    MouseRunSummary(session_->Protocol(), maze->Maze,
                                    MouseProfileForMaze(settings.width, settings.height));
        }
    }
    mainForm_.Host().ShowResultBox(text, ResultCaption());
    emit Finished();
}

void MouseLiveRun::Redraw() {
    // dirty_ is cleared even without a session, so the frame timer does not keep retrying.
    dirty_ = false;
    if (!session_) return;
    const MouseProtocol& mouse = session_->Protocol();
    const TAdachForm& search = mainForm_.AdachForm();
    const GoalCells goals{search.Goal1, search.Goal2, search.Goal3, search.Goal4};
    if (TMDIChild* info = InfoWindow()) {
        // The window holds what the program believes, so it redraws and saves as shown.
        if (info->Maze != mouse.DeclaredWalls() || info->Marks != mouse.Visited()) {
            info->Maze = mouse.DeclaredWalls();
            info->Marks = mouse.Visited();
            info->ContentsReplaced();
        }
        const MouseViewState view = DeclaredView(mouse, goals);
        const TMDIChild* maze = TrueMaze();
        // Map errors are judged against the true maze only when they are shown and that maze is
        // still open.
        const std::optional<MouseMapErrors> errors =
            showMapErrors_ && maze != nullptr ? JudgeMapErrors(mouse, maze->Maze) : std::nullopt;
        // The errors are drawn over the picture: the next frame starts from a whole one.
        if (showMapErrors_) infoPainter_.Forget();
        info->DrawWith([&](Canvas& canvas) {
            infoPainter_.Paint(canvas, view);
            if (errors) DrawMapErrors(canvas, *errors);
        });
    }
    if (TMDIChild* maze = TrueMaze()) {
        const MouseViewState view = TrueView(maze->Maze, mouse, goals);
        maze->DrawWith([&](Canvas& canvas) { truePainter_.Paint(canvas, view); });
    }
    ShowFigures();
    emit Drawn();
}

void MouseLiveRun::ShowFigures() {
    if (!session_) return;
    const MouseStats& stats = session_->Protocol().Stats();
    const QString best = stats.hasBestRun ? tr("%1区画 %2回")
                                                .arg(Figure(HalvesText(stats.bestHalfSteps)),
                                                     Figure(HalvesText(stats.bestTurns45)))
                                          : tr("まだなし");
    const QString figures =
        tr("距離 %1  旋回 %2  実効距離 %3  最良 %4  スコア %5  衝突 %6")
            .arg(Figure(HalvesText(stats.totalHalfSteps)), Figure(HalvesText(stats.totalTurns45)),
                 Figure(QuartersText(stats.totalEffectiveQuarters)), best, Figure(ScoreText(stats)),
                 Figure(std::to_string(stats.crashes)));
    // The status bar puts the step controls' pause text before the figures; the output window gets
    // the figures alone.
    const QString paused = steps_->PausedText(*session_);
    mainForm_.SetRunStatusText(paused.isEmpty() ? figures
                                                : paused + QStringLiteral("    ") + figures);
    if (output_ != nullptr) output_->ShowFigures(figures);
    steps_->ShowState(*session_);
}

// While a timeline holds the windows, a map-error toggle does not redraw them, and Finish lets the
// timeline show its own step.
void MouseLiveRun::LendWindowsTo(ReplayTimeline* timeline) {
    timeline_ = timeline;
}

void MouseLiveRun::ShowMapErrors(bool shown) {
    // A repeated value returns before emitting, so the checkbox echo through MapErrorsShownChanged
    // ends here.
    if (shown == showMapErrors_) return;
    showMapErrors_ = shown;
    // The info painter forgets its picture, because error marks were drawn over it.
    infoPainter_.Forget();
    if (session_ && timeline_ == nullptr) Redraw();
    emit MapErrorsShownChanged(shown);
}

// The true maze counts as explored only while a session exists and its info window is open.
TMDIChild* MouseLiveRun::ExploredMaze() const {
    return session_ && InfoWindow() != nullptr ? TrueMaze() : nullptr;
}

std::optional<FastRunPlan> MouseLiveRun::PlanFastRoute() const {
    const TMDIChild* maze = TrueMaze();
    if (!session_ || maze == nullptr) return std::nullopt;
    FastRunModel model(FastRouteProfile());
    return model.Plan(MouseKnowledge(session_->Protocol(), maze->Maze), true);
}

MouseProfile MouseLiveRun::FastRouteProfile() const {
    // Without a session the 16 × 16 profile is used.
    if (!session_) return MouseProfileForMaze(16, 16);
    const MouseMaze& settings = session_->Protocol().Maze();
    return MouseProfileForMaze(settings.width, settings.height);
}

// outputSeen_ holds the buffer's running total, so each flush appends only the lines newer than
// the last one.
void MouseLiveRun::FlushOutput() {
    if (!session_ || output_ == nullptr) return;
    const BoundedLines& lines = session_->Output();
    output_->AppendLines(lines.Since(outputSeen_));
    outputSeen_ = lines.Total();
}

}  // namespace varnok
