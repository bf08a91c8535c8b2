// Mice that misbehave, one way each, chosen by the first argument.

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "MouseIo.h"

using testmouse::Ask;
using testmouse::WriteAll;

namespace {

[[noreturn]] void SleepForEver() {
    for (;;) ::pause();
}

// A descendant that outlives the mouse: it writes its pid to path, then waits for ever with
// the mouse's output pipes still open.
void StartGrandchild(const char* path) {
    int ready[2];
    if (::pipe(ready) != 0) std::_Exit(72);
    const pid_t child = ::fork();
    if (child < 0) std::_Exit(73);
    if (child == 0) {
        const std::string temporary = std::string(path) + ".part";
        FILE* file = std::fopen(temporary.c_str(), "w");
        if (file == nullptr) std::_Exit(74);
        std::fprintf(file, "%d\n", static_cast<int>(::getpid()));
        std::fclose(file);
        std::rename(temporary.c_str(), path);
        WriteAll(ready[1], "x");
        SleepForEver();
    }
    char byte = 0;
    if (::read(ready[0], &byte, 1) != 1) std::_Exit(75);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "long-line") {
        WriteAll(1, "setText 0 0 " + std::string(10000, 'x') + "\n");
        WriteAll(2, std::string(10000, 'e') + "\n");
        WriteAll(2, "wallFront => " + Ask("wallFront") + "\n");
        return 0;
    }
    if (mode == "non-ascii") {
        WriteAll(1, "m\xC3\xA9veForward\n\xFF\xFE\x01\n");
        WriteAll(2, "\xE8\xBF\xB7\xE8\xB7\xAF \xFF\n");
        WriteAll(2, "wallFront => " + Ask("wallFront") + "\n");
        return 0;
    }
    if (mode == "flood-commands") {
        // Never reads an answer.
        for (;;) WriteAll(1, "wallFront\n");
    }
    if (mode == "flood-errors") {
        const std::string line(100, 'e');
        for (;;) WriteAll(2, line + "\n");
    }
    if (mode == "no-newline") {
        WriteAll(1, "moveForward\nmoveForward");
        return 0;
    }
    if (mode == "exit-at-once") return 0;
    if (mode == "never-answers") SleepForEver();
    if (mode == "abort") std::abort();
    if (mode == "close-input") {
        ::close(0);
        WriteAll(1, "wallFront\nmoveForward\n");
        return 0;
    }
    if (mode == "exit-nonzero") {
        WriteAll(2, "giving up\n");
        return 3;
    }
    if (mode == "grandchild-exits" && argc > 2) {
        StartGrandchild(argv[2]);
        Ask("wallFront");
        return 0;
    }
    if (mode == "grandchild-stays" && argc > 2) {
        StartGrandchild(argv[2]);
        Ask("wallFront");
        SleepForEver();
    }
    WriteAll(2, "unknown mode " + mode + "\n");
    return 64;
}
