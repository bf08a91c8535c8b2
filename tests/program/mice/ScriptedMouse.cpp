// A mouse that runs the script given as its arguments, one command line per argument, sent as
// is with a line feed. "?LINE" sends LINE and waits for its answer, then writes
// "LINE => ANSWER" to standard error; "!exit N" ends with status N.

#include <cstdlib>
#include <string>

#include "MouseIo.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        if (step.rfind("!exit ", 0) == 0) return std::atoi(step.c_str() + 6);
        if (!step.empty() && step.front() == '?') {
            const std::string line = step.substr(1);
            const std::string answer = testmouse::Ask(line);
            testmouse::WriteAll(2, line + " => " + answer + "\n");
        } else {
            testmouse::WriteAll(1, step + "\n");
        }
    }
    return 0;
}
