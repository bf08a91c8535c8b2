#pragma once
// What a run did, step by step, kept small enough to hold a whole 32 x 32 run: the cells the
// mouse drove (with the walls it sensed there), and per planning round the info window's walls
// and marks as changes against the round before, the courses and the leg drawn, and the step map
// the leg was planned on (again as changes). Enough to redraw both windows as they were after
// any step, and to write the run out for analysis.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/MazeModel.h"
#include "core/TAdachForm.h"

namespace varnok {

class RunHistory {
public:
    struct Cell {
        uint16_t cell = 0;
        uint8_t heading = 0;  // heading code on arrival
        uint8_t walls = 0;    // sensed walls there, absolute, low nibble (West 1 .. South 8)
        int32_t round = 0;    // the planning round whose leg drove it
    };
    template <typename T>
    struct Change {
        uint16_t cell;
        T value;
    };
    // One turn of the leg loop: the info window redrawn, the planner asked, and (unless the run
    // ended there) a leg driven.
    struct Round {
        std::vector<Change<uint8_t>> walls;  // the info window's walls, against the round before
        std::vector<Change<uint8_t>> marks;  // its visited marks, likewise
        std::vector<std::vector<uint8_t>> courses;  // blue courses drawn while planning
        bool hasLeg = false;
        std::vector<uint8_t> leg;  // the leg's route codes in travel order
        uint16_t legCell = 0;      // where the leg starts
        uint8_t legHeading = 0;
        std::vector<Change<int32_t>> stepMap;  // the planner's step map, against the round before
        int32_t firstStep = 0;                 // steps driven before this round
    };
    // How the run ended, when it did on its own.
    struct Ending {
        bool hasRoute = false;
        std::vector<uint8_t> route;  // the final route in travel order, drawn from cell 0 North
        bool showStepNumbers = false;
        CellWords stepNumbers{};
    };

    // A new run on trueMaze: everything recorded before is dropped.
    void Begin(const WallMap& trueMaze, const CellBytes& trueMarks,
               const std::array<int32_t, 4>& goals);
    // The info window redrawn with these contents at the top of the leg loop.
    void BeginRound(const WallMap& infoWalls, const CellBytes& infoMarks);
    // A course drawn in blue while planning: codes from route[index] downwards.
    void AddCourse(const RouteCodes& route, int index);
    // The leg planned in this round, with the step map it was planned on.
    void SetLeg(const RouteCodes& route, int index, int cell, uint8_t heading,
                const CellWords& stepMap);
    // A cell driven: relative sensed walls as the mouse reads them.
    void AddCell(int cell, uint8_t heading, uint8_t sensedRelative);
    // The run has ended on its own (not stopped); route may be null.
    void End(const RouteCodes* route, int index, const CellWords* stepNumbers);

    const WallMap& TrueMaze() const { return trueMaze_; }
    const CellBytes& TrueMarks() const { return trueMarks_; }
    const std::array<int32_t, 4>& Goals() const { return goals_; }
    const std::vector<Cell>& Cells() const { return cells_; }
    const std::vector<Round>& Rounds() const { return rounds_; }
    const std::optional<Ending>& Ended() const { return ending_; }
    // Steps 0..StepCount(): 0 before the first cell, k after the k-th; the last step of an ended
    // run is its final picture.
    int StepCount() const { return static_cast<int>(cells_.size()); }

    // The round whose picture is on the info window at step (clamped to 0..StepCount()).
    int RoundAt(int step) const;
    // The info window's walls and marks as drawn at the top of round.
    void InfoContentsAt(int round, WallMap& walls, CellBytes& marks) const;
    // The step map the round's leg was planned on (all 4095 before the first leg).
    CellWords StepMapAt(int round) const;

    // Heap and object bytes held, for the memory figure.
    size_t Bytes() const;

private:
    WallMap trueMaze_{};
    CellBytes trueMarks_{};
    std::array<int32_t, 4> goals_{};
    WallMap lastWalls_{};
    CellBytes lastMarks_{};
    CellWords lastStepMap_{};
    std::vector<Cell> cells_;
    std::vector<Round> rounds_;
    std::optional<Ending> ending_;
};

// The codes from route[index] downwards to the first 0 byte, in travel order.
std::vector<uint8_t> RouteFrom(const RouteCodes& route, int index);
// A route buffer holding codes (travel order) the way the planner stores them: index 0 the
// terminator, the first code at the returned index.
int ToRouteBuffer(const std::vector<uint8_t>& codes, RouteCodes& route);

}  // namespace varnok
