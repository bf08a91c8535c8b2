#pragma once
// The simulated mouse of a mouse program: one command line of the program in, the answer line
// out. Pure: no input or output of its own, so the headless runner, the live run in a window
// and the tests drive the same code.
//
// Coordinates are cells (x East, y North, (0,0) the start cell); the mouse starts in (0,0)
// facing North. The size and the goals are fixed when the run starts; the true maze is handed
// to every command, because the user may edit the maze window while a program runs. An edge is
// a wall when either cell beside it records it (in either nibble of its wall byte) or when it
// lies on the frame of the size; every cell outside the size counts as walled off.
//
// Commands and answers:
//   mazeWidth, mazeHeight                    the size
//   wallFront|wallRight|wallLeft|wallBack [N] true/false: the edge N half cells away (N odd;
//                                            1 = the current cell's side); even N: false
//   moveForward [N]                          ack, or crash (a wall in the way or N < 1; the mouse
//                                            does not move at all)
//   turnRight, turnRight90, turnLeft, turnLeft90            ack
//   turnRight45, turnLeft45, moveForwardHalf [N]            crash (no diagonals; logged once)
//   setWall|clearWall X Y D, setColor X Y C, clearColor X Y, clearAllColor,
//   setText X Y TEXT, clearText X Y, clearAllText           no answer
//   wasReset                                 true/false
//   ackReset                                 ack: back to (0,0) facing North
//   getStat NAME                             the figure, -1 while it has no value
// Words are separated by runs of blanks; blanks and a CR at the ends of a line are ignored.
// Unknown commands are ignored; a command with bad arguments that expects an answer gets the
// safe answer (false, crash, -1); extra words after a command that takes none are ignored.
// Each of these leaves a log line, and so does every crash.

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "MouseStats.h"
#include "core/MazeModel.h"

namespace varnok {

// The maze settings of the run: size 1..32 each way, goals are cell indices inside it.
struct MouseMaze {
    int32_t width = 32;
    int32_t height = 32;
    std::array<int32_t, 4> goals{528, 528, 528, 528};

    bool Contains(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height;
    }
    bool IsGoal(int32_t cell) const;
};

// What a command changed, so a window knows what to redraw and whether to pace.
enum class MouseChange : uint8_t {
    None,    // a query, an ignored line, or a refused move
    Moved,   // the mouse drove cellsDriven cells
    Turned,  // a quarter turn in place
    Walls,   // the declared walls
    Colors,  // the cell colours
    Texts,   // the cell texts
    Reset,   // ackReset put the mouse back on the start cell
};

struct MouseReply {
    std::optional<std::string> answer;  // without the line feed; none for commands without one
    MouseChange change = MouseChange::None;
    int32_t cellsDriven = 0;
    bool firstGoal = false;  // the mouse entered a goal cell for the first time in this run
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
    int32_t Cell() const { return cell_; }        // cell index of the mouse
    uint8_t Heading() const { return heading_; }  // North, East, South or West
    const MouseStats& Stats() const { return stats_; }
    // The answer getStat gives for a figure's name; nullopt for an unknown name.
    std::optional<std::string> StatText(std::string_view name) const;

    // What the program declared. Walls: the low nibble of both cells beside each edge it set
    // (one cell on the frame). Colours: the letter, 0 for none. Texts: at most kMaxText
    // printable ASCII characters.
    const WallMap& DeclaredWalls() const { return walls_; }
    const CellBytes& Colors() const { return colors_; }
    const std::array<std::string, kCellCount>& Texts() const { return texts_; }
    // Nonzero for every cell the mouse has entered, the start cell included.
    const CellBytes& Visited() const { return visited_; }

    // The log lines written since the last call: ignored lines, bad arguments, unsupported
    // commands, crashes. Bytes that are not printable ASCII appear as \xNN.
    std::vector<std::string> TakeLog();

private:
    MouseReply WallQuery(std::string_view line, const std::vector<std::string_view>& words,
                         uint8_t side, const WallMap& trueMaze);
    MouseReply MoveForward(std::string_view line, const std::vector<std::string_view>& words,
                           const WallMap& trueMaze);
    MouseReply Turn(uint8_t newHeading);
    MouseReply Unsupported(std::string_view command);
    void DeclareWall(std::string_view line, const std::vector<std::string_view>& words,
                     bool present);
    void SetText(std::string_view line, const std::vector<std::string_view>& words);
    std::optional<int32_t> CellArgument(const std::vector<std::string_view>& words,
                                        std::string_view line);
    void EnterCell(int32_t cell, int32_t stepInMove, MouseReply& reply);
    void Log(std::string text);
    void LogBadArguments(std::string_view line, std::string_view why);

    MouseMaze maze_;
    int32_t cell_ = 0;
    uint8_t heading_ = North;
    bool wasReset_ = false;
    bool penaltyDue_ = false;
    bool goalEverEntered_ = false;
    MouseStats stats_;
    WallMap walls_{};
    CellBytes colors_{};
    std::array<std::string, kCellCount> texts_{};
    CellBytes visited_{};
    std::set<std::string, std::less<>> unsupportedLogged_;
    std::vector<std::string> log_;
};

// Whether the edge on side (a heading code) of cell (x, y) is a wall for a mouse in a maze of
// the given size: recorded by either cell beside it, or on or beyond the frame.
bool EdgeWalled(const WallMap& trueMaze, const MouseMaze& maze, int32_t x, int32_t y, uint8_t side);

// A line of a program as a log shows it: printable ASCII kept, other bytes as \xNN, cut to
// maxBytes of the original with "..." appended.
std::string Printable(std::string_view line, size_t maxBytes = 80);

}  // namespace varnok
