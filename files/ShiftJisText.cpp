#include "ShiftJisText.h"

#include <iconv.h>

#include <array>
#include <cerrno>

namespace varnok {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Owns one iconv descriptor; glibc's "CP932" follows Windows (0x5C stays a backslash, NEC and IBM
// extensions decode), unlike its strict "SHIFT_JIS".
class Cp932Decoder {
public:
    Cp932Decoder() : cd_(iconv_open("UTF-8", "CP932")) {}
    ~Cp932Decoder() {
        if (valid()) iconv_close(cd_);
    }
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// Without the conversion module (a stripped C library) ASCII still comes through.
std::string DecodeAsciiOnly(std::string_view bytes) {
    std::string text;
    for (char ch : bytes) {
        if (static_cast<unsigned char>(ch) < 0x80) {
            text += ch;
        } else {
            text += kReplacement;
        }
    }
    return text;
}

}  // namespace

std::string DecodeShiftJis(std::string_view bytes) {
    Cp932Decoder decoder;
    if (!decoder.valid()) return DecodeAsciiOnly(bytes);

    std::string text;
    // iconv wants non-const pointers; it only reads through inBuf.
    char* inBuf = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    std::array<char, 64> chunk{};
    while (inLeft > 0) {
        char* outBuf = chunk.data();
        size_t outLeft = chunk.size();
        const size_t result = iconv(decoder.get(), &inBuf, &inLeft, &outBuf, &outLeft);
        text.append(chunk.data(), chunk.size() - outLeft);
        if (result != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) continue;  // chunk full: drained above, go on
        // EILSEQ (invalid sequence) or EINVAL (truncated sequence at the end): replace one byte.
        text += kReplacement;
        ++inBuf;
        --inLeft;
        iconv(decoder.get(), nullptr, nullptr, nullptr, nullptr);
    }
    return text;
}

}  // namespace varnok
