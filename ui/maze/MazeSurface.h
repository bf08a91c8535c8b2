#pragma once
// The drawing surface of a maze window: a retained 483 x 483 bitmap. Drawing goes into the
// canvas; paintEvent only copies it to the screen. Presses are passed on, in surface pixels.

#include <QWidget>
#include <functional>

#include "ui/maze/Canvas.h"

namespace varnok {

class MazeSurface : public QWidget {
    Q_OBJECT
public:
    explicit MazeSurface(QWidget* parent = nullptr);

    Canvas& canvas() { return canvas_; }
    const QImage& image() const { return canvas_.Image(); }
    QSize sizeHint() const override;

signals:
    void pressed(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Canvas canvas_;
};

}  // namespace varnok
