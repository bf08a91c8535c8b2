#pragma once
// The speed of a fast run against time, for the whole run: the straights' trapezoids and the
// turns' flat stretches, each turn shaded and labelled with its type, and a marker at the moment
// shown. A press or a drag on the chart picks a moment (Scrubbed). It saves itself as PNG or SVG.

#include <QChartView>
#include <QString>
#include <optional>
#include <vector>

#include "core/FastRunMotion.h"

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

namespace varnok {

class FastRunSpeedChart : public QChartView {
    Q_OBJECT
public:
    explicit FastRunSpeedChart(QWidget* parent = nullptr);

    // Shows the run's speed graph; the marker goes to its start.
    void SetMotion(const FastRunMotion& motion);
    // Puts the marker at time seconds, speed m/s.
    void SetMarker(double seconds, double speed);

    QLineSeries* Speed() const { return speed_; }
    // The labels of the turns, in time order.
    QStringList TurnLabels() const;
    // Where the turns' labels stand on the chart (scene coordinates), in time order; a hidden
    // one gives an empty rectangle.
    std::vector<QRectF> TurnLabelAreas() const;
    // The time under a point of the view, clamped to the run.
    double TimeAt(QPointF viewPoint) const;

    // The reason on failure, in the user interface's language.
    std::optional<QString> SavePng(const QString& path);
    std::optional<QString> SaveSvg(const QString& path);

    // The short label of a turn kind ("小90", "V90", ...).
    static QString TurnLabel(TurnKind kind);

signals:
    void Scrubbed(double seconds);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TurnMark {
        double from;
        double to;
        double speed;
        QGraphicsRectItem* band;
        QGraphicsSimpleTextItem* label;
    };
    void PlaceDecorations();

    QLineSeries* speed_ = nullptr;
    QValueAxis* timeAxis_ = nullptr;
    QValueAxis* speedAxis_ = nullptr;
    std::vector<TurnMark> turns_;
    double duration_ = 0;
    double markerTime_ = 0;
    double markerSpeed_ = 0;
    QGraphicsLineItem* markerLine_ = nullptr;
    QGraphicsEllipseItem* markerDot_ = nullptr;
};

}  // namespace varnok
