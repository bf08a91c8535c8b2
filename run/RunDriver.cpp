#include "RunDriver.h"

#include <memory>
#include <string>

#include "InfoCourseView.h"
#include "RepeatGuard.h"
#include "RunHistory.h"
#include "core/UiText.h"

namespace varnok {

namespace {

std::string RepeatNote() {
    return UiText("RunDriver", "同じ走行の繰り返しになったため探索を打ち切りました");
}

// The front, right and left walls of the true maze around cell, as relative wall bits. Either
// nibble of the true wall byte counts.
uint8_t SenseWalls(const MazeDocument* trueMaze, int32_t cell, uint8_t heading) {
    if (trueMaze == nullptr || cell < 0 || cell >= kCellCount) return 0;
    const uint8_t w = trueMaze->Maze[static_cast<size_t>(cell)];
    uint8_t sensed = 0;
    if ((w & heading) != 0) sensed |= kFront;
    if ((w & TurnedRight(heading)) != 0) sensed |= kRight;
    if ((w & TurnedLeft(heading)) != 0) sensed |= kLeft;
    return sensed;
}

class RunDriver {
public:
    RunDriver(RunState& state, TAdachForm& search, RunHost& host, RepeatCheck repeatCheck)
        : state_(state), search_(search), host_(host), repeatCheck_(repeatCheck) {}

    RunOutcome Execute();

private:
    enum class Drive { Done, Replan, Stop };

    RunOutcome LegLoop();
    Drive DriveRun(uint8_t code, uint8_t& sensed);
    void Pause();
    RunOutcome EndNoRoute();
    RunOutcome EndSearch(RunOutcomeKind kind);
    std::string SearchStepsText() const {
        return FillText(UiText("RunDriver", "探索歩数 %1歩"),
                        {std::to_string(outcome_.searchSteps)});
    }
    RunOutcome Stopped() {
        outcome_.kind = RunOutcomeKind::Stopped;
        return outcome_;
    }

    RunState& state_;
    TAdachForm& search_;
    RunHost& host_;
    RepeatCheck repeatCheck_;
    RunOutcome outcome_;
    std::shared_ptr<RunHistory> history_;  // null: nothing is recorded
    // The status bar's step count, looked up once: it is written at every driven cell.
    const std::string stepCount_ = UiText("RunDriver", "%1歩");
};

RunOutcome RunDriver::Execute() {
    if (!host_.ShowRunSettings()) return outcome_;
    // Closing the previous info window also stops a run still going.
    if (MazeDocument* previous = state_.InfoWindow.Get()) host_.CloseMazeWindow(*previous);
    host_.PumpMessages();

    MazeDocument* maze = host_.ActiveMazeWindow();
    state_.ActiveMaze = maze != nullptr ? maze->Ref() : MazeDocumentRef();
    if (maze == nullptr) return outcome_;
    host_.DrawMaze(*maze);

    MazeDocument* info = host_.CreateMazeWindow();
    if (info == nullptr) return outcome_;
    state_.InfoWindow = info->Ref();
    host_.PlaceInfoWindow(*maze, *info);
    info->SetCaption(InfoCaption());
    info->ShowRunOf(*maze);

    search_.ResetState(0);
    search_.ResetState(1);
    search_.ResetState(2);
    search_.SetTurnCost(state_.RunStrategy);
    search_.Algorithm = state_.SearchAlgorithm;
    state_.Running = 1;

    history_ = host_.StartHistory();
    if (history_) {
        history_->Begin(maze->Maze, maze->Marks,
                        {search_.Goal1, search_.Goal2, search_.Goal3, search_.Goal4});
    }
    InfoCourseView courseView(search_, host_, state_.InfoWindow, history_.get());
    return LegLoop();
}

RunOutcome RunDriver::LegLoop() {
    RepeatGuard repeats;
    for (;;) {
        if (state_.Running == 0) return Stopped();
        MazeDocument* info = state_.InfoWindow.Get();
        if (info == nullptr) return Stopped();  // closing it dropped Running already
        info->Maze = search_.KnownMap;
        info->Marks = search_.VisitedMap;
        info->ContentsReplaced();
        host_.DrawMaze(*info);
        if (history_) history_->BeginRound(info->Maze, info->Marks);

        if (repeatCheck_ == RepeatCheck::On) {
            const MazeDocument* trueMaze = state_.ActiveMaze.Get();
            if (repeats.Repeats(search_, trueMaze != nullptr ? &trueMaze->Maze : nullptr)) {
                return EndSearch(RunOutcomeKind::Cycle);
            }
        }
        ++outcome_.plans;
        const RouteResult leg = search_.PlanNextLeg();
        if (leg.IsNoRoute()) return EndNoRoute();
        if (leg.IsFinished()) return EndSearch(RunOutcomeKind::Finished);
        host_.DrawRoute(*info, search_.Route, leg.LegIndex(), search_.Pos, search_.Head, false);
        if (history_) {
            history_->SetLeg(search_.Route, leg.LegIndex(), search_.Pos, search_.Head,
                             search_.StepMap);
        }

        uint8_t sensed = 0;  // of the last cell driven in this leg
        Drive drive = Drive::Done;
        for (int position = leg.LegIndex(); search_.Route[static_cast<size_t>(position)] != 0;
             --position) {
            const uint8_t code = search_.Route[static_cast<size_t>(position)];
            if ((code & 0x80) != 0) {
                drive = DriveRun(code, sensed);
            } else if ((code & 0x02) != 0) {
                if ((sensed & kRight) != 0) {
                    drive = Drive::Replan;
                } else {
                    search_.Turn(kRight);
                    ++outcome_.searchTurns;
                }
            } else if ((code & 0x08) != 0) {
                if ((sensed & kLeft) != 0) {
                    drive = Drive::Replan;
                } else {
                    search_.Turn(kLeft);
                    ++outcome_.searchTurns;
                }
            } else if ((code & 0x04) != 0) {
                search_.Turn(kBack);
                ++outcome_.searchTurnsBack;
            }
            if (drive != Drive::Done) break;
        }
        if (drive == Drive::Stop) return Stopped();
    }
}

RunDriver::Drive RunDriver::DriveRun(uint8_t code, uint8_t& sensed) {
    for (int cellsLeft = code & 0x3F; cellsLeft > 0; --cellsLeft) {
        if (state_.Running == 0) return Drive::Stop;
        search_.Pos += StepDelta(search_.Head);
        if (MazeDocument* info = state_.InfoWindow.Get()) {
            host_.DrawMouse(*info, search_.Pos, search_.Head);
        }
        Pause();
        // Whatever ran inside the pause may have closed our windows: touch nothing then.
        if (state_.Running == 0) return Drive::Stop;
        ++outcome_.searchSteps;
        host_.SetStatusText(FillText(stepCount_, {std::to_string(outcome_.searchSteps)}));
        sensed = SenseWalls(state_.ActiveMaze.Get(), search_.Pos, search_.Head);
        search_.RecordWalls(search_.Pos, search_.Head, sensed, 0);
        if (history_) history_->AddCell(search_.Pos, search_.Head, sensed);
        if ((sensed & kFront) != 0 && cellsLeft > 1) return Drive::Replan;
    }
    return Drive::Done;
}

void RunDriver::Pause() {
    if (state_.RunSpeed >= 10) {
        host_.PumpMessages();
        return;
    }
    // The timer counts DelayTicks down. A closed window or a quitting application may stop the
    // ticks, so a dropped Running ends the wait as well.
    state_.DelayTicks = 10 - state_.RunSpeed;
    while (state_.DelayTicks > 0 && state_.Running != 0) host_.WaitForMessages();
}

RunOutcome RunDriver::EndNoRoute() {
    outcome_.kind = RunOutcomeKind::NoRoute;
    outcome_.caption = UiText("RunDriver", "探索不能");
    outcome_.text = SearchStepsText();
    if (history_) history_->End(nullptr, 0, nullptr);
    host_.ShowMessageBox(outcome_.text, outcome_.caption);
    state_.Running = 0;
    return outcome_;
}

RunOutcome RunDriver::EndSearch(RunOutcomeKind kind) {
    outcome_.kind = kind;
    const bool cutOff = kind == RunOutcomeKind::Cycle;
    outcome_.caption =
        cutOff ? UiText("RunDriver", "探索打ち切り") : UiText("RunDriver", "探索終了");
    const RouteResult route = search_.FinalRoute();
    MazeDocument* maze = state_.ActiveMaze.Get();
    std::string text;
    if (route.IsLeg()) {
        if (maze != nullptr)
            host_.DrawRoute(*maze, search_.Route, route.LegIndex(), 0, North, true);
        for (int i = route.LegIndex(); search_.Route[static_cast<size_t>(i)] != 0; --i) {
            const uint8_t code = search_.Route[static_cast<size_t>(i)];
            if ((code & 0x80) != 0)
                outcome_.routeSteps += code & 0x3F;
            else
                ++outcome_.routeTurns;
        }
        outcome_.hasRoute = true;
        text = SearchStepsText() + "\n\n" +
               FillText(UiText("RunDriver", "最短経路 %1歩%2折"),
                        {std::to_string(outcome_.routeSteps), std::to_string(outcome_.routeTurns)});
        if (cutOff) text += "\n\n" + RepeatNote();
    } else if (cutOff) {
        text = SearchStepsText() + "\n\n" + RepeatNote();
    }
    if (state_.ShowStepMap != 0 && maze != nullptr) {
        maze->StepNumbers = search_.StepMap;
        host_.DrawStepNumbers(*maze);
    }
    outcome_.text = text;
    if (history_) {
        const bool numbers = state_.ShowStepMap != 0 && maze != nullptr;
        history_->End(route.IsLeg() ? &search_.Route : nullptr, route.LegIndex(),
                      numbers ? &search_.StepMap : nullptr);
    }
    host_.ShowMessageBox(outcome_.text, outcome_.caption);
    state_.Running = 0;
    return outcome_;
}

}  // namespace

std::string InfoCaption() {
    return UiText("RunDriver", "マウス内部情報");
}

RunOutcome RunExecute(RunState& state, TAdachForm& search, RunHost& host, RepeatCheck repeatCheck) {
    return RunDriver(state, search, host, repeatCheck).Execute();
}

}  // namespace varnok
