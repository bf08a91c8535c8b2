#include "ui/maze/TMDIChild.h"

#include <QCloseEvent>
#include <algorithm>
#include <QMenu>
#include <QUndoStack>

#include "run/CloseMazeDocument.h"
#include "ui/maze/DocumentGuard.h"
#include "ui/maze/MazeDrawing.h"
#include "ui/maze/RuleMarks.h"
#include "ui/maze/WallEditCommand.h"
#include "ui/maze/WallEditing.h"
#include "ui/shell/CaptionFit.h"
#include "ui/shell/TMainForm.h"

namespace varnok {

namespace {
constexpr int kOuterWidth = 491;
constexpr int kOuterHeight = 517;
constexpr int kUndoLimit = 10000;
}  // namespace

TMDIChild::TMDIChild(TMainForm& mainForm) : mainForm_(mainForm) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetCaption("MDI Child");
    setWindowIcon(mainForm.windowIcon());
    Image1 = new MazeSurface(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    setWidget(Image1);
    // 491 x 517 outside; where this style's frame is thicker, grow so that the whole
    // 483 x 483 surface still shows.
    const QSize least = minimumSizeHint();
    resize(std::max(kOuterWidth, least.width()), std::max(kOuterHeight, least.height()));
    Canvas& canvas = Image1->canvas();
    canvas.SetBrushColor(Qt::white);
    canvas.FillRect(0, 0, kSurfaceSize, kSurfaceSize);
    connect(Image1, &MazeSurface::pressed, this, &TMDIChild::Image1MouseDown);
    // The close keys belong to the main window's close command: a second owner here would
    // make each key ambiguous, and neither would close.
    if (QMenu* menu = systemMenu()) {
        const QList<QKeySequence> closeKeys = {QKeySequence(Qt::CTRL | Qt::Key_W),
                                               QKeySequence(Qt::CTRL | Qt::Key_F4)};
        for (QAction* action : menu->actions()) {
            const QList<QKeySequence> keys = action->shortcuts();
            if (std::any_of(keys.begin(), keys.end(),
                            [&](const QKeySequence& key) { return closeKeys.contains(key); })) {
                action->setShortcuts({});
            }
        }
    }

    UndoStack = new QUndoStack(this);
    UndoStack->setUndoLimit(kUndoLimit);
    connect(UndoStack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
}

// Deleting the stack (with the other children, after this part is gone) clears it, which
// signals a change of its clean state.
TMDIChild::~TMDIChild() {
    UndoStack->disconnect(this);
}

std::string TMDIChild::Caption() const {
    return caption_.toStdString();
}

void TMDIChild::SetCaption(const std::string& caption) {
    caption_ = QString::fromStdString(caption);
    ShowCaption();
}

// The title bar would cut a long path at its end, the asterisk of unsaved edits with it: the
// title is the caption shortened to the bar, file name and asterisk kept.
void TMDIChild::ShowCaption() {
    const QString title = SubWindowTitle(*this, caption_);
    if (title != windowTitle()) setWindowTitle(title);
}

void TMDIChild::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    ShowCaption();
}

WindowRect TMDIChild::Geometry() const {
    const QRect frame = geometry();
    return {frame.left(), frame.top(), frame.width(), frame.height()};
}

void TMDIChild::SetPosition(int left, int top) {
    move(left, top);
}

void TMDIChild::DrawMaze() {
    const TAdachForm& state = mainForm_.AdachForm();
    backdrop_.Draw(Image1->canvas(), Maze, Marks,
                   {state.Goal1, state.Goal2, state.Goal3, state.Goal4});
    ShowDrawn();
}

void TMDIChild::DrawStepNumbers() {
    varnok::DrawStepNumbers(Image1->canvas(), StepNumbers);
    ShowDrawn();
}

void TMDIChild::DrawRoute(const RouteCodes& route, int index, int cell, uint8_t heading,
                          bool blue) {
    varnok::DrawRoute(Image1->canvas(), route, index, cell, heading, blue);
    ShowDrawn();
}

void TMDIChild::DrawMouse(int cell, uint8_t heading) {
    varnok::DrawMouse(Image1->canvas(), cell, heading);
    ShowDrawn();
}

void TMDIChild::DrawWith(const std::function<void(Canvas&)>& draw) {
    draw(Image1->canvas());
    ShowDrawn();
}

// Only what was drawn is repainted: a mouse outline costs a few hundred pixels, not the square.
void TMDIChild::ShowDrawn() {
    const QRect drawn = Image1->canvas().TakeDirtyRect();
    if (!drawn.isEmpty()) Image1->update(drawn);
}

void TMDIChild::DrawRuleMarks(const std::vector<int32_t>& cells, bool posts) {
    varnok::DrawRuleMarks(Image1->canvas(), cells, posts);
    ShowDrawn();
}

void TMDIChild::Image1MouseDown(int x, int y) {
    WallMap after = Maze;
    if (!ToggleWallAt(after, x, y)) {
        DrawMaze();  // a press on a post changes nothing but still repaints
        return;
    }
    // The stack makes the toggle (and the repaint) through the command.
    UndoStack->push(new WallEditCommand(Maze, after, [this] { DrawMaze(); }));
}

void TMDIChild::MarkSaved() {
    UndoStack->setClean();
}

void TMDIChild::ContentsReplaced() {
    UndoStack->clear();
}

void TMDIChild::CloseWithoutQuestion() {
    skipQuestion_ = true;
    close();
}

void TMDIChild::FormClose() {
    CloseMazeDocument(*this, mainForm_, mainForm_.Host());
}

void TMDIChild::closeEvent(QCloseEvent* event) {
    // The pump inside FormClose may deliver a second close request for this window; the first
    // one finishes the job.
    if (closing_) {
        event->ignore();
        return;
    }
    // Unsaved edits: the user may keep the window at the save question.
    if (!skipQuestion_ && !mainForm_.Documents->MayClose(*this)) {
        event->ignore();
        return;
    }
    closing_ = true;
    FormClose();
    QMdiSubWindow::closeEvent(event);
    mainForm_.ChildWindowsChanged();
}

}  // namespace varnok
