// Asks wallFront as many times as its argument says, waiting for each answer, then exits: the
// round trip of the protocol and nothing else.

#include <cstdlib>

#include "MouseIo.h"

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 1000;
    for (long i = 0; i < count; ++i) {
        testmouse::WriteAll(1, "wallFront\n");
        const std::string answer = testmouse::ReadLine();
        if (answer != "true" && answer != "false") return 3;
    }
    return 0;
}
