// Left-hand wall follower for the stdin/stdout mouse protocol.
//
// It keeps a hand on the left wall until it enters a goal cell (VARNOK_GOALS, else the centre)
// that the simulator counts as a goal (getStat best-run-distance answers something else than -1), then exits 0.
// A wall follower never finds a goal that stands on an island of walls, so it gives up after
// 4 x width x height moves. Commands go to stdout, answers come from stdin, debug prints to stderr.
//
// Build: g++ -std=c++20 -O2 left_hand.cpp -o mouse-left-hand
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Headings: 0 north, 1 east, 2 south, 3 west; (0,0) is the start cell in the South-West.
constexpr int kDx[4] = {0, 1, 0, -1};
constexpr int kDy[4] = {1, 0, -1, 0};

[[noreturn]] void fail(const std::string& why) {
    std::cerr << "left-hand: " << why << std::endl;
    std::exit(1);
}

// Sends one command and returns the answer without trailing blanks or '\r'.
std::string ask(const std::string& command) {
    std::cout << command << std::endl;  // endl flushes: the simulator waits for the line
    std::string line;
    if (!std::getline(std::cin, line)) fail("no answer to '" + command + "'");
    line.erase(line.find_last_not_of(" \t\r") + 1);
    return line;
}

bool askBool(const std::string& command) {
    return ask(command) == "true";
}

int askInt(const std::string& command) {
    std::string answer = ask(command);
    char* end = nullptr;
    long value = std::strtol(answer.c_str(), &end, 10);
    if (answer.empty() || *end != '\0' || value < 1 || value > 1000)
        fail("'" + command + "' answered '" + answer + "'");
    return static_cast<int>(value);
}

// Whether (x, y) is a goal cell: one Varnok names in VARNOK_GOALS ("7,7 7,8 8,7 8,8"), else one
// of the centre (two cells across an even size, the middle one across an odd size).
bool isGoalCell(int x, int y, int width, int height) {
    if (const char* named = std::getenv("VARNOK_GOALS"); named != nullptr && *named != '\0') {
        std::istringstream in(named);
        int gx = 0, gy = 0;
        char comma = 0;
        while (in >> gx >> comma >> gy)
            if (comma == ',' && gx == x && gy == y) return true;
        return false;
    }
    const auto centre = [](int pos, int size) {
        return pos == size / 2 || (size % 2 == 0 && pos == size / 2 - 1);
    };
    return centre(x, width) && centre(y, height);
}

}  // namespace

int main() {
    const int width = askInt("mazeWidth");
    const int height = askInt("mazeHeight");
    const long limit = 4L * width * height;
    int x = 0, y = 0, heading = 0;

    // In a goal cell it asks whether the simulator counts a goal as reached (its best run has a
    // distance), so that any of the cells will do.
    const auto atGoal = [&] {
        return isGoalCell(x, y, width, height) && ask("getStat best-run-distance") != "-1";
    };
    for (long moves = 0; !atGoal(); ++moves) {
        if (moves == limit) fail("no goal after " + std::to_string(limit) + " moves, giving up");
        if (!askBool("wallLeft")) {
            ask("turnLeft");
            heading = (heading + 3) % 4;
        } else {
            for (int turns = 0; askBool("wallFront"); ++turns) {
                if (turns == 3) fail("walled in on every side");
                ask("turnRight");
                heading = (heading + 1) % 4;
            }
        }
        if (ask("moveForward") != "ack") fail("crashed into a wall");
        x += kDx[heading];
        y += kDy[heading];
    }
    std::cerr << "left-hand: reached the goal at (" << x << ", " << y << ")" << std::endl;
    return 0;
}
