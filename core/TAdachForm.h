#pragma once
// The search state of the simulated mouse and the search engine that works on it: the step map,
// route extraction and the leg planner. The application holds exactly one instance; tests and
// the headless runner make fresh ones. Nothing here allocates while it runs.

#include <array>
#include <cstdint>

#include "MazeModel.h"
#include "RouteResult.h"

namespace varnok {

// Route codes: 0x80 + n run n cells (0xC0 + n over visited cells); 0x02 right, 0x08 left,
// 0x04 U-turn (+0x40 at a visited cell); 0 terminates. Stored last code first.
//
// A route of m moves needs up to 2m codes and a route can have up to 1023 moves, so the buffer
// holds 2048 bytes: no route can be written past its end.
inline constexpr int kRouteCapacity = 2048;
using RouteCodes = std::array<uint8_t, kRouteCapacity>;

class TAdachForm;

// The one view operation the planner is given: it shows the course (a route from cell 0 heading
// North to the goals). It must read the codes before it returns; the planner overwrites them.
class CourseView {
public:
    virtual ~CourseView() = default;
    virtual void ShowCourse(const TAdachForm& state, int routeIndex) = 0;
};

// Which implementation BuildStepMap uses. Both give identical results; the literal scan is kept
// as the reference for differential tests and benchmarks.
enum class StepMapForm { Fast, Literal };

class TAdachForm {
public:
    TAdachForm();

    // --- The search state, in its order. ---------------------------------------------------
    int32_t MazeHeight = 0;  // rows (y), 1..32 whenever the engine runs
    int32_t MazeWidth = 0;   // columns (x), 1..32
    int32_t TurnCost = 0;    // -1 diagonal priority, 0 fewest cells, 1.. straight priority
    int32_t Pos = 0;         // cell index of the mouse
    uint8_t Head = 0;        // heading code of the mouse
    WallMap KnownMap{};      // the mouse's map: sensed walls in the low nibble, frame in both
    CellBytes VisitedMap{};  // 255 visited, 0 not
    CellBytes TargetMap{};   // 255 = target of the next step-map search
    CellWords StepMap{};     // 4095 = unreached
    CellBytes DirMap{};      // heading with which each cell was reached; 0 = unreached
    int32_t FoundCell = 0;   // where the last step map stopped
    RouteCodes Route{};      // route codes; index 0 always holds the terminator
    CellBytes RouteMarks{};  // 255 = unvisited cell of the last extracted route
    int32_t RouteUnvisited = 0;
    int32_t Algorithm = 0;  // search algorithm 0..3
    int32_t Goal1 = 0;
    int32_t Goal2 = 0;
    int32_t Goal3 = 0;
    int32_t Goal4 = 0;

    // --- Wiring, not part of the mouse's state. --------------------------------------------
    CourseView* courseView = nullptr;  // nothing is shown when no view is attached
    StepMapForm stepMapForm = StepMapForm::Fast;

    // --- Search state operations. -----------------------------------------------------------
    // 0: mouse to cell 0 heading North. 1: only the start cell visited. 2: KnownMap cleared,
    // then 3. 3: cell 0 := 0x44, cell 32 := 0x11, boundary walls ORed in. Others: nothing.
    void ResetState(int32_t mode);
    // 0x22 right, 0x88 left, 0x44 back (tested in that order); anything else keeps Head.
    void Turn(uint8_t turn);
    // Records sensed relative walls of a cell: merge 0 replaces the low nibble, else ORs it in.
    // The high nibble never changes. The cell becomes visited.
    void RecordWalls(int32_t cell, uint8_t heading, uint8_t walls, int32_t merge);
    // value >= -1: stored, returns 0. Below -1: ignored, returns the current TurnCost.
    int32_t SetTurnCost(int32_t value);
    static void FillBytes(uint8_t* array, uint8_t value);    // exactly 1024 bytes
    static void FillWords(int32_t* array, int32_t value);    // exactly 1024 words

    // --- Step map. ------------------------------------------------------------------------
    // Spreads step values from start (facing heading) over KnownMap until the cheapest target
    // is taken. Returns its level (0..1023, = StepMap[FoundCell]) or 1024 when none was taken.
    // knownOnly keeps the spread to edges next to a visited cell, or into a target.
    int32_t BuildStepMap(int32_t start, uint8_t heading, int32_t knownOnly);
    // The literal level-by-level scan over all cells; same results, used as the reference.
    int32_t BuildStepMapLiteral(int32_t start, uint8_t heading, int32_t knownOnly);

    // --- Route codes. ---------------------------------------------------------------------
    // Walks DirMap back from last to first, writing Route (reverse travel order), RouteMarks and
    // RouteUnvisited. Returns the index of the first code in travel order (0: empty route).
    // Precondition: the last BuildStepMap started at first and reached last.
    int32_t ExtractRoute(int32_t first, int32_t last);

    // --- Leg planner. ---------------------------------------------------------------------
    RouteResult PlanNextLeg();
    // 0 complete; 1 both reach the goals at different levels; -1 only the optimistic search
    // reaches them; -2 neither. Leaves TargetMap holding the goals.
    int32_t ExploreDone();
    // A route from cell with heading to the goals (toGoals != 0) or to the start, handed out
    // only while it crosses an unvisited cell; Finished when it crosses none; NoRoute.
    RouteResult RouteVia(int32_t cell, uint8_t heading, int32_t toGoals);
    // The shortest route over known edges from cell 0 heading North to the goals.
    RouteResult FinalRoute();

private:
    int32_t BuildStepMapFast(int32_t start, uint8_t heading, int32_t knownOnly);
    template <bool kKnownOnly>
    int32_t SpreadFast(int32_t start, uint8_t heading);
    void ImposeFrameAndClearMaps(int32_t start, uint8_t heading);
    void SetTargetsToGoals();
    void SetTargetsToStart();
    void SetTargetsToCourseMarks();
    RouteResult PlanToTargets();
    RouteResult CourseCheck();
    RouteResult ShuttleBranch(bool headingForGoals);
    RouteResult CourseBranch();
    void CutVisitedTail();
    void ShowCourse(const RouteResult& course);

    // Work space of the fast step map: a ring of per-level cell bitsets. Lives here so that a
    // search allocates nothing.
    static constexpr int kRingSlots = 64;
    static constexpr int kWordsPerSlot = kCellCount / 64;
    std::array<std::array<uint64_t, kWordsPerSlot>, kRingSlots> levelCells_{};
    std::array<uint16_t, kRingSlots> levelWordsInUse_{};
};

}  // namespace varnok
