/*
 * Finds the shipped mazes relative to the running executable, not the working directory.
 */
#include "ui/library/ShippedMazeFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace varnok {

QString ShippedMazeFolder() {
    const QDir binary(QCoreApplication::applicationDirPath());
    for (const QString& place :
         {binary.filePath(QStringLiteral("mazes")),
          QDir::cleanPath(binary.filePath(QStringLiteral("../share/varnok/mazes")))}) {
        // Tried in order: the build folder wins when both exist.
        if (QFileInfo(place).isDir()) return place;
    }
    return {};
}

}  // namespace varnok
