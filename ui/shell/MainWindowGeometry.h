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
// A kept place on a screen that is gone is brought back onto the screen by Qt.
void RestoreMainWindowGeometry(QMainWindow& window);

// Keeps the window's geometry and maximised state for the next start.
void SaveMainWindowGeometry(const QMainWindow& window);

}  // namespace varnok
