/*
 * Plays a planned fast run as a tool window over its maze window, with controls and a speed chart.
 * The constructor builds the widgets, draws the route once into the maze and puts a mouse overlay
 * on the maze picture. SeekTo is the single place that moves the mouse, the clock, the chart
 * marker and the slider together. The frame timer calls Tick, which measures real elapsed time and
 * hands it to Advance, which scales it by the slow-motion factor. The saves go through AskAndSave,
 * which pauses playback, asks for a file, calls the chosen save method and then resumes playback
 * if it was running. The window closes itself when the maze window is destroyed or when the main
 * form reports a run in progress.
 */
#include "ui/fastrun/FastRunPlayer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/fastrun/FastRunGifExport.h"
#include "ui/fastrun/FastRunMouseOverlay.h"
#include "ui/fastrun/FastRunSpeedChart.h"
#include "ui/maze/Canvas.h"
#include "ui/maze/MazeDrawing.h"
#include "ui/maze/MazePicture.h"
#include "ui/maze/TMDIChild.h"
#include "ui/run/FastRouteDrawing.h"
#include "ui/shell/TMainForm.h"

namespace varnok {

namespace {

// Run seconds per real second, indexed by SpeedBox's row, so the combo items added in the
// constructor must stay in this order.
constexpr std::array<double, 4> kSlowMotion{1.0, 0.5, 0.25, 0.1};
// 60 frames a second.
constexpr int kFrameMilliseconds = 16;
// How often the player looks whether a new run began.
constexpr int kRunWatchMilliseconds = 250;
// The slider moves in milliseconds of the run.
constexpr double kSliderUnit = 0.001;

}  // namespace

// The slider range below needs motion_ to be built first, and the header declares it before the
// widgets are made.
FastRunPlayer::FastRunPlayer(TMainForm& mainForm, TMDIChild& maze, const FastRunPlan& plan,
                             const MouseProfile& profile)
    : QWidget(&mainForm, Qt::Tool),
      mainForm_(mainForm),
      maze_(&maze),
      profile_(profile),
      motion_(plan, profile) {
    setObjectName(QStringLiteral("FastRunPlayer"));
    // Closing deletes the player, so closeEvent always runs before the destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("最短走行を再生"));

    PlayButton = new QToolButton(this);
    PlayButton->setObjectName(QStringLiteral("PlayButton"));
    PlayButton->setText(QStringLiteral("▶"));
    PlayButton->setToolTip(tr("再生/一時停止"));
    RestartButton = new QToolButton(this);
    RestartButton->setObjectName(QStringLiteral("RestartButton"));
    RestartButton->setText(QStringLiteral("|◀"));
    RestartButton->setToolTip(tr("最初から"));
    SpeedBox = new QComboBox(this);
    SpeedBox->setObjectName(QStringLiteral("SpeedBox"));
    SpeedBox->addItems({tr("x1 (実時間)"), tr("x0.5"), tr("x0.25"), tr("x0.1")});
    SpeedBox->setToolTip(tr("再生の速さ: 実時間、またはスローモーション"));
    ClockLabel = new QLabel(this);
    ClockLabel->setObjectName(QStringLiteral("ClockLabel"));
    ClockLabel->setMinimumWidth(140);
    Slider = new QSlider(Qt::Horizontal, this);
    Slider->setObjectName(QStringLiteral("Slider"));
    // The range counts milliseconds of the run: a 3.2 s run gives 0..3200.
    Slider->setRange(0, int(std::lround(motion_.Duration() / kSliderUnit)));
    Chart = new FastRunSpeedChart(this);
    Chart->SetMotion(motion_);
    GifButton = new QPushButton(tr("GIFで保存..."), this);
    GifButton->setObjectName(QStringLiteral("GifButton"));
    GifButton->setToolTip(
        tr("走行をアニメーションGIFに保存する (実時間、または選んだスローモーション)"));
    GifSlowBox = new QCheckBox(tr("GIFもスローモーションで"), this);
    GifSlowBox->setObjectName(QStringLiteral("GifSlowBox"));
    GifSlowBox->setToolTip(
        tr("入れると GIF は再生の速さ (x0.5 など) で、外すと実時間で保存します"));
    PngButton = new QPushButton(tr("グラフをPNGで保存..."), this);
    PngButton->setObjectName(QStringLiteral("PngButton"));
    SvgButton = new QPushButton(tr("グラフをSVGで保存..."), this);
    SvgButton->setObjectName(QStringLiteral("SvgButton"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(RestartButton);
    controls->addWidget(PlayButton);
    controls->addWidget(SpeedBox);
    controls->addWidget(ClockLabel);
    controls->addWidget(Slider, 1);
    auto* saves = new QHBoxLayout;
    saves->addStretch(1);
    saves->addWidget(GifSlowBox);
    saves->addWidget(GifButton);
    saves->addWidget(PngButton);
    saves->addWidget(SvgButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(Chart, 1);
    layout->addLayout(saves);

    timer_.setInterval(kFrameMilliseconds);
    timer_.setTimerType(Qt::PreciseTimer);
    // Each timeout moves the run on by the real time measured since the last tick, not by a fixed
    // step.
    connect(&timer_, &QTimer::timeout, this, &FastRunPlayer::Tick);
    connect(PlayButton, &QToolButton::clicked, this, [this] { SetPlaying(!Playing()); });
    connect(RestartButton, &QToolButton::clicked, this, [this] { SeekTo(0); });
    connect(Slider, &QSlider::valueChanged, this,
            [this](int value) { SeekTo(value * kSliderUnit); });
    // Scrubbing pauses first, so the timer cannot move the mouse away from the chosen moment.
    connect(Chart, &FastRunSpeedChart::Scrubbed, this, [this](double seconds) {
        SetPlaying(false);
        SeekTo(seconds);
    });
    connect(GifButton, &QPushButton::clicked, this, [this] {
        AskAndSave(tr("アニメーションGIF (*.gif)"), QStringLiteral("gif"), &FastRunPlayer::SaveGif);
    });
    connect(PngButton, &QPushButton::clicked, this, [this] {
        AskAndSave(tr("PNG画像 (*.png)"), QStringLiteral("png"), &FastRunPlayer::SaveChartPng);
    });
    connect(SvgButton, &QPushButton::clicked, this, [this] {
        AskAndSave(tr("SVG画像 (*.svg)"), QStringLiteral("svg"), &FastRunPlayer::SaveChartSvg);
    });
    // The run belongs to its maze window and to what the last run verified.
    connect(&maze, &QObject::destroyed, this, &QWidget::close);
    runWatch_.setInterval(kRunWatchMilliseconds);
    connect(&runWatch_, &QTimer::timeout, this, [this] {
        // A nonzero Running on the main form means a new run has begun, and the player closes.
        if (mainForm_.Running != 0) close();
    });
    runWatch_.start();

    // The route is drawn into the maze once here; the overlay created next carries only the moving
    // mouse.
    maze.DrawWith([&](Canvas& canvas) { DrawFastRoute(canvas, motion_.Path(), profile_.pitch); });
    overlay_ = new FastRunMouseOverlay(*maze.Image1, profile_.pitch);
    // Runs only after the overlay exists, so the mouse appears at the start straight away.
    SeekTo(0);
}

FastRunPlayer::~FastRunPlayer() {
    // If closeEvent already deleted the overlay, the QPointer is null and this delete does
    // nothing.
    delete overlay_.data();
}

void FastRunPlayer::closeEvent(QCloseEvent* event) {
    // The mouse leaves the maze at once, not when the window is deleted later.
    SetPlaying(false);
    // The QPointer becomes null, so a later SeekTo skips the overlay and the destructor does not
    // delete it again.
    delete overlay_.data();
    QWidget::closeEvent(event);
}

double FastRunPlayer::SlowMotion() const {
    // currentIndex is -1 for an empty combo; the clamp turns that into x1 rather than an
    // out-of-range read.
    return kSlowMotion[size_t(
        std::clamp(SpeedBox->currentIndex(), 0, int(kSlowMotion.size()) - 1))];
}

void FastRunPlayer::SeekTo(double seconds) {
    // A seek past either end stops there: -1 gives 0, and Duration()+5 gives Duration().
    time_ = std::clamp(seconds, 0.0, motion_.Duration());
    const MotionState state = motion_.At(time_);
    const QString clock = FastRunMouseOverlay::ClockText(time_, motion_.Duration());
    if (overlay_ != nullptr) overlay_->Show(state.pose, clock);
    ClockLabel->setText(clock + QStringLiteral("  ") + tr("%1 m/s").arg(state.speed, 0, 'f', 2));
    Chart->SetMarker(time_, state.speed);
    // Without the blocker, setValue would emit valueChanged, re-enter SeekTo with the time rounded
    // to whole milliseconds, and overwrite time_.
    const QSignalBlocker quiet(Slider);
    Slider->setValue(int(std::lround(time_ / kSliderUnit)));
}

void FastRunPlayer::SetPlaying(bool playing) {
    // Keeps repeated calls from restarting sinceTick_ and the timer.
    if (playing == Playing()) return;
    if (playing) {
        // Playing from the end rewinds first, so play does not stop again on the first tick.
        if (time_ >= motion_.Duration()) SeekTo(0);
        // Restarted so that the first tick measures from now, not from when the last playback
        // stopped.
        sinceTick_.start();
        timer_.start();
    } else {
        timer_.stop();
    }
    PlayButton->setText(playing ? QStringLiteral("❚❚") : QStringLiteral("▶"));
}

void FastRunPlayer::Advance(double realSeconds) {
    // At x0.25, a 16 ms tick moves the run on by 4 ms.
    SeekTo(time_ + realSeconds * SlowMotion());
    // SeekTo clamps time_ to Duration(), so reaching the end compares equal here and stops
    // playback.
    if (time_ >= motion_.Duration()) SetPlaying(false);
}

void FastRunPlayer::Tick() {
    // By the clock, not by ticks: a late tick moves the mouse further, never slower.
    const double elapsed = double(sinceTick_.nsecsElapsed()) * 1e-9;
    sinceTick_.start();
    Advance(elapsed);
}

std::optional<QString> FastRunPlayer::SaveGif(const QString& path) {
    // maze_ is a QPointer, so it is null once the maze window has been destroyed.
    if (maze_ == nullptr) return tr("迷路ウインドが閉じられています");
    FastRunGifOptions options;
    // With the box unchecked, the GIF runs at real time whatever speed is chosen for playback.
    options.slowMotion = GifSlowBox->isChecked() ? SlowMotion() : 1.0;
    // The maze and the route drawn afresh: the window's picture may hold the mouse of a run or
    // of its replay, which would stand still beside the one the frames draw.
    const QImage& shown = maze_->Image1->image();
    // The frames are the same size as the window's picture, so the pitch-based drawing lines up.
    Canvas surface(shown.width(), shown.height());
    const TAdachForm& search = mainForm_.AdachForm();
    DrawMaze(surface, maze_->Maze, maze_->Marks,
             {search.Goal1, search.Goal2, search.Goal3, search.Goal4});
    DrawFastRoute(surface, motion_.Path(), profile_.pitch);
    // Gives WriteFastRunGif's failure reason, or nullopt on success.
    return WriteFastRunGif(surface.Image(), motion_, profile_.pitch, path, options);
}

std::optional<QString> FastRunPlayer::SaveChartPng(const QString& path) {
    return Chart->SavePng(path);
}

std::optional<QString> FastRunPlayer::SaveChartSvg(const QString& path) {
    return Chart->SaveSvg(path);
}

void FastRunPlayer::AskAndSave(const QString& filter, const QString& suffix,
                               std::optional<QString> (FastRunPlayer::*save)(const QString&)) {
    // Playback stops while the modal dialog is open and is restored at the end whatever the
    // outcome.
    const bool wasPlaying = Playing();
    SetPlaying(false);
    QFileDialog dialog(this, QString(), QStringLiteral("."));
    dialog.setObjectName(QStringLiteral("FastRunSaveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    // A default file name from the maze caption is offered only while the maze window still
    // exists.
    if (maze_ != nullptr) {
        dialog.selectFile(PictureFileName(QString::fromStdString(maze_->Caption()),
                                          QStringLiteral(".") + suffix));
    }
    // No choice means nothing is saved and no message is shown.
    const std::optional<FileChoice> choice = mainForm_.RunFileDialog(dialog);
    if (choice) {
        // Calls the chosen member save; any reason it returns is shown together with the path.
        if (const std::optional<QString> reason = (this->*save)(choice->path)) {
            mainForm_.ShowFileError(
                tr("画像ファイル「%1」を保存できません: %2。").arg(choice->path, *reason));
        }
    }
    SetPlaying(wasPlaying);
}

}  // namespace varnok
