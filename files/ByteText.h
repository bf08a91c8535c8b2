#pragma once
// How a reader's message names one byte of a file.

#include <cstdint>
#include <string>

namespace varnok {

// "空白", "タブ", "改行", 「c」 for a printable ASCII character, otherwise "バイト 0xNN".
std::string DescribeByte(uint8_t ch);

}  // namespace varnok
