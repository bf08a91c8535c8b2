/*
 * Runs a tool window that replays a recorded run. The slider's value is the shown step, and every
 * change to it redraws both run windows through their backdrops and updates the label and the
 * status bar. Buttons and keys all go through ShowStep, which clamps the step and then either
 * moves the slider or redraws in place. A play timer advances one step per tick and stops at the
 * end. A grow timer runs only while the run has not ended; it widens the slider to the new step
 * count and keeps the slider at the newest step if it stood there.
 */
#include "ui/replay/ReplayTimeline.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "ui/maze/TMDIChild.h"
#include "ui/replay/ReplayDrawing.h"
#include "ui/shell/TMainForm.h"

namespace varnok {

namespace {

// Index 3 picks 10. The play interval is 1000 / speed ms, so 50 steps per second ticks every 20
// ms.
constexpr std::array<int, 6> kSpeeds{1, 2, 5, 10, 20, 50};  // steps per second
constexpr int kDefaultSpeed = 3;                            // 10 steps per second
constexpr int kGrowMilliseconds = 200;

// Any value other than the four headings shows as a question mark.
QString HeadingName(uint8_t heading) {
    switch (heading) {
        case North:
            return QCoreApplication::translate("varnok::ReplayTimeline", "北");
        case East:
            return QCoreApplication::translate("varnok::ReplayTimeline", "東");
        case South:
            return QCoreApplication::translate("varnok::ReplayTimeline", "南");
        case West:
            return QCoreApplication::translate("varnok::ReplayTimeline", "西");
        default:
            return QStringLiteral("?");
    }
}

QToolButton* Button(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setText(text);
    button->setToolTip(tip);
    // The keys belong to the slider and the window, never to a button.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

ReplayTimeline::ReplayTimeline(TMainForm& mainForm, std::shared_ptr<const RunHistory> history,
                               TMDIChild& trueMaze, TMDIChild& info)
    : QWidget(&mainForm, Qt::Tool),
      mainForm_(mainForm),
      history_(std::move(history)),
      trueMaze_(&trueMaze),
      info_(&info) {
    setObjectName(QStringLiteral("ReplayTimeline"));
    // Closing deletes the widget, and closing also follows when either run window is destroyed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("走行の再生"));

    Slider = new QSlider(Qt::Horizontal, this);
    Slider->setObjectName(QStringLiteral("Slider"));
    Slider->setMinimumWidth(320);
    Slider->setFocusPolicy(Qt::StrongFocus);
    FirstButton = Button(this, "FirstButton", QStringLiteral("|◀"), tr("最初 (Home)"));
    BackButton = Button(this, "BackButton", QStringLiteral("◀"), tr("1手戻る (←)"));
    PlayButton = Button(this, "PlayButton", QStringLiteral("▶"), tr("再生/一時停止 (Space)"));
    ForwardButton = Button(this, "ForwardButton", QStringLiteral("▶|"), tr("1手進む (→)"));
    LastButton = Button(this, "LastButton", QStringLiteral("▶▶|"), tr("最後 (End)"));
    SpeedBox = new QComboBox(this);
    SpeedBox->setObjectName(QStringLiteral("SpeedBox"));
    SpeedBox->setFocusPolicy(Qt::NoFocus);
    for (const int speed : kSpeeds) SpeedBox->addItem(tr("%1 手/秒").arg(speed));
    SpeedBox->setCurrentIndex(kDefaultSpeed);
    StepLabel = new QLabel(this);
    StepLabel->setObjectName(QStringLiteral("StepLabel"));

    auto* buttons = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(FirstButton), static_cast<QWidget*>(BackButton),
                       static_cast<QWidget*>(PlayButton), static_cast<QWidget*>(ForwardButton),
                       static_cast<QWidget*>(LastButton)}) {
        buttons->addWidget(w);
    }
    buttons->addSpacing(8);
    buttons->addWidget(SpeedBox);
    buttons->addStretch();
    buttons->addWidget(StepLabel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Slider);
    layout->addLayout(buttons);

    Slider->setRange(0, history_->StepCount());
    // The value is set before valueChanged is connected, so construction draws nothing and starts
    // at the run's last recorded step.
    Slider->setValue(history_->StepCount());
    connect(Slider, &QSlider::valueChanged, this, &ReplayTimeline::Redraw);
    connect(FirstButton, &QToolButton::clicked, this, [this] { ShowStep(0); });
    connect(BackButton, &QToolButton::clicked, this, [this] { ShowStep(Step() - 1); });
    connect(PlayButton, &QToolButton::clicked, this, [this] { SetPlaying(!Playing()); });
    connect(ForwardButton, &QToolButton::clicked, this, [this] { ShowStep(Step() + 1); });
    connect(LastButton, &QToolButton::clicked, this, [this] { ShowStep(Slider->maximum()); });
    connect(SpeedBox, &QComboBox::currentIndexChanged, this,
            [this] { playTimer_.setInterval(1000 / StepsPerSecond()); });
    playTimer_.setInterval(1000 / StepsPerSecond());
    connect(&playTimer_, &QTimer::timeout, this, &ReplayTimeline::PlayTick);
    growTimer_.setInterval(kGrowMilliseconds);
    connect(&growTimer_, &QTimer::timeout, this, &ReplayTimeline::FollowRun);
    // An ended run never grows, so the grow timer starts only for a live one.
    if (!history_->Ended()) growTimer_.start();

    // The timeline belongs to the run's two windows: it goes with either.
    connect(&trueMaze, &QObject::destroyed, this, &QWidget::close);
    connect(&info, &QObject::destroyed, this, &QWidget::close);

    Slider->setFocus();
    // The label is filled by hand because no valueChanged reached Redraw during construction.
    StepLabel->setText(StatusText(Step()));
}

int ReplayTimeline::Step() const {
    return Slider->value();
}

void ReplayTimeline::ShowStep(int step) {
    step = std::clamp(step, 0, Slider->maximum());
    // Setting the slider to its current value emits nothing, so the same step is redrawn directly.
    // For example, Back at step 0 clamps to 0 and redraws step 0.
    if (step == Step()) {
        Redraw(step);
    } else {
        Slider->setValue(step);  // redraws through valueChanged
    }
}

void ReplayTimeline::SetPlaying(bool playing) {
    if (playing == Playing()) return;
    if (playing) {
        // Play from the start again once at the end.
        if (Step() >= Slider->maximum()) ShowStep(0);
        playTimer_.start();
    } else {
        playTimer_.stop();
    }
    PlayButton->setText(playing ? QStringLiteral("❚❚") : QStringLiteral("▶"));
}

int ReplayTimeline::StepsPerSecond() const {
    // The clamp keeps an index of -1 (no current item) or any stray value inside kSpeeds.
    const int index = std::clamp(SpeedBox->currentIndex(), 0, static_cast<int>(kSpeeds.size()) - 1);
    return kSpeeds[static_cast<size_t>(index)];
}

QString ReplayTimeline::StatusText(int step) const {
    const MousePlace place = PlaceAt(*history_, step);
    // The text shows the step, the total, the cell's x and y, and the heading name of the place
    // after that step.
    return tr("手 %1 / %2  (%3, %4) 方位 %5")
        .arg(step)
        .arg(history_->StepCount())
        .arg(CellX(place.cell))
        .arg(CellY(place.cell))
        .arg(HeadingName(place.heading));
}

void ReplayTimeline::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            ShowStep(Step() - 1);
            break;
        case Qt::Key_Right:
            ShowStep(Step() + 1);
            break;
        case Qt::Key_Home:
            ShowStep(0);
            break;
        case Qt::Key_End:
            ShowStep(Slider->maximum());
            break;
        case Qt::Key_Space:
            SetPlaying(!Playing());
            break;
        case Qt::Key_Escape:
            close();
            break;
        default:
            // Unhandled keys go to QWidget and return early, so this handler does not accept them.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void ReplayTimeline::Redraw(int step) {
    // Each window is drawn only while it still exists. Each backdrop holds the previous picture's
    // maze for its own window, so only the changes are repainted.
    if (info_) {
        info_->DrawWith(
            [&](Canvas& canvas) { DrawInfoAt(canvas, *history_, step, infoBackdrop_); });
    }
    if (trueMaze_) {
        trueMaze_->DrawWith(
            [&](Canvas& canvas) { DrawTrueAt(canvas, *history_, step, trueBackdrop_); });
    }
    const QString text = StatusText(step);
    StepLabel->setText(text);
    // The same text goes to both the timeline's label and the main window's status bar.
    mainForm_.SetStatusText(text);
}

void ReplayTimeline::FollowRun() {
    // atEnd is read before the maximum grows, so a timeline at the old last step follows on to the
    // new one.
    const bool atEnd = Step() == Slider->maximum();
    Slider->setMaximum(history_->StepCount());
    if (history_->Ended()) growTimer_.stop();
    // Following the run while at its newest step; otherwise the shown step stays.
    if (atEnd && !Playing()) {
        // With signals blocked, the move fires no Redraw; only the label is updated.
        const QSignalBlocker quiet(Slider);
        Slider->setValue(Slider->maximum());
        StepLabel->setText(StatusText(Step()));
    }
}

void ReplayTimeline::PlayTick() {
    // Playing stops at the last step instead of ticking past it. Steps a live run adds later do
    // not restart playback.
    if (Step() >= Slider->maximum()) {
        SetPlaying(false);
        return;
    }
    ShowStep(Step() + 1);
}

}  // namespace varnok
