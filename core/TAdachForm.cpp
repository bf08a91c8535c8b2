#include "TAdachForm.h"

#include <algorithm>

namespace varnok {

TAdachForm::TAdachForm() {
    // (15,15) until the main window sets the goals from the maze settings.
    Goal1 = Goal2 = Goal3 = Goal4 = CellIndex(15, 15);
}

void TAdachForm::FillBytes(uint8_t* array, uint8_t value) { std::fill_n(array, kCellCount, value); }

void TAdachForm::FillWords(int32_t* array, int32_t value) { std::fill_n(array, kCellCount, value); }

void TAdachForm::ResetState(int32_t mode) {
    switch (mode) {
        case 0:
            Pos = 0;
            Head = North;
            return;
        case 1:
            FillBytes(VisitedMap.data(), 0);
            VisitedMap[0] = 255;  // the start counts as visited, though nothing was sensed there
            return;
        case 2:
            FillBytes(KnownMap.data(), 0);
            [[fallthrough]];
        case 3:
            // Cell 32 gets the start cell's East wall too, so it stands on both sides.
            KnownMap[32] = West;
            ApplyBoundaryWalls(KnownMap, MazeWidth, MazeHeight);
            return;
        default:
            return;
    }
}

void TAdachForm::Turn(uint8_t turn) {
    if (turn & kRight) {
        Head = TurnedRight(Head);
    } else if (turn & kLeft) {
        Head = TurnedLeft(Head);
    } else if (turn & kBack) {
        Head = Reversed(Head);
    }
}

void TAdachForm::RecordWalls(int32_t cell, uint8_t heading, uint8_t walls, int32_t merge) {
    const uint8_t sides = RelativeToAbsolute(walls, heading) & 0x0F;
    if (merge == 0) {
        KnownMap[cell] = static_cast<uint8_t>((KnownMap[cell] & 0xF0) | sides);
    } else {
        KnownMap[cell] |= sides;
    }
    VisitedMap[cell] = 255;
}

int32_t TAdachForm::SetTurnCost(int32_t value) {
    if (value < -1) return TurnCost;
    TurnCost = value;
    return 0;
}

}  // namespace varnok
