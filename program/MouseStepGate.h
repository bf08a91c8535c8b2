#pragma once
// Stepping through a live run of a mouse program: the gate decides whether the program's next
// command may be executed (and so answered) now. While the gate is shut the program simply waits
// for its answer; the gate keeps the time it was shut, so that the program's time limit counts
// only while it runs. Executing a command is the same whether the gate was ever shut or not, so
// stepping changes no figure of the run.
//
// Times are milliseconds of one steady clock of the caller's choice, handed in with every order,
// so that tests drive the gate with scripted times.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "MouseLattice.h"
#include "MouseProtocol.h"

namespace varnok {

class MouseStepGate {
public:
    enum class Mode : uint8_t {
        Run,         // every command
        Paused,      // none
        OneCommand,  // one more command, then Paused
        NextCell,    // until the mouse has entered a cell, then Paused
        ToCell,      // until the mouse enters Target(), then Paused
    };

    // The user's orders, each taking effect at nowMs.
    void Continue(int64_t nowMs) { Open(Mode::Run, nowMs); }
    void Pause(int64_t nowMs);
    void StepCommand(int64_t nowMs) { Open(Mode::OneCommand, nowMs); }
    void StepCell(int64_t nowMs) { Open(Mode::NextCell, nowMs); }
    // Runs until the mouse next enters cell (a cell index), also when it stands there now.
    void RunToCell(int32_t cell, int64_t nowMs);

    // A new run: Run, nothing paused so far.
    void Reset() { *this = MouseStepGate(); }

    bool MayExecute() const { return mode_ != Mode::Paused; }
    Mode CurrentMode() const { return mode_; }
    // The cell of ToCell, else -1.
    int32_t Target() const { return mode_ == Mode::ToCell ? target_ : -1; }

    // A line of the program has just been executed: counted says whether it was a command (a
    // blank line is none), from and heading are where the mouse stood and faced before it, reply
    // what it did. True when the gate shut after it.
    bool Executed(bool counted, LatticePoint from, MouseHeading heading, const MouseReply& reply,
                  int64_t nowMs);

    // Milliseconds the gate was shut, up to nowMs.
    int64_t PausedMs(int64_t nowMs) const;

private:
    void Open(Mode mode, int64_t nowMs);

    Mode mode_ = Mode::Run;
    int32_t target_ = -1;
    int64_t pausedMs_ = 0;
    int64_t shutSinceMs_ = 0;
};

// The cells a command made the mouse enter, in order, as the protocol visits them: the cell of
// every centre a straight half step reached and every cell a diagonal half step crossed; the
// start cell for ackReset; none for anything else.
std::vector<int32_t> CellsEntered(LatticePoint from, MouseHeading heading, const MouseReply& reply);

// A cell typed by the user, "x,y" (blanks and one pair of parentheses allowed), inside a maze of
// width x height cells; nullopt for anything else.
std::optional<int32_t> ParseCellText(std::string_view text, int32_t width, int32_t height);
// Why ParseCellText refused text: not two whole numbers x,y at all, or a cell outside the maze.
enum class CellTextFault : uint8_t { NotACell, Outside };
CellTextFault CellTextFaultOf(std::string_view text);

}  // namespace varnok
