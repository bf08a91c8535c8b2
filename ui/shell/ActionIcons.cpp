/*
 * Draws the main window's pictures with a QPainter and gathers them into a list of 18 icons. Each
 * picture is a function that draws in a 16 by 16 space. Render runs it on a transparent pixmap at
 * 16 and at 32 pixels, starting each time with a thin dark outline pen, and adds both pixmaps to
 * one icon. Page and Window are shapes shared by the document and window pictures. MakeImageList
 * puts each finished icon at a fixed index and leaves the other slots empty.
 */
#include "ui/shell/ActionIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace varnok {

namespace {

using Picture = std::function<void(QPainter&)>;

// These are the shared colours: the outline pen, the white fill of pages and windows, the folder
// yellow and the blue title strip.
const QColor kOutline(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kFolder(232, 184, 60);
const QColor kTitle(40, 90, 170);

// Each picture is drawn in a 16 x 16 space and rendered at both sizes.
QIcon Render(const Picture& picture) {
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scaling by size / 16 lets one drawing serve both sizes; at 32 pixels each unit becomes
        // two pixels.
        painter.scale(size / 16.0, size / 16.0);
        painter.setPen(QPen(kOutline, 1.0));
        picture(painter);
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Draws a sheet whose top-right corner is cut off by 4 units, with the two extra lines drawing the
// folded flap; x and y give its top-left corner.
void Page(QPainter& p, qreal x, qreal y, qreal w, qreal h) {
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - 4, y);
    path.lineTo(x + w, y + 4);
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(x + w - 4, y), QPointF(x + w - 4, y + 4));
    p.drawLine(QPointF(x + w - 4, y + 4), QPointF(x + w, y + 4));
}

void Window(QPainter& p, const QRectF& r) {
    p.setBrush(kPaper);
    p.drawRect(r);
    // The title strip is inset by half a unit so that it fills inside the outline instead of
    // covering it.
    p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 0.5, 2.5), kTitle);
}

void NewFile(QPainter& p) {
    Page(p, 3.5, 1.5, 10, 13);
    // Draws a thicker yellow plus sign over the page.
    p.setPen(QPen(QColor(230, 170, 0), 1.4));
    p.drawLine(QPointF(5.5, 10), QPointF(9.5, 10));
    p.drawLine(QPointF(7.5, 8), QPointF(7.5, 12));
}

void OpenFile(QPainter& p) {
    QPainterPath back;
    back.moveTo(1.5, 13.5);
    back.lineTo(1.5, 3.5);
    back.lineTo(5.5, 3.5);
    back.lineTo(7, 5);
    back.lineTo(12.5, 5);
    back.lineTo(12.5, 13.5);
    back.closeSubpath();
    p.setBrush(kFolder.darker(115));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(4, 7.5);
    front.lineTo(15, 7.5);
    front.lineTo(12.5, 13.5);
    front.closeSubpath();
    p.setBrush(kFolder);
    p.drawPath(front);
}

void SaveFile(QPainter& p) {
    p.setBrush(QColor(60, 90, 160));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1, 1);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 1.5, 8, 5.5));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    p.fillRect(QRectF(9.5, 2.5, 1.5, 3.5), QColor(60, 90, 160));
}

// The run: a small mouse heading up a corridor towards a flag.
void RunMaze(QPainter& p) {
    p.setPen(QPen(QColor(200, 0, 0), 1.6));
    p.drawLine(QPointF(2, 1.5), QPointF(2, 14.5));
    p.drawLine(QPointF(14, 1.5), QPointF(14, 14.5));
    p.drawLine(QPointF(2, 14.5), QPointF(14, 14.5));
    // Switches back to the outline pen, because the red wall pen would otherwise draw the mouse
    // and flag outlines.
    p.setPen(QPen(kOutline, 1.0));
    QPainterPath mouse;
    mouse.moveTo(8, 5);
    mouse.lineTo(11.5, 8.5);
    mouse.lineTo(11.5, 12.5);
    mouse.lineTo(4.5, 12.5);
    mouse.lineTo(4.5, 8.5);
    mouse.closeSubpath();
    p.setBrush(QColor(250, 215, 0));
    p.drawPath(mouse);
    p.setBrush(QColor(0, 150, 0));
    p.drawPolygon(QPolygonF({QPointF(8, 1), QPointF(8, 4), QPointF(11, 2.5)}));
}

void TileHorizontal(QPainter& p) {
    Window(p, QRectF(1.5, 1.5, 13, 6));
    Window(p, QRectF(1.5, 8.5, 13, 6));
}

void TileVertical(QPainter& p) {
    Window(p, QRectF(1.5, 1.5, 6, 13));
    Window(p, QRectF(8.5, 1.5, 6, 13));
}

void Cascade(QPainter& p) {
    Window(p, QRectF(1.5, 1.5, 9, 8));
    Window(p, QRectF(3.5, 3.5, 9, 8));
    Window(p, QRectF(5.5, 5.5, 9, 8));
}

void Cut(QPainter& p) {
    // With no fill, the ellipses below come out as rings.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, 1.2));
    p.drawLine(QPointF(5, 1.5), QPointF(10, 10));
    p.drawLine(QPointF(11, 1.5), QPointF(6, 10));
    p.setPen(QPen(QColor(200, 30, 30), 1.4));
    p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5);
    p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
}

void Copy(QPainter& p) {
    Page(p, 1.5, 1.5, 8, 10);
    Page(p, 6.5, 4.5, 8, 10);
}

void Paste(QPainter& p) {
    p.setBrush(QColor(180, 130, 70));
    p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(4, 1.5, 5, 2.5));
    Page(p, 7.5, 6.5, 7, 8);
}

}  // namespace

// Filling all 18 slots with empty icons first lets each picture be assigned directly to its index.
QList<QIcon> MakeImageList() {
    QList<QIcon> images;
    for (int i = 0; i < 18; ++i) images.append(QIcon());
    images[0] = Render(Cut);
    images[1] = Render(Copy);
    images[2] = Render(Paste);
    images[6] = Render(NewFile);
    images[7] = Render(OpenFile);
    images[8] = Render(SaveFile);
    images[12] = Render(RunMaze);
    images[15] = Render(TileHorizontal);
    images[16] = Render(TileVertical);
    images[17] = Render(Cascade);
    return images;
}

}  // namespace varnok
