#pragma once
// What the empty frame shows while no maze window is open: the first steps (a new maze, opening
// one, the maze library), the recent files, and a run on a maze Varnok ships, by the built-in
// mouse or by an example mouse program. It goes when a maze window opens and comes back when the
// last one closes.

#include <QString>
#include <QWidget>
#include <vector>

#include "program/MouseProgram.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace varnok {

class TMainForm;

class StartPage : public QWidget {
    Q_OBJECT

public:
    // Lies on the frame's MDI area, below any window in it.
    explicit StartPage(TMainForm& main);

    QPushButton* NewButton = nullptr;
    QPushButton* OpenButton = nullptr;
    QPushButton* LibraryButton = nullptr;
    QPushButton* BuiltInRunButton = nullptr;
    QPushButton* ExampleRunButton = nullptr;
    QLabel* NoRecentLabel = nullptr;
    // One button a recent file, newest first.
    QList<QPushButton*> RecentButtons;

    // Shown while no maze window is open; the recent files brought up to date when it shows.
    void Update();

    // The shipped maze the runs use: the first 16 x 16 one; empty when Varnok ships none here.
    static QString ShippedMazePath();
    // Opens maze and runs the built-in mouse on it with the run settings of the moment. A
    // missing maze is reported.
    void RunBuiltInMouse(const QString& maze);
    // Opens maze and runs the first of examples on it live. Missing mice or maze are reported.
    void RunExampleMouse(const QString& maze, const std::vector<MouseProgram>& examples);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* AddButton(QVBoxLayout& column, const QString& text, const QString& hint);
    void FillRecent();
    // The maze opened (its size and goals offered for the maze settings); null after a message.
    class TMDIChild* OpenShipped(const QString& maze);

    TMainForm& main_;
    QVBoxLayout* recentColumn_ = nullptr;
};

}  // namespace varnok
