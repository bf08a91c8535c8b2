// Mice that misbehave, one way each, chosen by the first argument.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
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

// One line appended in one write, so that the descendants of several runs can share a file.
void WritePid(const char* path) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) std::_Exit(74);
    WriteAll(fd, std::to_string(::getpid()) + "\n");
    ::close(fd);
}

// A descendant that outlives the mouse: it writes its pid to path, then waits for ever with
// the mouse's output pipes still open. escape: "" stays in the mouse's process group,
// "setsid" and "setpgid" leave it, "double-fork" leaves it in a grandchild whose parent exits,
// "double-fork-ends" too, and that grandchild ends by itself after 0.3 s; "double-fork-nowait"
// as "double-fork", but the mouse never waits for the middle process, which ends at once.
void StartDescendant(const char* path, const std::string& escape) {
    int ready[2];
    if (::pipe(ready) != 0) std::_Exit(72);
    const pid_t child = ::fork();
    if (child < 0) std::_Exit(73);
    if (child == 0) {
        if (escape == "setsid" && ::setsid() < 0) std::_Exit(76);
        if (escape == "setpgid" && ::setpgid(0, 0) != 0) std::_Exit(77);
        if (escape.starts_with("double-fork")) {
            const pid_t grandchild = ::fork();
            if (grandchild < 0) std::_Exit(78);
            if (grandchild > 0) std::_Exit(0);
            if (::setsid() < 0) std::_Exit(76);
        }
        WritePid(path);
        WriteAll(ready[1], "x");
        if (escape == "double-fork-ends") {
            ::usleep(300 * 1000);
            std::_Exit(0);
        }
        SleepForEver();
    }
    char byte = 0;
    if (::read(ready[0], &byte, 1) != 1) std::_Exit(75);
    if (escape == "double-fork" || escape == "double-fork-ends") ::waitpid(child, nullptr, 0);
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
    // grandchild-exits|grandchild-stays|grandchild-moves PATH [ESCAPE]
    if (mode.starts_with("grandchild-") && argc > 2) {
        StartDescendant(argv[2], argc > 3 ? argv[3] : "");
        Ask("wallFront");
        if (mode == "grandchild-exits") return 0;
        if (mode == "grandchild-moves") {
            for (;;) Ask("moveForward");
        }
        SleepForEver();
    }
    WriteAll(2, "unknown mode " + mode + "\n");
    return 64;
}
