#pragma once
// The timeline of a run: a slider over its steps, first / back / play-pause / forward / last,
// a play speed, and the keys ← → Home End Space. Each position redraws the run's info window as
// it was after that step and the mouse on its true maze window; the status bar says where the
// mouse stands. While the run goes on the timeline grows with it. Closing either window of the
// run closes the timeline.

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "run/RunHistory.h"
#include "ui/maze/MazeBackdrop.h"

class QComboBox;
class QLabel;
class QSlider;
class QToolButton;

namespace varnok {

class TMainForm;
class TMDIChild;

class ReplayTimeline : public QWidget {
    Q_OBJECT
public:
    ReplayTimeline(TMainForm& mainForm, std::shared_ptr<const RunHistory> history,
                   TMDIChild& trueMaze, TMDIChild& info);

    QSlider* Slider = nullptr;
    QToolButton* FirstButton = nullptr;
    QToolButton* BackButton = nullptr;
    QToolButton* PlayButton = nullptr;
    QToolButton* ForwardButton = nullptr;
    QToolButton* LastButton = nullptr;
    QComboBox* SpeedBox = nullptr;
    QLabel* StepLabel = nullptr;

    const RunHistory& History() const { return *history_; }
    int Step() const;
    // Shows step (clamped to the steps recorded so far).
    void ShowStep(int step);
    bool Playing() const { return playTimer_.isActive(); }
    void SetPlaying(bool playing);
    // Steps per second of the chosen speed.
    int StepsPerSecond() const;
    // The status bar text of step: "手 n / N  (x, y) 方位 北".
    QString StatusText(int step) const;
    // Takes in the steps the run has driven since; at the newest step the timeline stays there.
    // A timer calls it while the run goes on.
    void FollowRun();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Redraw(int step);
    void PlayTick();

    TMainForm& mainForm_;
    std::shared_ptr<const RunHistory> history_;
    QPointer<TMDIChild> trueMaze_;
    QPointer<TMDIChild> info_;
    // The maze drawings beneath each window's picture, kept from one shown step to the next.
    MazeBackdrop trueBackdrop_;
    MazeBackdrop infoBackdrop_;
    QTimer playTimer_;
    QTimer growTimer_;  // while the run goes on
};

}  // namespace varnok
