/*
 * Keeps and restores the main window's geometry through one QSettings key. Restoring tries the
 * kept bytes first and fits them to a present screen; without usable bytes the window takes
 * FirstStartGeometry of the primary screen.
 */
#include "ui/shell/MainWindowGeometry.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

#include "ui/shell/WindowPlacement.h"

namespace varnok {

namespace {

const char* const kGeometryKey = "ui/mainWindowGeometry";

}  // namespace

QRect FirstStartGeometry(const QRect& available) {
    // Example: an available area of 1920×1080 at the origin gives a size of 1728×972, moved so its
    // centre matches, which puts the top-left at (96, 54).
    QRect frame(QPoint(0, 0), available.size() * 9 / 10);
    frame.moveCenter(available.center());
    return frame;
}

void RestoreMainWindowGeometry(QMainWindow& window) {
    const QByteArray kept = QSettings().value(QLatin1String(kGeometryKey)).toByteArray();
    // Empty bytes (no key stored yet) or bytes that restoreGeometry refuses fall through to the
    // first-start frame.
    if (!kept.isEmpty() && window.restoreGeometry(kept)) {
        FitKeptGeometry(window);
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size set earlier is kept.
    if (screen == nullptr) return;
    window.setGeometry(FirstStartGeometry(screen->availableGeometry()));
}

void FitKeptGeometry(QMainWindow& window) {
    // A maximised or full-screen window is left as restoreGeometry set it.
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QRect kept = window.geometry();
    const QScreen* screen = QGuiApplication::screenAt(kept.center());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // Before the first showing the frame is not known: room for a title bar and borders.
    const QMargins frame = window.isVisible()
                               ? QMargins(kept.left() - window.frameGeometry().left(),
                                          kept.top() - window.frameGeometry().top(),
                                          window.frameGeometry().right() - kept.right(),
                                          window.frameGeometry().bottom() - kept.bottom())
                               : QMargins(4, 28, 4, 4);
    // The frame is added so the whole window, title bar included, is fitted, then taken off again
    // to give the client geometry. setGeometry is called only when the window moved or shrank.
    const QRect fitted = FitOnScreen(kept + frame, screen->availableGeometry()) - frame;
    if (fitted != kept) window.setGeometry(fitted);
}

void SaveMainWindowGeometry(const QMainWindow& window) {
    QSettings().setValue(QLatin1String(kGeometryKey), window.saveGeometry());
}

}  // namespace varnok
