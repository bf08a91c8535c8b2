#pragma once
// The timeline of a run: a slider over its steps, first / back / play-pause / forward / last,
// a play speed, and the keys ← → Home End Space. Each position redraws the run's info window as
// it was after that step and the mouse on its true maze window; the status bar says where the
// mouse stands. A run whose steps are not cells (a mouse program's commands) can also be stepped
// by cell: the slider then runs over the steps at which the mouse entered another cell. While
// the run goes on the timeline grows with it. Closing either window of the run closes the
// timeline.

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "ui/replay/ReplaySource.h"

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
    ReplayTimeline(TMainForm& mainForm, std::shared_ptr<const ReplaySource> source,
                   TMDIChild& trueMaze, TMDIChild& info);

    QSlider* Slider = nullptr;
    QToolButton* FirstButton = nullptr;
    QToolButton* BackButton = nullptr;
    QToolButton* PlayButton = nullptr;
    QToolButton* ForwardButton = nullptr;
    QToolButton* LastButton = nullptr;
    QComboBox* SpeedBox = nullptr;
    QComboBox* UnitBox = nullptr;  // 0: by step, 1: by cell; shown for sources with CellSteps
    QLabel* StepLabel = nullptr;

    const ReplaySource& Source() const { return *source_; }
    // The step shown.
    int Step() const { return step_; }
    // Shows step (clamped to the steps recorded so far); by cell, the slider stands at the last
    // cell step at or before it.
    void ShowStep(int step);
    bool ByCell() const;
    void SetByCell(bool byCell);
    // The step after or before the shown one: the next command, or by cell the next cell step.
    int NextStep() const;
    int PreviousStep() const;
    bool Playing() const { return playTimer_.isActive(); }
    void SetPlaying(bool playing);
    // Steps per second of the chosen speed.
    int StepsPerSecond() const;
    // The status bar text of step: "手 n / N  (x, y) 方位 北".
    QString StatusText(int step) const;
    // Takes in the steps the run has driven since; at the newest step the timeline stays there.
    // A timer calls it while the run goes on.
    void FollowRun();

signals:
    // The windows now show step.
    void StepShown(int step);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Redraw(int step);
    void PlayTick();
    void OnSliderMoved(int value);
    // The slider's range and place for the unit chosen, without redrawing.
    void FitSlider();
    int LastStep() const { return source_->StepCount(); }

    TMainForm& mainForm_;
    std::shared_ptr<const ReplaySource> source_;
    int step_ = 0;
    std::vector<int> cellSteps_;  // by cell: the slider's positions
    QImage infoShown_;            // the pictures last drawn (shared, not copied)
    QImage trueShown_;
    QPointer<TMDIChild> trueMaze_;
    QPointer<TMDIChild> info_;
    // The maze drawings beneath each window's picture, kept from one shown step to the next.
    QTimer playTimer_;
    QTimer growTimer_;  // while the run goes on
};

}  // namespace varnok
