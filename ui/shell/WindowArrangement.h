#pragma once
// The standard window commands of the frame on a QMdiArea: tiling in strips, minimising every
// maze window, and lining minimised windows up along the bottom edge.

#include <Qt>

class QMdiArea;

namespace varnok {

// Shares the area among the visible, unminimised windows: Qt::Horizontal stacks full-width
// strips from the top, Qt::Vertical puts full-height strips side by side.
void TileSubWindows(QMdiArea& area, Qt::Orientation strips);
void MinimizeSubWindows(QMdiArea& area);
// Lines the minimised windows up along the bottom edge, left to right, in creation order.
void ArrangeIcons(QMdiArea& area);

}  // namespace varnok
