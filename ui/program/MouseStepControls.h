#pragma once
// Stepping through a live run of a mouse program, as the user orders it: the actions 一時停止 /
// 再開 (F5), 続行, 1マス (F10), 1コマンド (F11), ここまで実行 and 停止 (Shift+F5), whose keys work
// in every window of the application; the step bar of the output window; and the right-click
// menu "ここまで実行" on a cell of the run's maze window or info window. The decisions are the
// gate's (program/MouseStepGate.h); the live run consults it before each command.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

#include "program/MouseStepGate.h"

class QAction;
class QMenu;
class QWidget;

namespace varnok {

class MouseOutputWindow;
class MouseSession;
class MouseStepBar;
class TMDIChild;

class MouseStepControls : public QObject {
    Q_OBJECT
public:
    // The actions' keys are the application's while a run goes on; keyOwner holds them.
    MouseStepControls(QWidget& keyOwner, QObject* parent);

    QAction* PauseAction = nullptr;
    QAction* ContinueAction = nullptr;
    QAction* StepCommandAction = nullptr;
    QAction* StepCellAction = nullptr;
    QAction* RunToAction = nullptr;
    QAction* StopAction = nullptr;

    MouseStepGate& Gate() { return gate_; }
    const MouseStepGate& Gate() const { return gate_; }
    // The time of the gate's clock.
    int64_t Now() const { return clock_.elapsed(); }

    // A run of a maze of width x height cells begins, running, on maze with its info window;
    // output gets the step bar's actions.
    void BeginRun(MouseOutputWindow& output, TMDIChild& maze, TMDIChild& info, int width,
                  int height);
    // The run is over: the actions are disabled, right-clicks edit walls again.
    void EndRun();
    // Orders the run to go on until the mouse next enters cell.
    void RunToCell(int32_t cell);
    // Shows where the run stands: the pause button's text and the step bar's line.
    void ShowState(const MouseSession& session);
    // While the gate is shut: where the mouse is and the command it waits to execute. Else empty.
    QString PausedText(const MouseSession& session) const;
    // The right-click menu open now, if any.
    QMenu* CellMenu() const;

signals:
    // The gate opened: the run should execute what waits.
    void Opened();
    void StopRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* MakeAction(const char* name, const QString& text, const QKeySequence& key,
                        const QString& tip);
    void Order(void (MouseStepGate::*order)(int64_t));
    void TogglePause();
    void RunToTypedCell();
    void ForgetCellProblem();
    void OfferCellAt(QWidget& surface, const QPoint& at);
    void Watch(TMDIChild& window);
    void Unwatch();

    QWidget& keyOwner_;
    MouseStepGate gate_;
    QElapsedTimer clock_;
    bool running_ = false;
    int width_ = 0;
    int height_ = 0;
    QPointer<MouseStepBar> bar_;
    QPointer<QWidget> mazeSurface_;
    QPointer<QWidget> infoSurface_;
    QPointer<QMenu> cellMenu_;
    QString cellProblem_;  // why the typed cell was refused, until the box is edited
};

}  // namespace varnok
