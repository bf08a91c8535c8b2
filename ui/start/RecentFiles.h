#pragma once
// The maze files opened or saved last (QSettings "ui/recentFiles"), newest first, at most ten:
// listed by ファイル → 最近使ったファイル and on the start page.

#include <QString>
#include <QStringList>

namespace varnok {

class TMainForm;

inline constexpr int kRecentFileLimit = 10;

// The kept paths, newest first.
QStringList RecentFiles();
// path moves to the front (once only); the eleventh and older fall off.
void AddRecentFile(const QString& path);
void RemoveRecentFile(const QString& path);

// Opens a path of the list; one that is no longer there is dropped from the list with a message
// naming it. Returns whether a maze window opened.
bool OpenRecentFile(TMainForm& main, const QString& path);

}  // namespace varnok
