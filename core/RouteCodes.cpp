// Route extraction: DirMap walked back from the target, written as run and turn codes.

#include <cassert>

#include "TAdachForm.h"

namespace varnok {

int32_t TAdachForm::ExtractRoute(int32_t first, int32_t last) {
    FillBytes(RouteMarks.data(), 0);
    RouteUnvisited = 0;
    Route[0] = 0;

    int32_t w = 0;
    const auto write = [&](uint8_t code) {
        // A route has at most 1023 moves and two codes per move, so this never fails.
        assert(w + 1 < kRouteCapacity);
        Route[++w] = code;
    };

    int32_t run = 0;
    int32_t cell = last;
    uint8_t heading = DirMap[last];
    uint8_t runFlag = VisitedMap[last] & 0x40;
    while (cell != first) {
        if (VisitedMap[cell] == 0) {
            RouteMarks[cell] = 255;
            ++RouteUnvisited;
        }
        ++run;  // the move into cell belongs to the pending run
        const int32_t previous = cell + StepDelta(Reversed(heading));
        const uint8_t arrived = DirMap[previous];
        const uint8_t previousFlag = VisitedMap[previous] & 0x40;
        if (arrived == heading) {
            if (previousFlag != runFlag) {
                write(static_cast<uint8_t>(0x80 | runFlag | run));
                run = 0;
                runFlag = previousFlag;
            }
        } else {
            write(static_cast<uint8_t>(0x80 | runFlag | run));
            run = 0;
            uint8_t turn = 0x04;  // arrived reversed
            if (arrived == TurnedLeft(heading)) {
                turn = 0x02;  // heading is arrived turned right
            } else if (arrived == TurnedRight(heading)) {
                turn = 0x08;
            }
            write(static_cast<uint8_t>(turn | previousFlag));
            heading = arrived;
            runFlag = previousFlag;
        }
        cell = previous;
    }
    if (run > 0) write(static_cast<uint8_t>(0x80 | runFlag | run));
    return w;
}

}  // namespace varnok
