/*
 * Works out where tool windows and dialogs go on screen so they keep clear of a maze window and of
 * each other, and where a maze and its info window sit side by side in the MDI viewport.
 * FramePlaceClearOf chains the steps. It takes the screen under the area to avoid, trims that
 * screen to above the main window's status bar, asks PlaceClearOf for a spot beside the area, then
 * moves it off other windows' places with AwayFromTaken. MoveClearOf applies this only to a window
 * not already placed clear, and MoveFrameTo turns the frame rectangle back into a client size.
 */
#include "ui/shell/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>
#include <algorithm>
#include <array>

namespace varnok {

namespace {

// Moves a window so that as much of it as possible is on screen.
QRect Clamp(QRect window, const QRect& screen) {
    // The left edge is held no further right than leaves the whole width on screen, and no further
    // left than the screen's left, so a window wider than the screen is pinned to the left. For
    // example, with screen 0..999 and a window 300 wide at x 800, min(800, 700) gives 700.
    window.moveLeft(
        std::max(screen.left(), std::min(window.left(), screen.right() + 1 - window.width())));
    window.moveTop(
        std::max(screen.top(), std::min(window.top(), screen.bottom() + 1 - window.height())));
    return window;
}

qint64 Area(const QRect& r) {
    // Empty or inverted rectangles count as zero, so an intersection that misses never counts as
    // an overlap.
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

// The screen's room for a tool window: above the status bar of the main window it belongs to,
// which stays in view, unless that leaves no room for the minimum.
QRect RoomAboveStatusBar(const QWidget& window, const QScreen& screen, const QSize& minimum) {
    QRect room = screen.availableGeometry();
    const QWidget* parent = window.parentWidget();
    const auto* main = qobject_cast<const QMainWindow*>(parent != nullptr ? parent->window() : nullptr);
    if (main == nullptr) return room;
    const auto* bar = main->findChild<const QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (bar == nullptr || !bar->isVisible()) return room;
    const int top = bar->mapToGlobal(QPoint(0, 0)).y();
    // The bottom moves up to just above the bar only when the bar's top lies on the screen and
    // leaves at least the minimum height above it.
    if (top - room.top() >= minimum.height() && top <= room.bottom()) room.setBottom(top - 1);
    return room;
}

}  // namespace

QRect PlaceClearOf(const QRect& avoid, const QSize& size, const QSize& minimum,
                   const QRect& screen) {
    // The free band of the screen on each side of avoid, and the window's place in it.
    const std::array<QRect, 4> bands{
        QRect(QPoint(avoid.right() + 1, screen.top()), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(avoid.left() - 1, screen.bottom())),
        QRect(QPoint(screen.left(), avoid.bottom() + 1), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(screen.right(), avoid.top() - 1)),
    };
    // Fits the window to the band and puts it against avoid: on the right and left sides level
    // with avoid's top, below and above aligned with avoid's left. Clamp then keeps it inside the
    // band.
    auto inBand = [&](int side, const QSize& wanted) {
        const QRect& band = bands[static_cast<size_t>(side)];
        const QSize fitted = wanted.boundedTo(band.size());
        const QPoint corner = side == 0   ? QPoint(band.left(), avoid.top())
                              : side == 1 ? QPoint(band.right() + 1 - fitted.width(), avoid.top())
                              : side == 2
                                  ? QPoint(avoid.left(), band.top())
                                  : QPoint(avoid.left(), band.bottom() + 1 - fitted.height());
        return Clamp(QRect(corner, fitted), band);
    };
    // First choice is the first band, in the order right, left, below, above, that takes the full
    // size.
    for (int side = 0; side < 4; ++side) {
        if (bands[static_cast<size_t>(side)].width() >= size.width() &&
            bands[static_cast<size_t>(side)].height() >= size.height()) {
            return inBand(side, size);
        }
    }
    // Otherwise the largest shrunk placement that still meets the minimum is used.
    QRect roomiest;
    for (int side = 0; side < 4; ++side) {
        const QRect shrunk = inBand(side, size);
        if (shrunk.width() >= minimum.width() && shrunk.height() >= minimum.height() &&
            Area(shrunk) > Area(roomiest)) {
            roomiest = shrunk;
        }
    }
    if (!roomiest.isEmpty()) return roomiest;
    // As a last resort the full size goes anywhere on screen, on the side whose clamped window
    // covers the least of avoid; ties keep the earlier side.
    QRect best;
    qint64 bestOverlap = -1;
    for (const QPoint& corner :
         {QPoint(avoid.right() + 1, avoid.top()), QPoint(avoid.left() - size.width(), avoid.top()),
          QPoint(avoid.left(), avoid.bottom() + 1),
          QPoint(avoid.left(), avoid.top() - size.height())}) {
        const QRect window = Clamp(QRect(corner, size), screen);
        const qint64 overlap = Area(window.intersected(avoid));
        if (bestOverlap < 0 || overlap < bestOverlap) {
            best = window;
            bestOverlap = overlap;
        }
    }
    return best;
}

QRect FitOnScreen(const QRect& frame, const QRect& screen) {
    return Clamp(QRect(frame.topLeft(), frame.size().boundedTo(screen.size())), screen);
}

namespace {

// Closer than this, two windows' corners count as the same place; one step moves a window that
// far along, about a title bar.
constexpr int kSamePlace = 8;
constexpr int kStep = 32;

// Two places count as the same when their top-left corners are less than 8 px apart in Manhattan
// distance, e.g. an offset of (5,2) is taken and (5,3) is not.
bool IsTaken(const QRect& place, const QList<QRect>& taken) {
    return std::any_of(taken.begin(), taken.end(), [&](const QRect& other) {
        return (other.topLeft() - place.topLeft()).manhattanLength() < kSamePlace;
    });
}

}  // namespace

QRect AwayFromTaken(const QRect& place, const QList<QRect>& taken, const QRect& avoid,
                    const QRect& screen) {
    if (!IsTaken(place, taken)) return place;
    // A place that already overlaps avoid may go on doing so, but one clear of it must stay clear.
    const bool mayCover = place.intersects(avoid);
    // Tries steps of 32 px, as far as the screen's longer side allows, in the order down, right,
    // up, left; each candidate must lie wholly on screen.
    const int reach = std::max(screen.width(), screen.height()) / kStep;
    for (const QPoint& way : {QPoint(0, 1), QPoint(1, 0), QPoint(0, -1), QPoint(-1, 0)}) {
        for (int steps = 1; steps <= reach; ++steps) {
            const QRect moved = place.translated(way * steps * kStep);
            if (screen.contains(moved) && (mayCover || !moved.intersects(avoid)) &&
                !IsTaken(moved, taken)) {
                return moved;
            }
        }
    }
    // Nowhere free: a cascade step down and right, kept on screen.
    return Clamp(place.translated(kStep, kStep), screen);
}

PairPlace PlacePairInView(const QRect& maze, const QSize& info, const QRect& area) {
    PairPlace place{maze.topLeft(), QPoint(maze.right() + 1, maze.top())};
    // This is how far the info window, placed right of the maze, would pass the area's right edge;
    // the pair first slides left by at most the maze's distance from the left edge. For example,
    // with area 0..799, maze 100..499 and info 400 wide, overflow and shift are both 100, so the
    // maze moves to 0 and the info window to 400.
    const int overflow = place.info.x() + info.width() - 1 - area.right();
    if (overflow > 0) {
        const int shift = std::clamp(maze.left() - area.left(), 0, overflow);
        place.maze.rx() -= shift;
        place.info.rx() -= shift;
        // When sliding is not enough, the info window alone is pinned to the right edge over the
        // maze, or to the left edge if it is wider than the area.
        if (overflow > shift) place.info.setX(std::max(area.left(), area.right() + 1 - info.width()));
    }
    // Vertically only the info window is moved, its top held between the area's top and the lowest
    // top that keeps its full height visible.
    const int lowestTop = std::max(area.top(), area.bottom() + 1 - info.height());
    place.info.setY(std::clamp(place.info.y(), area.top(), lowestTop));
    return place;
}

void PlaceInfoBesideMaze(QMdiSubWindow& maze, QMdiSubWindow& info) {
    const QMdiArea* frame = maze.mdiArea();
    // A sub-window outside any MDI area is left where it is.
    if (frame == nullptr) return;
    const PairPlace place = PlacePairInView(maze.geometry(), info.size(), frame->viewport()->rect());
    maze.move(place.maze);
    info.move(place.info);
}

QRect MazeAndInfoArea(const QWidget& maze) {
    if (!maze.isVisible()) return {};
    // Gives the maze's screen rectangle plus one of equal size to its right, for the info window
    // beside it. A hidden maze gives an empty rectangle, which the placement functions treat as
    // nothing to avoid.
    const QRect area(maze.mapToGlobal(QPoint(0, 0)), maze.size());
    return area.united(area.translated(area.width(), 0));
}

namespace {

// Before the first showing the frame is not known yet: room for a title bar and borders.
QSize FrameSize(const QWidget& window) {
    return window.isVisible() ? window.frameGeometry().size() : window.size() + QSize(8, 32);
}

}  // namespace

namespace {

// The frames of the other top-level windows on view, the main window aside.
QList<QRect> OtherWindowFrames(const QWidget& window) {
    QList<QRect> frames;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        // Hidden windows and every QMainWindow are skipped, so only visible tool windows and
        // dialogs count as taken places.
        if (other == &window || !other->isVisible() || qobject_cast<const QMainWindow*>(other)) {
            continue;
        }
        frames.append(other->frameGeometry());
    }
    return frames;
}

}  // namespace

QRect FramePlaceClearOf(const QWidget& window, const QRect& avoid, const QSize& minimum) {
    if (avoid.isEmpty()) return {};
    const QScreen* screen = QGuiApplication::screenAt(avoid.center());
    // Falls back to the primary screen when avoid's centre is on no screen; with no screen at all,
    // the empty result means no move.
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QRect room = RoomAboveStatusBar(window, *screen, minimum);
    return AwayFromTaken(PlaceClearOf(avoid, FrameSize(window), minimum, room),
                         OtherWindowFrames(window), avoid, room);
}

void MoveFrameTo(QWidget& window, const QRect& place) {
    if (place.isEmpty()) return;
    // The client size is the frame place minus the frame's extra width and height.
    window.resize(place.size() - (FrameSize(window) - window.size()));
    window.move(place.topLeft());
}

bool PlacedClearOf(const QWidget& window, const QRect& avoid) {
    // Never placed yet, a dialog would open centred over its parent, over the maze.
    return window.testAttribute(Qt::WA_Moved) &&
           !QRect(window.frameGeometry().topLeft(), FrameSize(window)).intersects(avoid);
}

void MoveClearOf(QWidget& window, const QRect& avoid, const QSize& minimum) {
    // A window is left alone when there is nothing to avoid or it was already moved somewhere
    // clear of avoid.
    if (avoid.isEmpty() || PlacedClearOf(window, avoid)) return;
    MoveFrameTo(window, FramePlaceClearOf(window, avoid, minimum));
}

}  // namespace varnok
