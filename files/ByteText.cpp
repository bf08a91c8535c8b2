#include "ByteText.h"

#include <array>
#include <cstdio>

namespace varnok {

std::string DescribeByte(uint8_t ch) {
    if (ch == ' ') return "空白";
    if (ch == '\t') return "タブ";
    if (ch == '\r' || ch == '\n') return "改行";
    if (ch > 0x20 && ch < 0x7F) return std::string("「") + static_cast<char>(ch) + "」";
    std::array<char, 16> code{};
    std::snprintf(code.data(), code.size(), "バイト 0x%02X", ch);
    return code.data();
}

}  // namespace varnok
