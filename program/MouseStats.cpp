/*
 * Computes the score in fortieths and prints exact fixed-point figures as decimals.
 */
#include "MouseStats.h"

namespace varnok {

int64_t MouseStats::ScoreFortieths() const {
    // Example: best 4 turns45 and 40 quarters, totals 10 and 100, gives 80+400+20+100 = 600
    // fortieths, which is 15.
    if (!hasBestRun) return 2000 * 40;
    // 40 x (turns45 / 2 + quarters / 4) for the best run, 4 x the same for the totals.
    return 20 * bestTurns45 + 10 * bestEffectiveQuarters + 2 * totalTurns45 +
           totalEffectiveQuarters;
}

std::string FigureText(int64_t units, int64_t perWhole) {
    const bool negative = units < 0;
    // Negating in unsigned arithmetic also handles INT64_MIN, whose magnitude does not fit in
    // int64_t.
    const uint64_t magnitude =
        negative ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    const auto whole = static_cast<uint64_t>(perWhole);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / whole);
    // Example: 99 fortieths is 2 with a remainder of 19, and 19 × 25 = 475, giving "2.475"; the
    // loop stops once the digits left are zero, so 7 halves gives "3.5".
    uint64_t thousandths = (magnitude % whole) * (1000 / whole);
    if (thousandths == 0) return text;
    text += '.';
    for (uint64_t digit = 100; digit > 0 && thousandths > 0; digit /= 10) {
        text += static_cast<char>('0' + thousandths / digit);
        thousandths %= digit;
    }
    return text;
}

std::string ScoreText(const MouseStats& stats) {
    return FigureText(stats.ScoreFortieths(), 40);
}

}  // namespace varnok
