#pragma once
// An animated GIF written frame by frame into memory with giflib: one global palette, looping
// for ever, each frame after the first stored as the rectangle that differs from the one before
// (never disposed, so the picture builds up), which keeps long animations of small changes small.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct GifFileType;

namespace varnok {

class GifEncoder {
public:
    using Colour = std::array<uint8_t, 3>;  // red, green, blue

    // A width x height animation; palette holds 1..256 colours (padded with black to a power of
    // two). Error() tells whether the start could be written.
    GifEncoder(int width, int height, const std::vector<Colour>& palette);
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // Adds a frame of width x height palette indices, row by row, shown for delay hundredths of
    // a second. A failure is kept and returned by every later call.
    std::optional<std::string> AddFrame(std::span<const uint8_t> indices, int delay);
    // Ends the file; on success bytes holds all of it.
    std::optional<std::string> Finish(std::vector<uint8_t>& bytes);

    std::optional<std::string> Error() const { return error_; }
    int FrameCount() const { return frames_; }

private:
    bool Fail(const std::string& what, int code);

    int width_;
    int height_;
    GifFileType* gif_ = nullptr;
    std::vector<uint8_t> bytes_;
    std::vector<uint8_t> previous_;
    std::vector<uint8_t> row_;
    int frames_ = 0;
    std::optional<std::string> error_;
};

}  // namespace varnok
