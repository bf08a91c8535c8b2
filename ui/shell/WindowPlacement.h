#pragma once
// Where to open a tool window so that it leaves given windows in view, never at the place of
// another window opened before it; and how a window kept from a larger screen fits this one.

#include <QList>
#include <QRect>
#include <QSize>

class QMdiSubWindow;
class QWidget;

namespace varnok {

// The frame rectangle for a window that wants size on screen without covering avoid: right of
// avoid, left of it, below or above it, as close to it as the screen allows. A side where the
// whole window fits is taken first (in that order); otherwise the side with the most room,
// the window shrunk to it, as long as that leaves at least minimum; otherwise the wanted size
// where it covers avoid least. The result lies on screen wherever the window fits on it.
QRect PlaceClearOf(const QRect& avoid, const QSize& size, const QSize& minimum,
                   const QRect& screen);

// The frame moved and, where it is larger, shrunk so that all of it lies on screen.
QRect FitOnScreen(const QRect& frame, const QRect& screen);

// place; or, where that is the place of one of taken (the same top-left corner, give or take a
// few pixels), as few steps down as it takes (else right, up or left), on screen and, unless
// place itself covered it, clear of avoid: two windows opened one after the other never hide
// each other whole.
QRect AwayFromTaken(const QRect& place, const QList<QRect>& taken, const QRect& avoid,
                    const QRect& screen);

// Where a run's maze window and its info window go in the visible area of the frame: the info
// window right of the maze, the pair moved left as far as that keeps the info window in view
// (the maze never past the area's left edge), the info window's top kept in view too. Where the
// area is narrower than both, the info window lies at its right edge, over the maze.
struct PairPlace {
    QPoint maze;
    QPoint info;
};
PairPlace PlacePairInView(const QRect& maze, const QSize& info, const QRect& area);

// Moves two windows of an MDI area as PlacePairInView says, in its visible area.
void PlaceInfoBesideMaze(QMdiSubWindow& maze, QMdiSubWindow& info);

// On screen, a maze window and the place right of it where a run opens its info window; empty
// while the window is not shown.
QRect MazeAndInfoArea(const QWidget& maze);

// Moves window (shrinking it if need be, not below minimum) to where it covers avoid least, on
// the screen of avoid and above the status bar of the main window it belongs to, away from the
// places of the application's other windows on view. A window the
// user has placed already and that covers nothing of avoid stays where it is.
void MoveClearOf(QWidget& window, const QRect& avoid, const QSize& minimum);

// The pieces of MoveClearOf: whether window has been placed already and covers nothing of
// avoid; the frame MoveClearOf would give it (empty without a screen or anything to avoid);
// and moving and resizing window to a frame.
bool PlacedClearOf(const QWidget& window, const QRect& avoid);
QRect FramePlaceClearOf(const QWidget& window, const QRect& avoid, const QSize& minimum);
void MoveFrameTo(QWidget& window, const QRect& place);

}  // namespace varnok
