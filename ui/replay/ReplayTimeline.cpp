#include "ui/replay/ReplayTimeline.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "ui/maze/Canvas.h"
#include "ui/maze/TMDIChild.h"
#include "ui/shell/TMainForm.h"

namespace varnok {

namespace {

constexpr std::array<int, 6> kSpeeds{1, 2, 5, 10, 20, 50};  // steps per second
constexpr int kDefaultSpeed = 3;                            // 10 steps per second
constexpr int kGrowMilliseconds = 200;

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

ReplayTimeline::ReplayTimeline(TMainForm& mainForm, std::shared_ptr<const ReplaySource> source,
                               TMDIChild& trueMaze, TMDIChild& info)
    : QWidget(&mainForm, Qt::Tool),
      mainForm_(mainForm),
      source_(std::move(source)),
      trueMaze_(&trueMaze),
      info_(&info) {
    setObjectName(QStringLiteral("ReplayTimeline"));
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
    UnitBox = new QComboBox(this);
    UnitBox->setObjectName(QStringLiteral("UnitBox"));
    UnitBox->setFocusPolicy(Qt::NoFocus);
    UnitBox->addItems({tr("1命令ずつ"), tr("1マスずつ")});
    UnitBox->setToolTip(
        tr("スライダーと ← → で、命令ごとに進むか、マウスが次のマスに入るまで進むか"));
    UnitBox->setVisible(!source_->CellSteps().empty());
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
    buttons->addWidget(UnitBox);
    buttons->addStretch();
    buttons->addWidget(StepLabel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Slider);
    layout->addLayout(buttons);

    step_ = LastStep();
    FitSlider();
    connect(Slider, &QSlider::valueChanged, this, &ReplayTimeline::OnSliderMoved);
    connect(UnitBox, &QComboBox::currentIndexChanged, this, [this] { FitSlider(); });
    connect(FirstButton, &QToolButton::clicked, this, [this] { ShowStep(0); });
    connect(BackButton, &QToolButton::clicked, this, [this] { ShowStep(PreviousStep()); });
    connect(PlayButton, &QToolButton::clicked, this, [this] { SetPlaying(!Playing()); });
    connect(ForwardButton, &QToolButton::clicked, this, [this] { ShowStep(NextStep()); });
    connect(LastButton, &QToolButton::clicked, this, [this] { ShowStep(LastStep()); });
    connect(SpeedBox, &QComboBox::currentIndexChanged, this,
            [this] { playTimer_.setInterval(1000 / StepsPerSecond()); });
    playTimer_.setInterval(1000 / StepsPerSecond());
    connect(&playTimer_, &QTimer::timeout, this, &ReplayTimeline::PlayTick);
    growTimer_.setInterval(kGrowMilliseconds);
    connect(&growTimer_, &QTimer::timeout, this, &ReplayTimeline::FollowRun);
    if (!source_->Ended()) growTimer_.start();

    // The timeline belongs to the run's two windows: it goes with either.
    connect(&trueMaze, &QObject::destroyed, this, &QWidget::close);
    connect(&info, &QObject::destroyed, this, &QWidget::close);

    Slider->setFocus();
    StepLabel->setText(StatusText(Step()));
}

bool ReplayTimeline::ByCell() const {
    return UnitBox->currentIndex() == 1;
}

void ReplayTimeline::SetByCell(bool byCell) {
    UnitBox->setCurrentIndex(byCell ? 1 : 0);
}

void ReplayTimeline::FitSlider() {
    const QSignalBlocker quiet(Slider);
    if (ByCell()) {
        cellSteps_ = source_->CellSteps();
        Slider->setRange(0, static_cast<int>(cellSteps_.size()) - 1);
        // The last cell step at or before the step shown.
        const auto after = std::upper_bound(cellSteps_.begin(), cellSteps_.end(), step_);
        Slider->setValue(std::max(0, static_cast<int>(after - cellSteps_.begin()) - 1));
    } else {
        cellSteps_.clear();
        Slider->setRange(0, LastStep());
        Slider->setValue(step_);
    }
}

void ReplayTimeline::OnSliderMoved(int value) {
    if (!ByCell()) {
        Redraw(value);
        return;
    }
    if (value >= 0 && value < static_cast<int>(cellSteps_.size())) {
        Redraw(cellSteps_[static_cast<size_t>(value)]);
    }
}

int ReplayTimeline::NextStep() const {
    if (!ByCell()) return Step() + 1;
    const auto after = std::upper_bound(cellSteps_.begin(), cellSteps_.end(), Step());
    return after == cellSteps_.end() ? LastStep() : *after;
}

int ReplayTimeline::PreviousStep() const {
    if (!ByCell()) return Step() - 1;
    const auto at = std::lower_bound(cellSteps_.begin(), cellSteps_.end(), Step());
    return at == cellSteps_.begin() ? 0 : *(at - 1);
}

void ReplayTimeline::ShowStep(int step) {
    step_ = std::clamp(step, 0, LastStep());
    FitSlider();
    Redraw(step_);
}

void ReplayTimeline::SetPlaying(bool playing) {
    if (playing == Playing()) return;
    if (playing) {
        // Play from the start again once at the end.
        if (Step() >= LastStep()) ShowStep(0);
        playTimer_.start();
    } else {
        playTimer_.stop();
    }
    PlayButton->setText(playing ? QStringLiteral("❚❚") : QStringLiteral("▶"));
}

int ReplayTimeline::StepsPerSecond() const {
    const int index = std::clamp(SpeedBox->currentIndex(), 0, static_cast<int>(kSpeeds.size()) - 1);
    return kSpeeds[static_cast<size_t>(index)];
}

QString ReplayTimeline::StatusText(int step) const {
    return source_->StatusText(step);
}

void ReplayTimeline::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            ShowStep(PreviousStep());
            break;
        case Qt::Key_Right:
            ShowStep(NextStep());
            break;
        case Qt::Key_Home:
            ShowStep(0);
            break;
        case Qt::Key_End:
            ShowStep(LastStep());
            break;
        case Qt::Key_Space:
            SetPlaying(!Playing());
            break;
        case Qt::Key_Escape:
            close();
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void ReplayTimeline::Redraw(int step) {
    step_ = step;
    // A window nobody else has drawn on since holds the timeline's last picture: the source may
    // then draw only what differs (the comparison is a pointer's unless the window was drawn on).
    if (info_) {
        info_->DrawWith([&](Canvas& canvas) {
            source_->DrawInfoAt(canvas, step, !infoShown_.isNull() && canvas.Image() == infoShown_);
            infoShown_ = canvas.Image();
        });
    }
    if (trueMaze_) {
        trueMaze_->DrawWith([&](Canvas& canvas) {
            source_->DrawTrueAt(canvas, step, !trueShown_.isNull() && canvas.Image() == trueShown_);
            trueShown_ = canvas.Image();
        });
    }
    const QString text = StatusText(step);
    StepLabel->setText(text);
    mainForm_.SetStatusText(text);
    emit StepShown(step);
}

void ReplayTimeline::FollowRun() {
    // The newest step as the slider last knew it.
    const bool atEnd =
        ByCell() ? !cellSteps_.empty() && Step() == cellSteps_.back() : Step() == Slider->maximum();
    if (source_->Ended()) growTimer_.stop();
    // Following the run while at its newest step; otherwise the shown step stays.
    if (atEnd && !Playing()) step_ = LastStep();
    FitSlider();
    StepLabel->setText(StatusText(Step()));
}

void ReplayTimeline::PlayTick() {
    if (Step() >= LastStep()) {
        SetPlaying(false);
        return;
    }
    ShowStep(NextStep());
}

}  // namespace varnok
