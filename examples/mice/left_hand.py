#!/usr/bin/env python3
"""Left-hand wall follower for the stdin/stdout mouse protocol.

It keeps a hand on the left wall until it enters a goal cell (VARNOK_GOALS, else the centre)
that the simulator counts as a goal (getStat best-run-distance answers something else than -1), then exits 0.
A wall follower never finds a goal that stands on an island of walls, so it gives up after
4 x width x height moves. Commands go to stdout, answers come from stdin, debug prints to stderr.
"""
import os
import sys

# Headings: 0 north, 1 east, 2 south, 3 west; (0, 0) is the start cell in the South-West.
DX = (0, 1, 0, -1)
DY = (1, 0, -1, 0)


def fail(why):
    print("left-hand:", why, file=sys.stderr)
    sys.exit(1)


def ask(command):
    """Sends one command and returns the answer without trailing blanks or '\\r'."""
    print(command, flush=True)  # the simulator waits for the whole line
    line = sys.stdin.readline()
    if not line:
        fail(f"no answer to '{command}'")
    return line.rstrip()


def ask_size(command):
    answer = ask(command)
    if not answer.isdigit() or not 0 < int(answer) <= 1000:
        fail(f"'{command}' answered '{answer}'")
    return int(answer)


def is_goal_cell(x, y, width, height):
    """One of the cells Varnok names in VARNOK_GOALS ("7,7 7,8 8,7 8,8"), else one of the
    centre: two cells across an even size, the middle one across an odd size."""
    named = os.environ.get("VARNOK_GOALS", "").split()
    if named:
        return f"{x},{y}" in named
    return x in ((width - 1) // 2, width // 2) and y in ((height - 1) // 2, height // 2)


def main():
    width, height = ask_size("mazeWidth"), ask_size("mazeHeight")
    limit = 4 * width * height
    x = y = heading = moves = 0

    def at_goal():
        """In a goal cell, whether the simulator counts a goal as reached (its best run has a
        distance), so that any of the cells will do."""
        return is_goal_cell(x, y, width, height) and ask("getStat best-run-distance") != "-1"

    while not at_goal():
        if moves == limit:
            fail(f"no goal after {limit} moves, giving up")
        if ask("wallLeft") != "true":
            ask("turnLeft")
            heading = (heading + 3) % 4
        else:
            turns = 0
            while ask("wallFront") == "true":
                if turns == 3:
                    fail("walled in on every side")
                ask("turnRight")
                heading = (heading + 1) % 4
                turns += 1
        if ask("moveForward") != "ack":
            fail("crashed into a wall")
        x, y, moves = x + DX[heading], y + DY[heading], moves + 1

    print(f"left-hand: reached the goal at ({x}, {y})", file=sys.stderr)


if __name__ == "__main__":
    main()
