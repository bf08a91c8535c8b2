#pragma once
// The Japanese proportional Gothic the dialogs were laid out for, with the families that stand
// in for it on Linux.

#include <QFont>

namespace varnok {

QFont JapaneseGothic(int pixelSize, bool bold = false);

}  // namespace varnok
