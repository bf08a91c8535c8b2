#include "ui/run/QtRunHost.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "ui/maze/TMDIChild.h"
#include "ui/run/TFRun.h"
#include "ui/shell/ApplicationForms.h"
#include "ui/shell/StatusTextPacer.h"
#include "ui/shell/TMainForm.h"
#include "ui/shell/WindowPlacement.h"

namespace varnok {

TMDIChild& QtRunHost::Child(MazeDocument& window) {
    return dynamic_cast<TMDIChild&>(window);
}

bool QtRunHost::ShowRunSettings() {
    if (skipRunSettings_) {
        skipRunSettings_ = false;
        return true;
    }
    return mainForm_.Forms().FRun->exec() == QDialog::Accepted;
}

MazeDocument* QtRunHost::ActiveMazeWindow() {
    return mainForm_.ActiveMazeWindow();
}

MazeDocument* QtRunHost::CreateMazeWindow() {
    return mainForm_.CreateMazeWindow();
}

void QtRunHost::PlaceInfoWindow(MazeDocument& maze, MazeDocument& info) {
    PlaceInfoBesideMaze(Child(maze), Child(info));
}

// The program's own close: it never asks to save.
void QtRunHost::CloseMazeWindow(MazeDocument& window) {
    Child(window).CloseWithoutQuestion();
}

void QtRunHost::PumpMessages() {
    QCoreApplication::processEvents();
}

// Blocks until something arrives; the free-running 50 ms timer guarantees a tick, so a slow
// run sleeps between cells instead of spinning.
void QtRunHost::WaitForMessages() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtRunHost::DrawMaze(MazeDocument& window) {
    Child(window).DrawMaze();
}

void QtRunHost::DrawRoute(MazeDocument& window, const RouteCodes& route, int index, int cell,
                          uint8_t heading, bool blue) {
    Child(window).DrawRoute(route, index, cell, heading, blue);
}

void QtRunHost::DrawMouse(MazeDocument& window, int cell, uint8_t heading) {
    Child(window).DrawMouse(cell, heading);
}

void QtRunHost::DrawStepNumbers(MazeDocument& window) {
    Child(window).DrawStepNumbers();
}

void QtRunHost::SetStatusText(const std::string& text) {
    mainForm_.SetRunStatusText(QString::fromStdString(text));
}

// Not modal: the main window and the maze windows stay usable while it is up. A transient
// child of the main window, so a click on the main window cannot bury it behind.
QMessageBox* QtRunHost::ShowResultBox(const QString& text, const QString& caption) {
    mainForm_.StatusTextPace().ShowWaiting();  // the run's last count beside its report
    auto* box = new QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, &mainForm_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->button(QMessageBox::Ok)->setIcon(QIcon());  // no picture, on the button either
    box->show();
    return box;
}

// The caller waits in a local loop, which also ends when the application quits.
void QtRunHost::ShowMessageBox(const std::string& text, const std::string& caption) {
    QPointer<QMessageBox> box =
        ShowResultBox(QString::fromStdString(text), QString::fromStdString(caption));
    QEventLoop loop;
    QObject::connect(box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    boxes_.append(box);
    loop.exec();
    boxes_.removeAll(box);
    delete box.data();
}

// The driver asks once both windows of the run are in the run state.
std::shared_ptr<RunHistory> QtRunHost::StartHistory() {
    history_ = std::make_shared<RunHistory>();
    historyMaze_ = mainForm_.ActiveMaze;
    historyInfo_ = mainForm_.InfoWindow;
    return history_;
}

void QtRunHost::CloseMessageBoxes() {
    for (const QPointer<QMessageBox>& box : QList(boxes_)) {
        if (box) box->done(QMessageBox::Ok);
    }
}

}  // namespace varnok
