#pragma once
// The figures a mouse profile may hold: what the profile window's boxes take, so that a profile
// file holding more is refused instead of being cut to the box's end without a word.

namespace varnok {

struct ProfileFigureRange {
    double low;
    double high;

    bool Holds(double value) const { return value >= low && value <= high; }
};

inline constexpr ProfileFigureRange kProfileSpeedRange{0.05, 20};     // m/s
inline constexpr ProfileFigureRange kProfileAccelRange{0.1, 100};     // m/s²
inline constexpr ProfileFigureRange kProfileRadiusMmRange{1, 1000};  // mm

}  // namespace varnok
