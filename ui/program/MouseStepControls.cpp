/*
 * Passes the user's stepping orders to a MouseStepGate and, through the Opened signal, tells the
 * live run when the gate opens. The constructor makes six actions and leaves them disabled through
 * EndRun. BeginRun enables them, binds them to the output window's step bar and filters
 * right-clicks on the maze and info surfaces; EndRun undoes all of this. Each order is stamped
 * with Now(), the elapsed milliseconds of clock_, and is ignored outside a run. ShowState rewrites
 * the pause text and the bar's line, but a refused typed cell stays shown until the box is edited.
 */
#include "ui/program/MouseStepControls.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QtMath>
#include <array>

#include "program/MouseSession.h"
#include "ui/maze/TMDIChild.h"
#include "ui/maze/WallEditing.h"
#include "ui/program/MouseOutputWindow.h"
#include "ui/program/MouseStepBar.h"

namespace varnok {

namespace {

// Indexed by the heading's numeric value like the replay's names, but under its own translation
// context.
QString HeadingWord(MouseHeading heading) {
    static constexpr std::array<const char*, 8> kWords{
        QT_TRANSLATE_NOOP("varnok::MouseStepControls", "北"),
        QT_TRANSLATE_NOOP("varnok::MouseStepControls", "北東"),
        QT_TRANSLATE_NOOP("varnok::MouseStepControls", "東"),
        QT_TRANSLATE_NOOP("varnok::MouseStepControls", "南東"),
        QT_TRANSLATE_NOOP("varnok::MouseStepControls", "南"),
        QT_TRANSLATE_NOOP("varnok::MouseStepControls", "南西"),
        QT_TRANSLATE_NOOP("varnok::MouseStepControls", "西"),
        QT_TRANSLATE_NOOP("varnok::MouseStepControls", "北西")};
    return QCoreApplication::translate("varnok::MouseStepControls",
                                       kWords[static_cast<size_t>(heading)]);
}

// A cell at x 3, y 5 reads "(3, 5)".
QString CellText(int32_t cell) {
    return QStringLiteral("(%1, %2)").arg(CellX(cell)).arg(CellY(cell));
}

}  // namespace

// The clock starts before any action exists, so all gate times are measured from this object's
// creation. The EndRun at the end leaves every action disabled until BeginRun.
MouseStepControls::MouseStepControls(QWidget& keyOwner, QObject* parent)
    : QObject(parent), keyOwner_(keyOwner) {
    setObjectName(QStringLiteral("MouseStepControls"));
    clock_.start();
    // One key pauses and continues, as in a debugger.
    PauseAction = MakeAction("PauseAction", tr("一時停止"), QKeySequence(Qt::Key_F5),
                             tr("プログラムの次の命令を実行せずに待たせる / 再開する"));
    ContinueAction = MakeAction("ContinueAction", tr("続行"), {}, tr("一時停止した走行を続ける"));
    StepCellAction = MakeAction("StepCellAction", tr("1マス"), QKeySequence(Qt::Key_F10),
                                tr("マウスが次のマスに入るまで実行して止まる"));
    StepCommandAction = MakeAction("StepCommandAction", tr("1コマンド"), QKeySequence(Qt::Key_F11),
                                   tr("プログラムの命令をちょうど 1 つ実行して止まる"));
    RunToAction = MakeAction("RunToAction", tr("ここまで実行"), {},
                             tr("マウスが指定したマスに入るまで実行して止まる"));
    StopAction = MakeAction("StepStopAction", tr("停止"), QKeySequence(Qt::SHIFT | Qt::Key_F5),
                            tr("プログラムとそれが起動したものをすべて終了する"));
    connect(PauseAction, &QAction::triggered, this, &MouseStepControls::TogglePause);
    // Continue, StepCell and StepCommand all go through Order, which gives the gate the current
    // time and then emits Opened.
    connect(ContinueAction, &QAction::triggered, this, [this] { Order(&MouseStepGate::Continue); });
    connect(StepCellAction, &QAction::triggered, this, [this] { Order(&MouseStepGate::StepCell); });
    connect(StepCommandAction, &QAction::triggered, this,
            [this] { Order(&MouseStepGate::StepCommand); });
    connect(RunToAction, &QAction::triggered, this, &MouseStepControls::RunToTypedCell);
    connect(StopAction, &QAction::triggered, this, &MouseStepControls::StopRequested);
    EndRun();
}

// The action is added to keyOwner_ so its shortcut is registered; the application-wide context
// makes the key work in whichever window has focus. A non-empty key is appended to the tip in
// native text, as in "tip (F10)".
QAction* MouseStepControls::MakeAction(const char* name, const QString& text,
                                       const QKeySequence& key, const QString& tip) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    // Every window of the run stays usable while it is paused, so the keys work from each.
    action->setShortcutContext(Qt::ApplicationShortcut);
    action->setToolTip(
        key.isEmpty() ? tip
                      : QStringLiteral("%1 (%2)").arg(tip, key.toString(QKeySequence::NativeText)));
    keyOwner_.addAction(action);
    return action;
}

// The gate is reset for the new run. bar_ may be null when the output window has no step bar; the
// actions and surfaces are still set up. UniqueConnection keeps a second run on the same bar from
// connecting ForgetCellProblem twice.
void MouseStepControls::BeginRun(MouseOutputWindow& output, TMDIChild& maze, TMDIChild& info,
                                 int width, int height) {
    gate_.Reset();
    running_ = true;
    width_ = width;
    height_ = height;
    bar_ = output.StepBar;
    if (bar_ != nullptr) {
        bar_->PauseButton->setDefaultAction(PauseAction);
        bar_->StepCommandButton->setDefaultAction(StepCommandAction);
        bar_->StepCellButton->setDefaultAction(StepCellAction);
        bar_->RunToButton->setDefaultAction(RunToAction);
        bar_->State->clear();
        connect(bar_->CellEdit, &QLineEdit::textEdited, this,
                &MouseStepControls::ForgetCellProblem, Qt::UniqueConnection);
    }
    cellProblem_.clear();
    for (QAction* action : {PauseAction, ContinueAction, StepCellAction, StepCommandAction,
                            RunToAction, StopAction}) {
        action->setEnabled(true);
    }
    PauseAction->setText(tr("一時停止"));
    // Unwatch must come first: Watch fills mazeSurface_ when it is empty and infoSurface_
    // otherwise, so the maze window has to be watched before the info window.
    Unwatch();
    Watch(maze);
    Watch(info);
}

void MouseStepControls::EndRun() {
    running_ = false;
    for (QAction* action : {PauseAction, ContinueAction, StepCellAction, StepCommandAction,
                            RunToAction, StopAction}) {
        action->setEnabled(false);
    }
    PauseAction->setText(tr("一時停止"));
    // An open right-click menu is closed, since RunToCell would ignore its order once running_ is
    // false.
    if (cellMenu_ != nullptr) cellMenu_->close();
    Unwatch();
    // What the bar said of the run no longer holds.
    if (bar_ != nullptr) bar_->State->setText(tr("走行は終わりました"));
}

// The slot is chosen by emptiness: the first call after Unwatch takes mazeSurface_, the second
// takes infoSurface_. The filter on Image1 lets eventFilter see right-clicks before the window
// does.
void MouseStepControls::Watch(TMDIChild& window) {
    QPointer<QWidget>& surface = mazeSurface_ == nullptr ? mazeSurface_ : infoSurface_;
    surface = window.Image1;
    surface->installEventFilter(this);
}

// QPointer becomes null if a surface was destroyed, so the filter is removed only from live
// surfaces, and both pointers end null.
void MouseStepControls::Unwatch() {
    for (QPointer<QWidget>* surface : {&mazeSurface_, &infoSurface_}) {
        if (*surface != nullptr) (*surface)->removeEventFilter(this);
        *surface = nullptr;
    }
}

void MouseStepControls::Order(void (MouseStepGate::*order)(int64_t)) {
    if (!running_) return;
    (gate_.*order)(Now());
    emit Opened();
}

void MouseStepControls::TogglePause() {
    if (!running_) return;
    // MayExecute being true means the gate is open, so the key pauses and the button reads 再開.
    // Otherwise the same key continues through Order, and ShowState later restores the text.
    if (gate_.MayExecute()) {
        gate_.Pause(Now());
        PauseAction->setText(tr("再開"));
    } else {
        Order(&MouseStepGate::Continue);
    }
}

void MouseStepControls::ForgetCellProblem() {
    cellProblem_.clear();
}

// Clearing cellProblem_ lets the bar's line go back to showing the run's state.
void MouseStepControls::RunToCell(int32_t cell) {
    if (!running_) return;
    cellProblem_.clear();
    gate_.RunToCell(cell, Now());
    emit Opened();
}

void MouseStepControls::RunToTypedCell() {
    if (!running_ || bar_ == nullptr) return;
    // Parsing is bounded by the run's width and height, so a cell outside the maze is refused here
    // instead of reaching the gate.
    const std::string typed = bar_->CellEdit->text().trimmed().toStdString();
    const auto cell = ParseCellText(typed, width_, height_);
    if (!cell) {
        // Said until the box is edited: the run's own state line does not wipe it.
        const QString range = tr("x は 0〜%1、y は 0〜%2").arg(width_ - 1).arg(height_ - 1);
        const QString text = QString::fromStdString(typed);
        // An empty box, an outside cell and text that is no coordinate each get their own message,
        // all with the valid range; a 16 x 16 maze gives "x は 0〜15、y は 0〜15".
        cellProblem_ = typed.empty() ? tr("止めるマスを x,y で入力してください (%1)").arg(range)
                       : CellTextFaultOf(typed) == CellTextFault::Outside
                           ? tr("「%1」は迷路の外です (%2)").arg(text, range)
                           : tr("「%1」はマスの座標ではありません: x,y の形で入力してください (%2)")
                                 .arg(text, range);
        bar_->State->setText(cellProblem_);
        return;
    }
    RunToCell(*cell);
}

// This filter acts only while running. A right press offers the cell menu and is consumed, and the
// matching right release and the context-menu event are consumed too, so none of them reaches the
// window. Other buttons and events pass through.
bool MouseStepControls::eventFilter(QObject* watched, QEvent* event) {
    auto* surface = qobject_cast<QWidget*>(watched);
    if (!running_ || surface == nullptr) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::RightButton) return false;
        // The right button names a cell while a program runs; it toggles no wall then.
        OfferCellAt(*surface, press->position().toPoint());
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::ContextMenu) {
        return event->type() == QEvent::ContextMenu ||
               static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    }
    return false;
}

void MouseStepControls::OfferCellAt(QWidget& surface, const QPoint& at) {
    // HalfCellAt gives half-cell coordinates, so halving gives the cell; half (7, 4) is cell (3,
    // 2).
    const auto [hx, hy] = HalfCellAt(at.x(), at.y());
    const int x = hx / 2;
    const int y = hy / 2;
    // hx and hy are tested before halving because -1 / 2 is 0 in C++ and would otherwise pass as
    // row or column 0.
    if (hx < 0 || hy < 0 || x >= width_ || y >= height_) return;
    const int32_t cell = CellIndex(x, y);
    // Only one menu exists at a time: the old one is closed, WA_DeleteOnClose deletes it, and
    // QPointer then leaves cellMenu_ null.
    if (cellMenu_ != nullptr) cellMenu_->close();
    cellMenu_ = new QMenu(&surface);
    cellMenu_->setObjectName(QStringLiteral("RunToCellMenu"));
    cellMenu_->setAttribute(Qt::WA_DeleteOnClose);
    QAction* runTo = cellMenu_->addAction(tr("ここまで実行 %1").arg(CellText(cell)));
    runTo->setObjectName(QStringLiteral("RunToCellAction"));
    // The cell is captured by value, so the menu always orders the cell that was clicked.
    connect(runTo, &QAction::triggered, this, [this, cell] { RunToCell(cell); });
    cellMenu_->popup(surface.mapToGlobal(at));
}

QMenu* MouseStepControls::CellMenu() const {
    return cellMenu_;
}

void MouseStepControls::ShowState(const MouseSession& session) {
    if (!running_) return;
    // The pause text follows the gate even when there is no bar to write to.
    PauseAction->setText(gate_.MayExecute() ? tr("一時停止") : tr("再開"));
    if (bar_ == nullptr) return;
    // A refused typed cell takes priority over the state line until the box is edited or a cell is
    // ordered.
    if (!cellProblem_.isEmpty()) {
        bar_->State->setText(cellProblem_);
        return;
    }
    QString state;
    // Each gate mode has its own line; only Paused adds the mouse's place and its pending command,
    // through PausedText.
    switch (gate_.CurrentMode()) {
        case MouseStepGate::Mode::Run:
            state = tr("実行中 (F5 で一時停止)");
            break;
        case MouseStepGate::Mode::Paused:
            state = PausedText(session) + QStringLiteral("  ") + tr("(F5 で再開)");
            break;
        case MouseStepGate::Mode::OneCommand:
            state = tr("1コマンド実行中");
            break;
        case MouseStepGate::Mode::NextCell:
            state = tr("次のマスまで実行中");
            break;
        case MouseStepGate::Mode::ToCell:
            state = tr("%1 まで実行中").arg(CellText(gate_.Target()));
            break;
    }
    bar_->State->setText(state);
}

QString MouseStepControls::PausedText(const MouseSession& session) const {
    if (!running_ || gate_.MayExecute()) return {};
    const MouseProtocol& mouse = session.Protocol();
    const QString where =
        tr("マウスは %1 %2向き").arg(CellText(mouse.Cell()), HeadingWord(mouse.Heading()));
    // Without a pending command, the line says that the program's next command is awaited.
    const std::optional<std::string> pending = session.PendingCommand();
    const QString next = pending ? tr("次の命令「%1」").arg(QString::fromStdString(*pending))
                                 : tr("プログラムの次の命令を待っています");
    return tr("一時停止中: %1  %2").arg(next, where);
}

}  // namespace varnok
