#pragma once
// The figures of a mouse program's run, as the protocol's users know them from its simulator.
//
// Distance counts cells driven, turns count quarter turns (a 180 counts 2). A run goes from
// leaving the start cell to first entering a goal cell; entering the start cell again, or
// ackReset, abandons the run under way. The effective distance counts each cell after the
// second of one moveForward as half a cell, and the run after an ackReset starts with a
// penalty of 15 (which counts in the total effective distance too). The best run is the one
// with the lowest effective distance + turns; the first of equals stays.
//
// Effective distances are kept in half cells and the score in twentieths, so every figure is
// exact and prints the same everywhere.

#include <cstdint>
#include <string>

namespace varnok {

struct MouseStats {
    int64_t totalDistance = 0;
    int64_t totalTurns = 0;
    int64_t totalEffectiveHalves = 0;

    bool runUnderWay = false;     // left the start cell and no goal cell entered since
    int64_t currentDistance = 0;  // of the run under way, or of the last run when none is
    int64_t currentTurns = 0;
    int64_t currentEffectiveHalves = 0;

    bool hasBestRun = false;  // some run reached a goal cell
    int64_t bestDistance = 0;
    int64_t bestTurns = 0;
    int64_t bestEffectiveHalves = 0;

    int64_t crashes = 0;       // moveForward commands answered crash
    int64_t cellsVisited = 1;  // distinct cells entered, the start cell included
    int64_t commands = 0;      // non-blank lines the program wrote

    bool GoalReached() const { return hasBestRun; }
    // best turns + best effective distance + 0.1 x (total turns + total effective distance),
    // in twentieths; 2000 (40000 twentieths) while no run has reached a goal cell.
    int64_t ScoreTwentieths() const;
};

// "3", "3.5": a count of half cells as a decimal.
std::string HalvesText(int64_t halves);
// "2000", "41.2", "12.35": the score as a decimal without trailing zeros.
std::string ScoreText(const MouseStats& stats);

}  // namespace varnok
