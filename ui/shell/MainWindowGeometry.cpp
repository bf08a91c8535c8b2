#include "ui/shell/MainWindowGeometry.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

namespace varnok {

namespace {

const char* const kGeometryKey = "ui/mainWindowGeometry";

}  // namespace

QRect FirstStartGeometry(const QRect& available) {
    QRect frame(QPoint(0, 0), available.size() * 9 / 10);
    frame.moveCenter(available.center());
    return frame;
}

void RestoreMainWindowGeometry(QMainWindow& window) {
    const QByteArray kept = QSettings().value(QLatin1String(kGeometryKey)).toByteArray();
    if (!kept.isEmpty() && window.restoreGeometry(kept)) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    window.setGeometry(FirstStartGeometry(screen->availableGeometry()));
}

void SaveMainWindowGeometry(const QMainWindow& window) {
    QSettings().setValue(QLatin1String(kGeometryKey), window.saveGeometry());
}

}  // namespace varnok
