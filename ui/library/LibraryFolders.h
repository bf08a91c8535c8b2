#pragma once
// The folders of the maze library, kept in the settings (key library/folders).

#include <QStringList>

namespace varnok {

QStringList LoadLibraryFolders();
void SaveLibraryFolders(const QStringList& folders);

}  // namespace varnok
