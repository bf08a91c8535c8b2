#pragma once
// The simulated mouse of a mouse program: one command line of the program in, the answer line
// out. Pure: no input or output of its own, so the headless runner, the live run in a window
// and the tests drive the same code.
//
// The mouse stands on the half-cell lattice of MouseLattice.h; it starts at the centre of (0,0)
// facing North. The size and the goals are fixed when the run starts; the true maze is handed to
// every command, because the user may edit the maze window while a program runs.
//
// Commands and answers:
//   mazeWidth, mazeHeight                    the size
//   wallFront|wallRight|wallLeft|wallBack|wallFrontLeft|wallFrontRight|wallBackLeft|wallBackRight
//     [N]                                    true when a wall is met within the first N half
//                                            steps that way (the last four 45 and 135 degrees
//                                            off the heading); N defaults to 1
//   moveForward [N], moveForwardHalf [N]     2N or N half steps along the heading (diagonal on a
//                                            diagonal heading): the mouse drives the open ones,
//                                            stops before the first blocked one and answers
//                                            crash when it could not drive them all (N < 1:
//                                            crash, no move), else ack
//   turnRight, turnRight90, turnLeft, turnLeft90, turnRight45, turnLeft45      ack
//   setWall|clearWall X Y D, setColor X Y C, clearColor X Y, clearAllColor,
//   setText X Y TEXT, clearText X Y, clearAllText           no answer
//   wasReset                                 true/false
//   ackReset                                 ack: back to (0,0) facing North
//   getStat NAME                             the figure, -1 while it has no value
// Words are separated by runs of blanks; blanks and a CR at the ends of a line are ignored.
// Unknown commands get no answer (as in the reference simulator, so a program that does not wait
// for one stays in step); a command with bad arguments that expects an answer gets the safe
// answer (false, crash, -1); extra words after a command that takes none are ignored. A count
// larger than the maze can hold answers like any other such count. Each of these leaves a log
// line, and so does every crash.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MouseDriveLog.h"
#include "MouseLattice.h"
#include "MouseStats.h"
#include "MouseWallLedger.h"
#include "core/MazeModel.h"

namespace varnok {

// What a command changed, so a window knows what to redraw and whether to pace.
enum class MouseChange : uint8_t {
    None,    // a query, an ignored line, or a refused move
    Moved,   // the mouse drove halfStepsDriven half steps
    Turned,  // a turn in place
    Walls,   // the declared walls
    Colors,  // the cell colours
    Texts,   // the cell texts
    Reset,   // ackReset put the mouse back on the start cell
};

struct MouseReply {
    std::optional<std::string> answer;  // without the line feed; none for commands without one
    MouseChange change = MouseChange::None;
    int32_t halfStepsDriven = 0;
    bool diagonal = false;   // the half steps were diagonal
    bool firstGoal = false;  // the mouse visited a goal cell for the first time in this run
};

class MouseProtocol {
public:
    static constexpr size_t kMaxText = 10;
    static constexpr const char* kColorLetters = "kbacgorwyBCAGRY";

    explicit MouseProtocol(const MouseMaze& maze);

    // Executes one line of the program (without its line feed).
    MouseReply Execute(std::string_view line, const WallMap& trueMaze);

    // The user pressed Reset: wasReset answers true until the program's ackReset.
    void PressReset() { wasReset_ = true; }
    bool WasReset() const { return wasReset_; }

    const MouseMaze& Maze() const { return maze_; }
    LatticePoint Position() const { return position_; }
    // The cell of the mouse: on an edge midpoint, the cell West or South of it.
    int32_t Cell() const { return CellIndex((position_.x - 1) / 2, (position_.y - 1) / 2); }
    MouseHeading Heading() const { return heading_; }
    const MouseStats& Stats() const { return stats_; }
    // The answer getStat gives for a figure's name; nullopt for an unknown name.
    std::optional<std::string> StatText(std::string_view name) const;

    // What the program declared. Walls: the low nibble of both cells beside each edge it set
    // (one cell on the frame). Colours: the letter, 0 for none. Texts: at most kMaxText
    // printable ASCII characters.
    const WallMap& DeclaredWalls() const { return walls_; }
    const CellBytes& Colors() const { return colors_; }
    const std::array<std::string, kCellCount>& Texts() const { return texts_; }
    // Nonzero for every cell the mouse has visited, the start cell included.
    const CellBytes& Visited() const { return visited_; }
    // For every cell, the corners its diagonal half steps cut (bits of CutCorner).
    const CellBytes& Diagonals() const { return diagonals_; }
    // The path of the best run and the tally of the whole drive, for the time model.
    const MouseDriveLog& Drive() const { return drive_; }
    // When each edge first held a declared wall the true maze lacks.
    const MouseWallLedger& WallLedger() const { return wallLedger_; }

    // The log lines written since the last call: ignored lines, bad arguments, crashes (in the
    // language of UiText). Bytes that are not printable ASCII appear as \xNN.
    std::vector<std::string> TakeLog();

private:
    MouseReply WallQuery(std::string_view line, const std::vector<std::string_view>& words,
                         int eighths, const WallMap& trueMaze);
    MouseReply Move(std::string_view line, const std::vector<std::string_view>& words,
                    int64_t halfStepsPerUnit, const WallMap& trueMaze);
    MouseReply Turn(int eighths);
    void DeclareWall(std::string_view line, const std::vector<std::string_view>& words,
                     bool present, const WallMap& trueMaze);
    void SetText(std::string_view line, const std::vector<std::string_view>& words);
    std::optional<int32_t> CellArgument(const std::vector<std::string_view>& words,
                                        std::string_view line);
    void DriveHalfStep(int64_t stepInMove, MouseReply& reply);
    void Visit(int32_t cell, MouseReply& reply);
    void Log(std::string text);
    void LogBadArguments(std::string_view line, std::string_view why);
    void LogTooLarge(std::string_view line);

    MouseMaze maze_;
    LatticePoint position_ = kStartCentre;
    MouseHeading heading_ = MouseHeading::N;
    bool wasReset_ = false;
    bool penaltyDue_ = false;
    bool goalEverEntered_ = false;
    MouseStats stats_;
    WallMap walls_{};
    CellBytes colors_{};
    std::array<std::string, kCellCount> texts_{};
    CellBytes visited_{};
    CellBytes diagonals_{};
    MouseDriveLog drive_;
    MouseWallLedger wallLedger_;
    std::vector<std::string> log_;
};

// The line without the blanks and CR at its ends: what the protocol reads of it.
std::string_view TrimmedLine(std::string_view line);

// A line of a program as a log shows it: printable ASCII kept, other bytes as \xNN, cut to
// maxBytes of the original with "..." appended.
std::string Printable(std::string_view line, size_t maxBytes = 80);

}  // namespace varnok
