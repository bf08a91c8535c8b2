#pragma once
// The fast run animated: the mouse drives the route of the last run's fast run over its maze
// window at real time or in slow motion (x1, x0.5, x0.25, x0.1), with a clock on the maze and
// here; beside it the speed of the whole run against time, its marker following the mouse. A
// press or drag on the chart, or the slider, moves the mouse to that moment. Saves the animation
// as a GIF (at real time unless asked for the slow motion shown) and the chart as PNG or SVG.
// Closing the maze window closes it; closing it takes the mouse off the maze (the route stays until
// the next drawing), and so does a new run.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "core/FastRunMotion.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

namespace varnok {

class FastRunMouseOverlay;
class FastRunSpeedChart;
class TMainForm;
class TMDIChild;

class FastRunPlayer : public QWidget {
    Q_OBJECT
public:
    FastRunPlayer(TMainForm& mainForm, TMDIChild& maze, const FastRunPlan& plan,
                  const MouseProfile& profile);
    ~FastRunPlayer() override;

    QToolButton* PlayButton = nullptr;
    QToolButton* RestartButton = nullptr;
    QComboBox* SpeedBox = nullptr;
    QLabel* ClockLabel = nullptr;
    QSlider* Slider = nullptr;
    FastRunSpeedChart* Chart = nullptr;
    QPushButton* GifButton = nullptr;
    QCheckBox* GifSlowBox = nullptr;  // the GIF in the chosen slow motion; else at real time
    QPushButton* PngButton = nullptr;
    QPushButton* SvgButton = nullptr;

    const FastRunMotion& Motion() const { return motion_; }
    TMDIChild* Maze() const { return maze_; }
    double Time() const { return time_; }
    // Run seconds shown per second: 1, 0.5, 0.25 or 0.1 as chosen.
    double SlowMotion() const;

    // Shows the run at time seconds (clamped): the mouse, the clock, the marker, the slider.
    void SeekTo(double seconds);
    bool Playing() const { return timer_.isActive(); }
    // Playing from the end starts again from the start.
    void SetPlaying(bool playing);
    // Moves the run on by realSeconds of the clock at the chosen speed, as each frame does;
    // stops at the end.
    void Advance(double realSeconds);

    // The reason on failure, in the user interface's language.
    std::optional<QString> SaveGif(const QString& path);
    std::optional<QString> SaveChartPng(const QString& path);
    std::optional<QString> SaveChartSvg(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Tick();
    // Asks for a file of the filter and saves to it with save, reporting a failure.
    void AskAndSave(const QString& filter, const QString& suffix,
                    std::optional<QString> (FastRunPlayer::*save)(const QString&));

    TMainForm& mainForm_;
    QPointer<TMDIChild> maze_;
    MouseProfile profile_;
    FastRunMotion motion_;
    QPointer<FastRunMouseOverlay> overlay_;
    QTimer timer_;
    QTimer runWatch_;  // a new run of the built-in mouse closes the player
    QElapsedTimer sinceTick_;
    double time_ = 0;
};

}  // namespace varnok
