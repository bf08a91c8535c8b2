#pragma once
// The 18 pictures of the main window's image list, drawn at 16 x 16 (and 32 x 32 for dense
// screens). Pictures 0, 1, 2, 6, 7, 8, 12, 15, 16 and 17 are cut, copy, paste, new, open, save,
// run, tile horizontally, tile vertically and cascade; the others are blank.

#include <QIcon>
#include <QList>

namespace varnok {

QList<QIcon> MakeImageList();

}  // namespace varnok
