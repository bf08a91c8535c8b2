#include "MouseStats.h"

namespace varnok {

int64_t MouseStats::ScoreTwentieths() const {
    if (!hasBestRun) return 2000 * 20;
    // 20 x (turns + halves / 2) + 2 x (turns + halves / 2), exactly.
    return 20 * bestTurns + 10 * bestEffectiveHalves + 2 * totalTurns + totalEffectiveHalves;
}

std::string HalvesText(int64_t halves) {
    std::string text = std::to_string(halves / 2);
    if (halves % 2 != 0) text += ".5";
    return text;
}

std::string ScoreText(const MouseStats& stats) {
    const int64_t twentieths = stats.ScoreTwentieths();
    std::string text = std::to_string(twentieths / 20);
    const int64_t hundredths = (twentieths % 20) * 5;
    if (hundredths == 0) return text;
    text += '.';
    text += static_cast<char>('0' + hundredths / 10);
    if (hundredths % 10 != 0) text += static_cast<char>('0' + hundredths % 10);
    return text;
}

}  // namespace varnok
