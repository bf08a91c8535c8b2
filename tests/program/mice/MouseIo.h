#pragma once
// Line input and output of the test mice: plain read() and write() on the standard
// descriptors, so what the runner sees is exactly what a mouse wrote, when it wrote it.

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace testmouse {

inline void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written <= 0) std::_Exit(70);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// Reads one answer line from standard input, buffered; exits quietly at its end.
inline std::string ReadLine() {
    static char buffer[4096];
    static size_t start = 0;
    static size_t end = 0;
    std::string line;
    for (;;) {
        while (start < end) {
            const char c = buffer[start++];
            if (c == '\n') return line;
            line += c;
        }
        const ssize_t got = ::read(0, buffer, sizeof buffer);
        if (got <= 0) std::_Exit(71);
        start = 0;
        end = static_cast<size_t>(got);
    }
}

inline std::string Ask(std::string_view command) {
    WriteAll(1, std::string(command) + "\n");
    return ReadLine();
}

}  // namespace testmouse
