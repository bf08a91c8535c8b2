/*
 * Keeps the recent-file list in QSettings under one key as a string list, newest first. Each
 * change reads the list, edits it and writes it back whole.
 */
#include "ui/start/RecentFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include "ui/shell/TMainForm.h"

namespace varnok {

namespace {

const char* const kRecentKey = "ui/recentFiles";

void Store(const QStringList& paths) {
    QSettings().setValue(QLatin1String(kRecentKey), paths);
}

}  // namespace

QStringList RecentFiles() {
    QStringList paths = QSettings().value(QLatin1String(kRecentKey)).toStringList();
    // Empty entries are dropped, and a longer stored list is cut to kRecentFileLimit.
    paths.removeAll(QString());
    return paths.mid(0, kRecentFileLimit);
}

void AddRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = RecentFiles();
    // A path already listed moves to the front; with ten paths and a new one, the oldest falls
    // off.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    Store(paths.mid(0, kRecentFileLimit));
}

void RemoveRecentFile(const QString& path) {
    QStringList paths = RecentFiles();
    paths.removeAll(path);
    Store(paths);
}

bool OpenRecentFile(TMainForm& main, const QString& path) {
    if (!QFileInfo(path).isFile()) {
        RemoveRecentFile(path);
        main.ShowFileError(
            QCoreApplication::translate("RecentFiles",
                                        "「%1」が見つかりません。移動または削除されたようです。"
                                        "最近使ったファイルの一覧から外しました。")
                .arg(path));
        return false;
    }
    return main.OpenMazeFile(path) != nullptr;
}

}  // namespace varnok
