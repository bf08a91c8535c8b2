#pragma once
// The main window's size, place and maximised state between sessions (QSettings
// "ui/mainWindowGeometry"); a first start takes most of the screen.

#include <QRect>

class QMainWindow;

namespace varnok {

// The frame of a first start on a screen whose available area is available: nine tenths of it
// each way, centred.
QRect FirstStartGeometry(const QRect& available);

// Before the first showing: the geometry kept by SaveMainWindowGeometry, or the first start's.
// A kept place larger than the present screen, or partly off it, is fitted to it
// (FitKeptGeometry).
void RestoreMainWindowGeometry(QMainWindow& window);

// Moves and, where it is larger, shrinks a window that is not maximised so that its frame lies
// on the available area of its screen (the primary one when it is on none).
void FitKeptGeometry(QMainWindow& window);

// Keeps the window's geometry and maximised state for the next start.
void SaveMainWindowGeometry(const QMainWindow& window);

}  // namespace varnok
