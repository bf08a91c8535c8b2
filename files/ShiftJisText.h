#pragma once
// Maze titles are stored as Shift_JIS bytes (Windows code page 932); the rest of the system speaks
// UTF-8.

#include <string>
#include <string_view>

namespace varnok {

// Decodes code page 932 bytes into UTF-8. A byte sequence that is not valid code page 932 (a lone
// lead byte, an unassigned code) becomes U+FFFD and decoding goes on after it, so any input
// yields valid UTF-8.
std::string DecodeShiftJis(std::string_view bytes);

}  // namespace varnok
