/*
 * Reads and writes the library's folder list under one settings key; with no key saved, the list
 * is empty.
 */
#include "ui/library/LibraryFolders.h"

#include <QSettings>

namespace varnok {

namespace {
const QString kKey = QStringLiteral("library/folders");
}

QStringList LoadLibraryFolders() {
    return QSettings().value(kKey).toStringList();
}

void SaveLibraryFolders(const QStringList& folders) {
    QSettings().setValue(kKey, folders);
}

}  // namespace varnok
