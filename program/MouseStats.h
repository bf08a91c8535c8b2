#pragma once
// The figures of a mouse program's run, as the protocol's users know them from its simulator, in
// cells: a program that drives whole cells only scores exactly as there.
//
// Distance counts half a cell per half step driven (straight or diagonal), turns count one per
// quarter turn and half per 45 degrees (a 180 counts 2). A run goes from leaving the start cell's
// centre to first visiting a goal cell; coming back to the start cell's centre, or ackReset,
// abandons the run under way. The effective distance counts, within one move command, the first
// four half steps half a cell each and every further one a quarter (a whole cell after the second
// counts half); the run after an ackReset starts with a penalty of 15 (which counts in the total
// effective distance too). The best run is the one with the lowest effective distance + turns;
// the first of equals stays.
//
// Figures are kept in exact units (half steps, 45-degree turns, quarter cells, fortieths of the
// score), so every figure is exact and prints the same everywhere.

#include <cstdint>
#include <string>

namespace varnok {

struct MouseStats {
    int64_t totalHalfSteps = 0;
    int64_t totalTurns45 = 0;
    int64_t totalEffectiveQuarters = 0;

    bool runUnderWay = false;      // left the start cell and no goal cell visited since
    int64_t currentHalfSteps = 0;  // of the run under way, or of the last run when none is
    int64_t currentTurns45 = 0;
    int64_t currentEffectiveQuarters = 0;

    bool hasBestRun = false;  // some run reached a goal cell
    int64_t bestHalfSteps = 0;
    int64_t bestTurns45 = 0;
    int64_t bestEffectiveQuarters = 0;

    int64_t crashes = 0;       // move commands answered crash
    int64_t cellsVisited = 1;  // distinct cells visited, the start cell included
    int64_t commands = 0;      // non-blank lines the program wrote

    bool GoalReached() const { return hasBestRun; }
    // best turns + best effective distance + 0.1 x (total turns + total effective distance),
    // in fortieths; 2000 (80000 fortieths) while no run has reached a goal cell.
    int64_t ScoreFortieths() const;
};

// A figure of `units` 1/`perWhole` each as a decimal: "3", "3.5", "12.375". perWhole divides 1000.
std::string FigureText(int64_t units, int64_t perWhole);
inline std::string HalvesText(int64_t halves) {
    return FigureText(halves, 2);
}
inline std::string QuartersText(int64_t quarters) {
    return FigureText(quarters, 4);
}
// "2000", "41.2", "12.375": the score.
std::string ScoreText(const MouseStats& stats);

}  // namespace varnok
