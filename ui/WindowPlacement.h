#pragma once
// Where to open a tool window so that it leaves given windows in view.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace varnok {

// The top-left corner for a window of size (frame included) on screen that covers as little of
// avoid as possible: right of it, left of it, below or above it when the window fits there
// whole (in that order of preference, each as close to avoid as the screen allows), otherwise
// the place on screen with the least overlap. The window stays on screen where it fits at all.
QPoint PlaceClearOf(const QRect& avoid, const QSize& size, const QRect& screen);

}  // namespace varnok
