/*
 * Builds an animated GIF in memory. The constructor opens a giflib encoder whose output callback
 * appends to bytes_, then writes the screen descriptor with the global colour map and the looping
 * extension. Each AddFrame writes a graphics control block and only the rectangle that changed,
 * then copies the frame into previous_ for the next comparison. Finish closes the encoder and
 * hands over bytes_. The first failure stays in error_ and is returned by every later call.
 */
#include "GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "core/UiText.h"

namespace varnok {

namespace {

// Output callback: the user data is bytes_, so each block giflib emits lands there, and returning
// the full length reports success.
int Append(GifFileType* gif, const GifByteType* data, int length) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(gif->UserData);
    bytes->insert(bytes->end(), data, data + length);
    return length;
}

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

// The smallest rectangle holding every pixel that differs; a single pixel when none does (a
// frame must still be written to carry its delay).
Rect ChangedRect(std::span<const uint8_t> now, const std::vector<uint8_t>& before, int width,
                 int height) {
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const uint8_t* a = now.data() + static_cast<size_t>(y) * width;
        const uint8_t* b = before.data() + static_cast<size_t>(y) * width;
        // Equal rows add nothing. A differing row is known to hold at least one changed pixel,
        // which is why the two scans below cannot run off its ends.
        if (std::memcmp(a, b, static_cast<size_t>(width)) == 0) continue;
        top = std::min(top, y);
        bottom = y;
        int x0 = 0;
        while (a[x0] == b[x0]) ++x0;
        int x1 = width - 1;
        while (a[x1] == b[x1]) --x1;
        left = std::min(left, x0);
        right = std::max(right, x1);
    }
    if (bottom < 0) return {0, 0, 1, 1};
    // Example: width 4, with only row 2 differing at x 1 and 2, gives left 1, top 2, width 2,
    // height 1.
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

GifEncoder::GifEncoder(int width, int height, const std::vector<Colour>& palette)
    : width_(width), height_(height) {
    if (width < 1 || height < 1 || width > 65535 || height > 65535) {
        error_ = UiText("GifEncoder", "画像の大きさが GIF にできません");
        return;
    }
    if (palette.empty() || palette.size() > 256) {
        error_ = UiText("GifEncoder", "GIF の色数は 1 から 256 です");
        return;
    }
    int error = 0;
    gif_ = EGifOpen(&bytes_, Append, &error);
    if (gif_ == nullptr) {
        Fail(UiText("GifEncoder", "GIF を始められません"), error);
        return;
    }
    // The colour map needs a power-of-two size of at least 2: 1 colour gives 2 entries, 3 give 4,
    // 200 give 256.
    int size = 2;
    while (size < static_cast<int>(palette.size())) size *= 2;
    ColorMapObject* map = GifMakeMapObject(size, nullptr);
    if (map == nullptr) {
        error_ = UiText("GifEncoder", "GIF のパレットを作れません");
        return;
    }
    for (int i = 0; i < size; ++i) {
        const Colour c = i < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(i)]
                                                              : Colour{0, 0, 0};
        map->Colors[i] = GifColorType{c[0], c[1], c[2]};
    }
    // Selects GIF89, which the application and graphics control extensions written later require.
    EGifSetGifVersion(gif_, true);
    const int put = EGifPutScreenDesc(gif_, width, height, map->BitsPerPixel, 0, map);
    GifFreeMapObject(map);
    if (put != GIF_OK) {
        Fail(UiText("GifEncoder", "GIF の画面情報を書けません"), gif_->Error);
        return;
    }
    // Loop for ever.
    static const GifByteType kNetscape[] = "NETSCAPE2.0";
    // Netscape looping block: sub-block 1 followed by a 16-bit loop count of zero, which means
    // repeat endlessly.
    static const GifByteType kLoop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif_, 11, kNetscape) != GIF_OK ||
        EGifPutExtensionBlock(gif_, 3, kLoop) != GIF_OK ||
        EGifPutExtensionTrailer(gif_) != GIF_OK) {
        Fail(UiText("GifEncoder", "GIF の繰り返し指定を書けません"), gif_->Error);
        return;
    }
    previous_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    row_.resize(static_cast<size_t>(width));
}

GifEncoder::~GifEncoder() {
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
}

// GifErrorString can give null for an unknown code; the message then carries no reason in
// parentheses.
bool GifEncoder::Fail(const std::string& what, int code) {
    const char* reason = GifErrorString(code);
    error_ = what + (reason != nullptr ? std::string(" (") + reason + ")" : "");
    return false;
}

std::optional<std::string> GifEncoder::AddFrame(std::span<const uint8_t> indices, int delay) {
    if (error_) return error_;
    if (indices.size() != previous_.size()) {
        error_ = UiText("GifEncoder", "GIF のフレームの大きさが違います");
        return error_;
    }
    // The first frame has nothing to compare with, so it must cover the whole screen.
    const Rect r = frames_ == 0 ? Rect{0, 0, width_, height_}
                                : ChangedRect(indices, previous_, width_, height_);
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = std::clamp(delay, 0, 65535);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) !=
            GIF_OK ||
        EGifPutImageDesc(gif_, r.left, r.top, r.width, r.height, false, nullptr) != GIF_OK) {
        Fail(UiText("GifEncoder", "GIF のフレームを書けません"), gif_->Error);
        return error_;
    }
    // Each row of the rectangle is copied into row_ because EGifPutLine takes a non-const line.
    for (int y = r.top; y < r.top + r.height; ++y) {
        const uint8_t* from = indices.data() + static_cast<size_t>(y) * width_ + r.left;
        std::copy(from, from + r.width, row_.begin());
        if (EGifPutLine(gif_, row_.data(), r.width) != GIF_OK) {
            Fail(UiText("GifEncoder", "GIF のフレームを書けません"), gif_->Error);
            return error_;
        }
    }
    std::copy(indices.begin(), indices.end(), previous_.begin());
    ++frames_;
    return std::nullopt;
}

std::optional<std::string> GifEncoder::Finish(std::vector<uint8_t>& bytes) {
    if (error_) return error_;
    int error = 0;
    GifFileType* gif = gif_;
    // gif_ is cleared before closing so the destructor does not close it again, whether or not the
    // close succeeds.
    gif_ = nullptr;
    if (EGifCloseFile(gif, &error) != GIF_OK) {
        Fail(UiText("GifEncoder", "GIF を閉じられません"), error);
        return error_;
    }
    bytes = std::move(bytes_);
    return std::nullopt;
}

}  // namespace varnok
