/*
 * Finds the fast route to show and the maze window it belongs to, trying two sources in turn.
 * First, a program run whose explored maze is the active window, or the run window of the active
 * window, supplies its own plan and profile. Otherwise the built-in mouse's last run is used: its
 * maze must be the active one, no run may be in progress, and a plan is computed from the search
 * form's knowledge. Each refusal shows a message under the caller's caption and returns nullopt.
 */
#include "ui/fastrun/LastRunFastRoute.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "core/FastRunModel.h"
#include "ui/maze/TMDIChild.h"
#include "ui/program/MouseLiveRun.h"
#include "ui/run/MouseProfileStore.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/ToolCommands.h"

namespace varnok {

std::optional<LastRunFastRoute> LastRunFastRoute::Find(TMainForm& mainForm,
                                                       const ToolCommands& tools,
                                                       const QString& caption) {
    // The texts are the route tool's, as they were before the animation shared them.
    const QString running =
        QCoreApplication::translate("varnok::ToolCommands", "走行中です。走行が終わってから選んでください。");
    const QString noRoute = QCoreApplication::translate(
        "varnok::ToolCommands", "探索で確かめた通路だけではゴールに着けません。");
    // A program's run, while its info window is open, is the latest run of its maze.
    if (const MouseLiveRun* program = tools.MouseRun) {
        if (TMDIChild* explored = program->ExploredMaze()) {
            const TMDIChild* active = mainForm.ActiveMazeWindow();
            // Accepts either the explored maze itself or a window whose run maze is that maze.
            if (active != nullptr && (active == explored || active->RunMaze() == explored)) {
                if (program->IsRunning()) {
                    QMessageBox::information(&mainForm, caption, running);
                    return std::nullopt;
                }
                std::optional<FastRunPlan> plan = program->PlanFastRoute();
                if (!plan) {
                    QMessageBox::information(&mainForm, caption, noRoute);
                    return std::nullopt;
                }
                // The program's own profile is used, not one chosen by maze size.
                return LastRunFastRoute{explored, program->FastRouteProfile(), std::move(*plan)};
            }
        }
    }
    // The route comes from what the latest run of the built-in mouse verified: only that
    // run's maze can show it.
    auto* child = static_cast<TMDIChild*>(mainForm.Host().LastRunMaze().Get());
    if (child == nullptr) {
        QMessageBox::information(
            &mainForm, caption,
            QCoreApplication::translate("varnok::ToolCommands",
                                        "走行した迷路ウインドがありません。迷路で走行して"
                                        "から選んでください。"));
        return std::nullopt;
    }
    // The no-maze message is passed to MazeOfActiveWindow; a null result returns with no further
    // message here.
    TMDIChild* target = tools.MazeOfActiveWindow(
        caption, QCoreApplication::translate("varnok::ToolCommands", "迷路ウインドがありません。"));
    if (target == nullptr) return std::nullopt;
    if (target != child) {
        QMessageBox::information(&mainForm, caption,
                                 QCoreApplication::translate(
                                     "varnok::ToolCommands",
                                     "この迷路ウインドでは最後の走行をしていません。最後に"
                                     "走行した迷路「%1」か、そのマウス内部情報を選んでください。")
                                     .arg(QString::fromStdString(child->Caption())));
        return std::nullopt;
    }
    // Checked after the window checks, so a wrong window is reported before a run in progress.
    if (mainForm.Running != 0) {
        QMessageBox::information(&mainForm, caption, running);
        return std::nullopt;
    }
    const TAdachForm& search = mainForm.AdachForm();
    LastRunFastRoute route;
    route.maze = child;
    // The mouse profile is chosen by the maze's width and height from the search form.
    route.profile = MouseProfileForMaze(search.MazeWidth, search.MazeHeight);
    FastRunModel model(route.profile);
    std::optional<FastRunPlan> plan = model.Plan(FastRunKnowledge::FromSearch(search), true);
    if (!plan) {
        QMessageBox::information(&mainForm, caption, noRoute);
        return std::nullopt;
    }
    route.plan = std::move(*plan);
    return route;
}

}  // namespace varnok
