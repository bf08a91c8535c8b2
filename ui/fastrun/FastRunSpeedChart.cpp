/*
 * Shows a run's speed against time as a line series on two value axes, with the turns marked as
 * shaded bands and rotated labels, and a marker line and dot for the current moment. SetMotion
 * fills the series, sizes both axes and makes one band and one label per turn segment.
 * PlaceDecorations converts the stored run values into chart positions, and it runs again whenever
 * the plot area changes or the view is resized. SetMarker keeps the marker's time and speed so it
 * can be placed again after each layout change. Left-button presses and drags emit Scrubbed with
 * the time under the pointer. Saving grabs the view as PNG or renders it to an in-memory SVG that
 * is then written atomically.
 */
#include "ui/fastrun/FastRunSpeedChart.h"

#include <QBuffer>
#include <QChart>
#include <QFile>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "files/AtomicWrite.h"
#include "ui/maze/MazePicture.h"

namespace varnok {

namespace {

// The low alpha lets the curve show through the band, which sits behind it at z -1.
const QColor kTurnBand(255, 140, 0, 45);
const QColor kMarker(220, 0, 0);

}  // namespace

// The view is given its chart at once: QChartView(parent) would make a default chart of its own
// that setChart() lets go of without deleting it.
FastRunSpeedChart::FastRunSpeedChart(QWidget* parent) : QChartView(new QChart, parent) {
    setObjectName(QStringLiteral("SpeedChart"));
    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setTitle(tr("速度と時間"));
    chart->setMargins(QMargins(4, 4, 4, 4));
    speed_ = new QLineSeries(chart);
    speed_->setPen(QPen(QColor(0, 90, 200), 2));
    chart->addSeries(speed_);
    timeAxis_ = new QValueAxis(chart);
    timeAxis_->setTitleText(tr("時間 (秒)"));
    timeAxis_->setLabelFormat(QStringLiteral("%.1f"));
    speedAxis_ = new QValueAxis(chart);
    speedAxis_->setTitleText(tr("速度 (m/s)"));
    speedAxis_->setLabelFormat(QStringLiteral("%.1f"));
    chart->addAxis(timeAxis_, Qt::AlignBottom);
    chart->addAxis(speedAxis_, Qt::AlignLeft);
    speed_->attachAxis(timeAxis_);
    speed_->attachAxis(speedAxis_);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(560, 320);

    // Parented to the chart, so the chart owns these items; marker z 20/21 keeps them above the
    // labels (10) and the bands (-1).
    markerLine_ = new QGraphicsLineItem(chart);
    markerLine_->setPen(QPen(kMarker, 1));
    markerLine_->setZValue(20);
    markerDot_ = new QGraphicsEllipseItem(-4, -4, 8, 8, chart);
    markerDot_->setPen(QPen(kMarker, 1));
    markerDot_->setBrush(kMarker);
    markerDot_->setZValue(21);
    // Items are placed in chart pixels, so any change of the plot area moves them.
    connect(chart, &QChart::plotAreaChanged, this, [this] { PlaceDecorations(); });
}

QString FastRunSpeedChart::TurnLabel(TurnKind kind) {
    switch (kind) {
        case TurnKind::Small90:
            return tr("小90");
        case TurnKind::Large90:
            return tr("大90");
        case TurnKind::Turn180:
            return tr("180");
        case TurnKind::In45:
            return tr("45入");
        case TurnKind::Out45:
            return tr("45出");
        case TurnKind::In135:
            return tr("135入");
        case TurnKind::Out135:
            return tr("135出");
        case TurnKind::V90:
            return tr("V90");
    }
    // A value outside the listed kinds gets an empty label.
    return QString();
}

void FastRunSpeedChart::SetMotion(const FastRunMotion& motion) {
    // The previous run's turn items are deleted first, so a second SetMotion leaves no stale
    // bands.
    for (const TurnMark& mark : turns_) {
        delete mark.band;
        delete mark.label;
    }
    turns_.clear();
    QList<QPointF> points;
    // With no samples, top stays 0 and the speed axis falls back to 0.5 below.
    double top = 0;
    for (const SpeedSample& sample : motion.SpeedSamples()) {
        points.append({sample.time, sample.speed});
        top = std::max(top, sample.speed);
    }
    speed_->replace(points);
    duration_ = motion.Duration();
    // Whole ticks of a step that gives five to twelve of them, the run filling the chart.
    double step = 0.5;
    for (const double wider : {1.0, 2.0, 5.0, 10.0, 20.0}) {
        if (duration_ / step <= 12) break;
        step = wider;
    }
    // The 1e-9 keeps an exact multiple from rounding up a step: 6.0 s at step 0.5 ends at 6.0, not
    // 6.5. A zero duration still gets one step.
    const double timeTop = std::max(step, std::ceil(duration_ / step - 1e-9) * step);
    timeAxis_->setRange(0, timeTop);
    timeAxis_->setTickCount(int(std::lround(timeTop / step)) + 1);
    // Room above the fastest stretch for the turns' labels, in ticks of 0.5 m/s.
    const double speedTop = std::max(0.5, std::ceil(top * 1.35 * 2) / 2);
    speedAxis_->setRange(0, speedTop);
    speedAxis_->setTickCount(int(std::lround(speedTop / 0.5)) + 1);
    for (const MotionSegment& s : motion.Segments()) {
        // Only turn segments get a band and a label; straights are shown by the curve alone.
        if (s.kind != FastRunMoveKind::Turn) continue;
        auto* band = new QGraphicsRectItem(chart());
        band->setPen(Qt::NoPen);
        band->setBrush(kTurnBand);
        band->setZValue(-1);
        auto* label = new QGraphicsSimpleTextItem(TurnLabel(s.turn), chart());
        QFont font = label->font();
        font.setPixelSize(10);
        label->setFont(font);
        label->setRotation(-90);
        label->setZValue(10);
        // Only run values are stored here; positions are computed in PlaceDecorations.
        turns_.push_back({s.startTime, s.endTime, s.peakSpeed, band, label});
    }
    // The marker goes back to the start for the new run.
    markerTime_ = 0;
    markerSpeed_ = 0;
    PlaceDecorations();
}

QStringList FastRunSpeedChart::TurnLabels() const {
    QStringList labels;
    for (const TurnMark& mark : turns_) labels.append(mark.label->text());
    return labels;
}

std::vector<QRectF> FastRunSpeedChart::TurnLabelAreas() const {
    std::vector<QRectF> areas;
    for (const TurnMark& mark : turns_) {
        areas.push_back(mark.label->isVisible() ? mark.label->sceneBoundingRect() : QRectF());
    }
    return areas;
}

void FastRunSpeedChart::PlaceDecorations() {
    const QRectF plot = chart()->plotArea();
    // A label that would overlap the one before (turns back to back) stands just right of it,
    // so that every turn keeps its label, in time order.
    double labelsEnd = -1e9;
    for (const TurnMark& mark : turns_) {
        // Positions are in chart coordinates, which the child items share.
        const QPointF from = chart()->mapToPosition({mark.from, 0}, speed_);
        const QPointF to = chart()->mapToPosition({mark.to, 0}, speed_);
        // At least 1 pixel wide, so a very short turn still shows.
        mark.band->setRect(
            QRectF(from.x(), plot.top(), std::max(1.0, to.x() - from.x()), plot.height()));
        // Upright text just above the turn's speed, centred on its stretch.
        const QPointF at = chart()->mapToPosition({(mark.from + mark.to) / 2, mark.speed}, speed_);
        const QRectF text = mark.label->boundingRect();
        // After the -90 rotation the text's height is its horizontal extent. Example: height 12
        // centred at x 100 spans 94..106; the next turn centred at 102 would start at 96, so it
        // starts at 106.
        const double left = std::max(at.x() - text.height() / 2, labelsEnd);
        mark.label->setPos(left, at.y() - 4);
        labelsEnd = left + text.height();
    }
    // The value-to-pixel mapping may have changed, so the marker is placed again from its stored
    // values.
    SetMarker(markerTime_, markerSpeed_);
}

void FastRunSpeedChart::SetMarker(double seconds, double speed) {
    markerTime_ = seconds;
    markerSpeed_ = speed;
    const QRectF plot = chart()->plotArea();
    const QPointF at = chart()->mapToPosition({seconds, speed}, speed_);
    markerLine_->setLine(at.x(), plot.top(), at.x(), plot.bottom());
    markerDot_->setPos(at);
}

double FastRunSpeedChart::TimeAt(QPointF viewPoint) const {
    // View point to scene, then to chart item, then to run values; only the time is kept.
    const QPointF scene = mapToScene(viewPoint.toPoint());
    const QPointF value = chart()->mapToValue(chart()->mapFromScene(scene), speed_);
    return std::clamp(value.x(), 0.0, duration_);
}

void FastRunSpeedChart::mousePressEvent(QMouseEvent* event) {
    // Only the left button scrubs.
    if (event->button() == Qt::LeftButton) emit Scrubbed(TimeAt(event->position()));
}

void FastRunSpeedChart::mouseMoveEvent(QMouseEvent* event) {
    // A move scrubs only while the left button is held, which makes it a drag.
    if ((event->buttons() & Qt::LeftButton) != 0) emit Scrubbed(TimeAt(event->position()));
}

void FastRunSpeedChart::resizeEvent(QResizeEvent* event) {
    // The base class resizes the chart first, so the placement uses the new plot area.
    QChartView::resizeEvent(event);
    PlaceDecorations();
}

std::optional<QString> FastRunSpeedChart::SavePng(const QString& path) {
    // Grabs the view as it is shown, marker included.
    return WritePng(path, grab().toImage());
}

std::optional<QString> FastRunSpeedChart::SaveSvg(const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The SVG is built in memory first, so the file is written in a single atomic step.
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size());
    svg.setViewBox(rect());
    svg.setTitle(chart()->title());
    {
        QPainter painter(&svg);
        render(&painter);
    }
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                        static_cast<size_t>(bytes.size()));
    if (const std::optional<std::string> reason =
            WriteAtomically(QFile::encodeName(path).toStdString(), data)) {
        return QString::fromStdString(*reason);
    }
    return std::nullopt;
}

}  // namespace varnok
