#pragma once
// The animated mouse over a maze window's surface, with the clock of the run: a transparent
// child of the surface, so that moving the mouse repaints only the few pixels around it and the
// maze's own bitmap is never touched.

#include <QRect>
#include <QString>
#include <QWidget>

#include "core/FastRunPath.h"

class QPainter;

namespace varnok {

class FastRunMouseOverlay : public QWidget {
    Q_OBJECT
public:
    // pitch: metres per cell, to place poses on the surface.
    FastRunMouseOverlay(QWidget& surface, double pitch);

    // Moves the mouse and sets the clock's text; repaints only what changed.
    void Show(const PathPose& pose, const QString& clock);

    // The mouse at pose and the clock, drawn on any picture of the surface (the window and the
    // GIF frames draw alike).
    static void Paint(QPainter& painter, const PathPose& pose, double pitch, const QString& clock);
    // The surface pixels that Paint may touch for the mouse at pose.
    static QRect MouseRect(const PathPose& pose, double pitch);
    static QRect ClockRect();
    // The clock's text at seconds into a run of duration seconds: "1.234 / 5.678 秒".
    static QString ClockText(double seconds, double duration);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double pitch_;
    PathPose pose_;
    QString clock_;
    bool shown_ = false;
};

}  // namespace varnok
