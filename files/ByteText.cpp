#include "ByteText.h"

#include <array>
#include <cstdio>

#include "core/UiText.h"

namespace varnok {

std::string DescribeByte(uint8_t ch) {
    if (ch == ' ') return UiText("ByteText", "空白");
    if (ch == '\t') return UiText("ByteText", "タブ");
    if (ch == '\r' || ch == '\n') return UiText("ByteText", "改行");
    if (ch > 0x20 && ch < 0x7F) {
        return FillText(UiText("ByteText", "「%1」"), {std::string(1, static_cast<char>(ch))});
    }
    std::array<char, 8> code{};
    std::snprintf(code.data(), code.size(), "0x%02X", ch);
    return FillText(UiText("ByteText", "バイト %1"), {code.data()});
}

}  // namespace varnok
