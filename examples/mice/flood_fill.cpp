// Flood-fill mouse for the stdin/stdout mouse protocol. It maps the walls it senses and steps to
// the open neighbour with the fewest steps to the target (unsensed walls count as open, straight
// on wins ties): start to the goal cells (on through them until the simulator says a goal was
// reached; the cells of VARNOK_GOALS, else the centre), back to start, then one best run over sensed edges only, each straight as one
// "moveForward N". With --wrong-side it has the classic bug planted: it shows a wall on its right
// as one on its left (its own map stays right, so it still finds its way), for Varnok's map
// errors to find. Build: g++ -std=c++20 -O2 flood_fill.cpp -o mouse-flood-fill
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char kSide[4] = {'n', 'e', 's', 'w'};  // sides and headings 0..3
constexpr int kFar = -1;                         // the distance of a cell the flood cannot reach
bool wrongSide = false;                          // --wrong-side: the planted bug

[[noreturn]] void fail(const std::string& why) {
    std::cerr << "flood-fill: " << why << std::endl;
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

    // Asks about the sides of this cell not sensed yet and records each edge in both cells that
    // share it; true when a new wall turned up.
    bool sense() {
        const char* question[4] = {"wallFront", "wallRight", nullptr, "wallLeft"};
        const unsigned before = walls[here];
        for (int turn : {0, 1, 3}) {
            int d = (heading + turn) % 4, back = (d + 2) % 4, there = here + step[d];
            if (sensed[here] >> d & 1) continue;
            sensed[here] |= 1u << d, sensed[there] |= 1u << back;
            if (ask(question[turn]) != "true") continue;
            walls[here] |= 1u << d, walls[there] |= 1u << back;
            const int shown = wrongSide && turn == 1 ? (heading + 3) % 4 : d;
            send("setWall" + at(here) + " " + kSide[shown]);
        }
        return walls[here] != before;
    }

    // Breadth-first step counts from the targets; sends the texts of changed cells only.
    void flood(const std::vector<int>& targets, bool sensedOnly) {
        std::vector<int> next(width * height, kFar), queue = targets;
        for (int t : targets) next[t] = 0;
        for (size_t i = 0; i < queue.size(); ++i)
            for (int c = queue[i], d = 0; d < 4; ++d)
                if (open(c, d, sensedOnly) && next[c + step[d]] == kFar)
                    next[c + step[d]] = next[c] + 1, queue.push_back(c + step[d]);
        for (int c = 0; c < width * height; ++c) {
            if (next[c] == dist[c]) continue;
            dist[c] = next[c];
            send(dist[c] == kFar ? "clearText" + at(c)
                                 : "setText" + at(c) + " " + std::to_string(dist[c]));
        }
    }

    // The open side of cell c towards its lowest neighbour; straight on, right, left, back on ties.
    int lowestSide(int c, bool sensedOnly) const {
        int best = -1;
        for (int turn : {0, 1, 3, 2}) {
            int d = (heading + turn) % 4;
            if (!open(c, d, sensedOnly) || dist[c + step[d]] == kFar) continue;
            if (best < 0 || dist[c + step[d]] < dist[c + step[best]]) best = d;
        }
        return best;
    }
    void turnTo(int d) {
        int turn = (d - heading + 4) % 4;
        if (turn == 3) ask("turnLeft");
        for (int i = 0; i < turn && turn < 3; ++i) ask("turnRight");
        heading = d;
    }
    void forward(int cells) {
        if (ask("moveForward " + std::to_string(cells)) != "ack") fail("crashed at" + at(here));
        here += step[heading] * cells;
    }

    // Searches its way to the targets, sensing and flooding again whenever a wall turns up. Each
    // cell of unchecked it enters is asked about and struck off: true, there, once the simulator
    // says a goal was reached (its best run has a distance).
    bool search(std::vector<int> targets, const char* name, std::vector<int>* unchecked = nullptr) {
        flood(targets, false);
        while (dist[here] != 0) {
            if (sense()) flood(targets, false);
            if (dist[here] == kFar) fail("no path from" + at(here) + " to " + name);
            turnTo(lowestSide(here, false));
            forward(1);
            if (unchecked && std::erase(*unchecked, here) &&
                ask("getStat best-run-distance") != "-1")
                return true;
        }
        std::cerr << "flood-fill: reached " << name << " at" << at(here) << std::endl;
        return false;
    }

    // Follows sensed edges only, so a whole straight is safe as one move.
    void bestRun(const std::vector<int>& targets) {
        flood(targets, true);
        while (dist[here] != 0) {
            turnTo(lowestSide(here, true));
            int cells = 1, ahead = step[heading];
            while (dist[here + cells * ahead] != 0 &&
                   lowestSide(here + cells * ahead, true) == heading)
                ++cells;
            forward(cells);
        }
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

int main(int argc, char** argv) {
    wrongSide = argc > 1 && std::string(argv[1]) == "--wrong-side";
    const long width = std::strtol(ask("mazeWidth").c_str(), nullptr, 10);
    const long height = std::strtol(ask("mazeHeight").c_str(), nullptr, 10);
    if (width < 1 || height < 1 || width > 1000 || height > 1000) fail("bad maze size");
    Mouse mouse(width, height);
    const std::vector<int> goal = goalCells(width, height);
    for (const int cell : goal) send("setColor" + mouse.at(cell) + " G");
    // The simulator's goal may be any of these cells (or fewer of them): visit them until it
    // says a goal was reached, then run back and make the best run to that cell.
    std::vector<int> unchecked = goal;
    while (!mouse.search(unchecked, "a goal cell", &unchecked))
        if (unchecked.empty()) fail("no goal cell is a goal of the simulator");
    const int reached = mouse.here;
    std::cerr << "flood-fill: reached the goal at" << mouse.at(reached) << std::endl;
    mouse.search({0}, "the start");
    mouse.bestRun({reached});
    return 0;
}
