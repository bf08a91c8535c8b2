#pragma once
// The cell colours of the mouse programs' protocol.

class QColor;

namespace varnok {

// The colour of a protocol colour letter ("kbacgorwyBCAGRY"); black for any other byte.
QColor MouseCellColor(char letter);

}  // namespace varnok
