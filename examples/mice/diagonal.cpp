// Diagonal mouse for the stdin/stdout mouse protocol. It searches like the flood-fill mouse (to
// a goal cell the simulator counts as reached: VARNOK_GOALS or the centre; then back to the start), then runs fast there and
// back over the walls it has seen, cutting every corner of the route with 45-degree turns and
// diagonal half steps: a staircase becomes one straight diagonal line.
// Build: g++ -std=c++20 -O2 diagonal.cpp -o mouse-diagonal
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char kSide[4] = {'n', 'e', 's', 'w'};  // sides and headings 0..3
constexpr int kFar = -1;                         // the distance of a cell the flood cannot reach

[[noreturn]] void fail(const std::string& why) {
    std::cerr << "diagonal: " << why << std::endl;
    std::exit(1);
}

void send(const std::string& command) {
    std::cout << command << std::endl;  // endl flushes: the simulator waits for the whole line
}

// Sends one command and returns the answer without trailing blanks or '\r'.
std::string ask(const std::string& command) {
    send(command);
    std::string line;
    if (!std::getline(std::cin, line)) fail("no answer to '" + command + "'");
    line.erase(line.find_last_not_of(" \t\r") + 1);
    return line;
}

// Turns by eighths of a full turn (45 degrees each), clockwise, the short way round.
void turnEighths(int eighths) {
    eighths = (eighths % 8 + 8) % 8;
    if (eighths > 4) eighths -= 8;  // anticlockwise is shorter
    for (; eighths >= 2; eighths -= 2) ask("turnRight");
    for (; eighths <= -2; eighths += 2) ask("turnLeft");
    if (eighths != 0) ask(eighths > 0 ? "turnRight45" : "turnLeft45");
}

// Cells are numbered x + y * width from the start cell (0,0) in the South-West, x to the East.
struct Mouse {
    int width, height, step[4];  // step[d]: what a move to side d adds to the cell number
    int here = 0, heading = 0;
    std::vector<unsigned> walls, sensed;  // per cell, bit d: side d has a wall / has been sensed
    std::vector<int> dist;

    Mouse(int w, int h)
        : width(w), height(h), step{w, 1, -w, -1}, walls(w * h), sensed(w * h), dist(w * h, kFar) {
        for (int c = 0; c < w * h; ++c)  // the outer frame is known from the start
            walls[c] = sensed[c] =
                (c / w == h - 1) | (c % w == w - 1) << 1 | (c / w == 0) << 2 | (c % w == 0) << 3;
    }
    std::string at(int c) const {
        return " " + std::to_string(c % width) + " " + std::to_string(c / width);
    }
    bool open(int c, int d, bool sensedOnly) const {
        return !(walls[c] >> d & 1) && (!sensedOnly || sensed[c] >> d & 1);
    }

    // Asks about the sides of this cell not sensed yet; true when a new wall turned up.
    bool sense() {
        const char* question[4] = {"wallFront", "wallRight", nullptr, "wallLeft"};
        const unsigned before = walls[here];
        for (int turn : {0, 1, 3}) {
            int d = (heading + turn) % 4, back = (d + 2) % 4, there = here + step[d];
            if (sensed[here] >> d & 1) continue;
            sensed[here] |= 1u << d, sensed[there] |= 1u << back;
            if (ask(question[turn]) != "true") continue;
            walls[here] |= 1u << d, walls[there] |= 1u << back;
            send("setWall" + at(here) + " " + kSide[d]);
        }
        return walls[here] != before;
    }

    // Breadth-first step counts from the targets.
    void flood(const std::vector<int>& targets, bool sensedOnly) {
        dist.assign(width * height, kFar);
        std::vector<int> queue = targets;
        for (int t : targets) dist[t] = 0;
        for (size_t i = 0; i < queue.size(); ++i)
            for (int c = queue[i], d = 0; d < 4; ++d)
                if (open(c, d, sensedOnly) && dist[c + step[d]] == kFar)
                    dist[c + step[d]] = dist[c] + 1, queue.push_back(c + step[d]);
    }

    // The open side of cell c towards its lowest neighbour for a mouse facing h; straight on,
    // right, left, back on ties.
    int lowestSide(int c, int h, bool sensedOnly) const {
        int best = -1;
        for (int turn : {0, 1, 3, 2}) {
            int d = (h + turn) % 4;
            if (!open(c, d, sensedOnly) || dist[c + step[d]] == kFar) continue;
            if (best < 0 || dist[c + step[d]] < dist[c + step[best]]) best = d;
        }
        return best;
    }

    // Searches its way to a target, one cell at a time, flooding again when a wall turns up.
    void search(const std::vector<int>& targets) {
        flood(targets, false);
        while (dist[here] != 0) {
            if (sense()) flood(targets, false);
            if (dist[here] == kFar) fail("no path from" + at(here));
            const int d = lowestSide(here, heading, false);
            turnEighths(2 * (d - heading));
            heading = d;
            if (ask("moveForward") != "ack") fail("crashed at" + at(here));
            here += step[heading];
        }
    }

    // A fast run over sensed edges: the route's cells give the edge midpoints it crosses; two
    // edges on one side of a cell are joined straight through its centre, two edges round a
    // corner by one diagonal half step. Half steps of one heading go as one move.
    void fastRun(const std::vector<int>& targets) {
        flood(targets, true);
        if (dist[here] == kFar) fail("no route over sensed walls from" + at(here));
        std::vector<int> sides;
        for (int c = here, h = heading; dist[c] != 0; c += step[h])
            sides.push_back(h = lowestSide(c, h, true));
        if (sides.empty()) return;
        std::vector<int> halfSteps{2 * sides.front()};  // headings in eighths, 0 = North
        for (size_t k = 0; k + 1 < sides.size(); ++k) {
            const int from = 2 * sides[k], turn = (2 * sides[k + 1] - from + 8) % 8;
            if (turn == 0)
                halfSteps.insert(halfSteps.end(), {from, from});
            else
                halfSteps.push_back((from + (turn == 2 ? 1 : 7)) % 8);
        }
        halfSteps.push_back(2 * sides.back());
        int facing = 2 * heading;
        for (size_t i = 0, j = 0; i < halfSteps.size(); i = j) {
            while (j < halfSteps.size() && halfSteps[j] == halfSteps[i]) ++j;
            turnEighths(halfSteps[i] - facing);
            facing = halfSteps[i];
            if (ask("moveForwardHalf " + std::to_string(j - i)) != "ack")
                fail("crashed on a fast run");
        }
        for (const int d : sides) here += step[d];
        heading = sides.back();
    }
};

// The goal cells: those Varnok names in VARNOK_GOALS ("7,7 7,8 8,7 8,8"), else the centre (2
// cells across an even size, 1 across an odd size).
std::vector<int> goalCells(int width, int height) {
    std::vector<int> goals;
    if (const char* named = std::getenv("VARNOK_GOALS")) {
        std::istringstream in(named);
        int x = 0, y = 0;
        char comma = 0;
        while (in >> x >> comma >> y && comma == ',')
            if (x >= 0 && y >= 0 && x < width && y < height) goals.push_back(x + y * width);
    }
    if (!goals.empty()) return goals;
    for (int gx = (width - 1) / 2; gx <= width / 2; ++gx)
        for (int gy = (height - 1) / 2; gy <= height / 2; ++gy) goals.push_back(gx + gy * width);
    return goals;
}

}  // namespace

int main() {
    const long width = std::strtol(ask("mazeWidth").c_str(), nullptr, 10);
    const long height = std::strtol(ask("mazeHeight").c_str(), nullptr, 10);
    if (width < 1 || height < 1 || width > 1000 || height > 1000) fail("bad maze size");
    Mouse mouse(width, height);
    std::vector<int> unchecked = goalCells(width, height);
    // On to the next goal cell until the simulator's best run says a goal was reached.
    int goal = -1;
    while (goal < 0 && !unchecked.empty()) {
        mouse.search(unchecked);
        std::erase(unchecked, mouse.here);
        if (ask("getStat best-run-distance") != "-1") goal = mouse.here;
    }
    if (goal < 0) fail("no goal cell is a goal");
    send("setColor" + mouse.at(goal) + " G");
    mouse.search({0});
    std::cerr << "diagonal: searched; fast run to" << mouse.at(goal) << " and back" << std::endl;
    mouse.fastRun({goal});
    mouse.fastRun({0});
    return 0;
}
