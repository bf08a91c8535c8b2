#!/usr/bin/env python3
"""Flood-fill mouse for the stdin/stdout mouse protocol. It maps the walls it senses and steps to
the open neighbour with the fewest steps to the target (unsensed walls count as open, straight on
wins ties): start to centre (on through the centre cells until the simulator says a goal was
reached), back to start, then one best run over sensed edges only, each straight as one
"moveForward N". Debug prints go to stderr."""
import os
import sys

SIDES = "nesw"  # sides and headings 0..3: north, east, south, west
DX = (0, 1, 0, -1)
DY = (1, 0, -1, 0)
QUESTIONS = {0: "wallFront", 1: "wallRight", 3: "wallLeft"}  # by turn from the heading


def fail(why):
    print("flood-fill:", why, file=sys.stderr)
    sys.exit(1)


def send(command):
    print(command, flush=True)  # the simulator waits for the whole line


def ask(command):
    """Sends one command and returns the answer without trailing blanks or '\\r'."""
    send(command)
    line = sys.stdin.readline()
    if not line:
        fail(f"no answer to '{command}'")
    return line.rstrip()


class Mouse:
    """Cells are (x, y) from the start cell (0, 0) in the South-West, x to the East."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.x = self.y = self.heading = 0
        # (x, y, side) of each known wall, stored from both of its cells; the frame is known
        self.walls = {(x, y, d) for x in range(width) for y in range(height) for d in range(4)
                      if not self.inside(x + DX[d], y + DY[d])}
        self.sensed = set(self.walls)  # (x, y, side) of each edge whose state is known
        self.dist = {}  # (x, y): steps to the target, for the cells the flood reached

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def is_open(self, x, y, d, sensed_only):
        return (x, y, d) not in self.walls and (not sensed_only or (x, y, d) in self.sensed)

    def sense(self):
        """Asks about the sides of this cell not sensed yet; True when a new wall turned up."""
        found = False
        for turn, question in QUESTIONS.items():
            d = (self.heading + turn) % 4
            if (self.x, self.y, d) in self.sensed:
                continue
            edge = {(self.x, self.y, d), (self.x + DX[d], self.y + DY[d], (d + 2) % 4)}
            self.sensed |= edge
            if ask(question) == "true":
                self.walls |= edge
                send(f"setWall {self.x} {self.y} {SIDES[d]}")
                found = True
        return found

    def flood(self, targets, sensed_only):
        """Breadth-first step counts from the targets; sends the texts of changed cells only."""
        dist = {cell: 0 for cell in targets}
        queue = list(targets)
        for x, y in queue:  # the loop visits the cells appended while it runs
            for d in range(4):
                cell = (x + DX[d], y + DY[d])
                if self.is_open(x, y, d, sensed_only) and cell not in dist:
                    dist[cell] = dist[(x, y)] + 1
                    queue.append(cell)
        for x in range(self.width):
            for y in range(self.height):
                new = dist.get((x, y))
                if new is None and (x, y) in self.dist:
                    send(f"clearText {x} {y}")
                elif new is not None and new != self.dist.get((x, y)):
                    send(f"setText {x} {y} {new}")
        self.dist = dist

    def lowest_side(self, x, y, sensed_only):
        """The open side towards the lowest neighbour; straight on, right, left, back on ties."""
        best, best_dist = None, None
        for turn in (0, 1, 3, 2):
            d = (self.heading + turn) % 4
            n = self.dist.get((x + DX[d], y + DY[d]))
            if self.is_open(x, y, d, sensed_only) and n is not None:
                if best is None or n < best_dist:
                    best, best_dist = d, n
        return best

    def turn_to(self, d):
        turn = (d - self.heading) % 4
        for command in ["turnLeft"] if turn == 3 else ["turnRight"] * turn:
            ask(command)
        self.heading = d

    def forward(self, cells):
        if ask(f"moveForward {cells}") != "ack":
            fail(f"crashed at {self.x} {self.y}")
        self.x += DX[self.heading] * cells
        self.y += DY[self.heading] * cells

    def search(self, targets, name, unchecked=None):
        """Searches its way to the targets, flooding again whenever a new wall turns up. Each cell
        of unchecked it enters is asked about and struck off: True, there, once the simulator says
        a goal was reached (its best run has a distance)."""
        targets = list(targets)
        self.flood(targets, False)
        while self.dist.get((self.x, self.y)) != 0:
            if self.sense():
                self.flood(targets, False)
            if (self.x, self.y) not in self.dist:
                fail(f"no path from {self.x} {self.y} to {name}")
            self.turn_to(self.lowest_side(self.x, self.y, False))
            self.forward(1)
            if unchecked is not None and (self.x, self.y) in unchecked:
                unchecked.remove((self.x, self.y))
                if ask("getStat best-run-distance") != "-1":
                    return True
        print(f"flood-fill: reached {name} at {self.x} {self.y}", file=sys.stderr)
        return False

    def best_run(self, targets):
        """Follows sensed edges only, so a whole straight is safe as one move."""
        self.flood(targets, True)
        while self.dist.get((self.x, self.y)) != 0:
            self.turn_to(self.lowest_side(self.x, self.y, True))
            cells = 1
            ahead = (self.x + DX[self.heading], self.y + DY[self.heading])
            while self.dist[ahead] != 0 and self.lowest_side(*ahead, True) == self.heading:
                ahead, cells = (ahead[0] + DX[self.heading], ahead[1] + DY[self.heading]), cells + 1
            self.forward(cells)


def goal_cells(width, height):
    """The cells Varnok names in VARNOK_GOALS ("7,7 7,8 8,7 8,8"), else the centre: two cells
    across an even size, the middle one across an odd size."""
    named = []
    for pair in os.environ.get("VARNOK_GOALS", "").split():
        x, _, y = pair.partition(",")
        if x.isdigit() and y.isdigit() and int(x) < width and int(y) < height:
            named.append((int(x), int(y)))
    return named or [(x, y) for x in range((width - 1) // 2, width // 2 + 1)
                     for y in range((height - 1) // 2, height // 2 + 1)]


def main():
    sizes = ask("mazeWidth"), ask("mazeHeight")
    if not all(size.isdigit() and 0 < int(size) <= 1000 for size in sizes):
        fail(f"bad maze size {sizes}")
    width, height = int(sizes[0]), int(sizes[1])
    mouse = Mouse(width, height)
    goal = goal_cells(width, height)
    for x, y in goal:
        send(f"setColor {x} {y} G")
    # The simulator's goal may be any of these cells (or fewer of them): visit them until it
    # says a goal was reached, then run back and make the best run to that cell.
    unchecked = list(goal)
    while not mouse.search(unchecked, "a goal cell", unchecked):
        if not unchecked:
            fail("no goal cell is a goal of the simulator")
    reached = (mouse.x, mouse.y)
    print(f"flood-fill: reached the goal at {reached[0]} {reached[1]}", file=sys.stderr)
    mouse.search([(0, 0)], "the start")
    mouse.best_run([reached])


if __name__ == "__main__":
    main()
