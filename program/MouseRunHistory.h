#pragma once
// What a mouse program's run did, command by command, kept small enough for a long run: per
// command where the mouse stands and faces, the command and its answer, and the declared walls,
// colours and texts, the visited cells and the diagonal path as changes against the command
// before. Full copies of that state (checkpoints) every few thousand changes let any step be
// rebuilt quickly. Enough to redraw the run's windows as they were after any command.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MouseLattice.h"
#include "MouseProtocol.h"
#include "core/MazeModel.h"

namespace varnok {

// The state of a run after some command: what the windows of the run draw.
struct MouseRunState {
    int step = -1;  // commands executed; -1: none yet, MouseRunHistory::Seek starts afresh
    LatticePoint position = kStartCentre;
    MouseHeading heading = MouseHeading::N;
    WallMap walls{};  // declared
    CellBytes colors{};
    std::array<std::string, kCellCount> texts{};
    CellBytes visited{};
    CellBytes diagonals{};
};

class MouseRunHistory {
public:
    template <typename T>
    struct Change {
        uint16_t cell;
        T value;
    };
    // One command; the *End fields are where its changes end in each list (they begin where the
    // command before ends them).
    struct Step {
        LatticePoint position;  // after the command
        MouseHeading heading = MouseHeading::N;
        uint16_t cell = 0;         // MouseProtocol::Cell() after the command
        bool visitedNew = false;   // it visited a cell not visited before
        bool enteredCell = false;  // it took the mouse into another cell or through one
        bool hasAnswer = false;
        uint32_t commandEnd = 0;  // in the text pool: the command, then its answer
        uint32_t answerEnd = 0;
        uint32_t wallsEnd = 0;
        uint32_t colorsEnd = 0;
        uint32_t textsEnd = 0;
        uint32_t visitedEnd = 0;
        uint32_t diagonalsEnd = 0;
        uint64_t outputEnd = 0;  // lines of the run's output written by the end of the command
    };

    // Changes between two checkpoints.
    static constexpr size_t kCheckpointChanges = 4096;
    // Commands kept at most (about 130 bytes each): a program that runs for ever keeps its
    // first ones.
    static constexpr size_t kDefaultMaxSteps = 1'000'000;

    explicit MouseRunHistory(size_t maxSteps = kDefaultMaxSteps) : maxSteps_(maxSteps) {}

    // A new run on trueMaze, with protocol as it stands before its first command; whatever was
    // recorded before is dropped.
    void Begin(const WallMap& trueMaze, const MouseProtocol& protocol);
    // The command line just executed by protocol with reply. outputLines: the lines of the run's
    // output so far (its notes on the command included). Ignored once the history is full.
    void Add(std::string_view line, const MouseReply& reply, const MouseProtocol& protocol,
             uint64_t outputLines);
    // The run is over: no more steps come (and the lists give back their spare room).
    void End();

    // Commands came after the history was full; they are not kept.
    bool Full() const { return full_; }
    const WallMap& TrueMaze() const { return trueMaze_; }
    const MouseMaze& Maze() const { return maze_; }
    bool Ended() const { return ended_; }
    // Steps 0..StepCount(): 0 before the first command, k after the k-th.
    int StepCount() const { return static_cast<int>(steps_.size()); }
    const std::vector<Step>& Steps() const { return steps_; }
    // The k-th command (1..StepCount()) as the log shows it, and its answer.
    std::string_view Command(int step) const;
    std::optional<std::string_view> Answer(int step) const;
    // Where the mouse stands after step (the start at 0).
    LatticePoint PositionAt(int step) const;
    MouseHeading HeadingAt(int step) const;
    int CellAt(int step) const;
    // The steps at which the mouse had entered another cell: 0, every command that took it into
    // or through another cell, and the last step.
    std::vector<int> CellSteps() const;
    // The step a line of the run's output belongs to: the first command by whose end it was
    // written (the program's own prints come before the command they explain); lines written
    // after the last command belong to the last step.
    int StepOfOutputLine(uint64_t line) const;
    // The output lines [first, end) of step: those StepOfOutputLine gives step for.
    std::pair<uint64_t, uint64_t> OutputLinesOf(int step) const;

    // When the program declared and revealed each wall, by command number (a step's number):
    // judged as of a step, it gives the map errors of that step.
    const MouseWallLedger& WallLedger() const { return ledger_; }

    // Brings state to step (clamped to 0..StepCount()): forward from where it stands, or from the
    // nearest checkpoint before step.
    void Seek(MouseRunState& state, int step) const;

    // Heap and object bytes held, for the memory figure.
    size_t Bytes() const;

private:
    void Checkpoint();
    void ApplyStep(MouseRunState& state, int step) const;

    size_t maxSteps_;
    WallMap trueMaze_{};
    MouseMaze maze_;
    bool ended_ = false;
    bool full_ = false;
    std::vector<Step> steps_;
    std::string pool_;
    std::vector<Change<uint8_t>> walls_;
    std::vector<Change<uint8_t>> colors_;
    std::vector<Change<std::string>> texts_;
    std::vector<Change<uint8_t>> visited_;
    std::vector<Change<uint8_t>> diagonals_;
    MouseWallLedger ledger_;  // the protocol's, copied whenever it changed
    MouseRunState last_;      // the state after the newest step
    std::vector<MouseRunState> checkpoints_;
    size_t changesSinceCheckpoint_ = 0;
};

}  // namespace varnok
