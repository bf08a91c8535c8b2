#!/usr/bin/env python3
"""An independent model of a Varnok search run, written from the rules alone, for cross-checks.

It shares no code with the engine: the step map is a priority queue ordered by (value, cell
index) instead of the engine's level rings, and the run is a plain loop with no host. It reads
maze files in the binary wall-byte order (1024 bytes) and prints the same JSON lines as
`varnok-run --json` (without the file name's escaping subtleties), so the two can be diffed:

    tools/crosscheck/reference_run.py --all maze.maz > ref.jsonl
    ./build/varnok-run --all --json maze.maz > ours.jsonl

It is slow (pure Python): meant for 16 x 16 mazes and a few hundred runs.
"""

import argparse
import heapq
import json
import sys

W, N, E, S = 0x11, 0x22, 0x44, 0x88
DELTA = {W: -32, N: 1, E: 32, S: -1}


def rot(value, k):
    n = value & 0x0F
    return (((n << k) | (n >> (4 - k))) & 0x0F) * 0x11


def delta(h):
    return DELTA.get(h, 0)


class Engine:
    def __init__(self, width, height, goals, turn_cost, algorithm):
        self.width, self.height = width, height
        self.goals = goals
        self.turn_cost = turn_cost
        self.algorithm = algorithm
        self.pos, self.head = 0, N
        self.visited = [0] * 1024
        self.visited[0] = 255
        self.known = [0] * 1024
        self.known[32] = 0x11
        self.frame()
        self.target = [0] * 1024
        self.step = [4095] * 1024
        self.dir = [0] * 1024
        self.found = 0
        self.route = [0] * 4096
        self.marks = [0] * 1024
        self.unvisited = 0

    def frame(self):
        m, w, h = self.known, self.width, self.height
        m[0] = 0x44
        for y in range(h):
            m[y] |= W
        for x in range(w):
            m[x * 32 + h - 1] |= N
        for y in range(h - 1, -1, -1):
            m[(w - 1) * 32 + y] |= E
        for x in range(w - 1, -1, -1):
            m[x * 32] |= S

    def cost(self, l, move, new_heading, pred_heading):
        t = self.turn_cost
        if move == 0:
            return l + 1
        if move == 2:
            return l + 3 if t < 0 else l + 2 + max(t, 0)
        if t < 0:
            return l + 1 if new_heading == pred_heading else l + 2
        return l + 1 + t

    def build_step_map(self, start, heading, known_only):
        self.frame()
        step = self.step = [4095] * 1024
        dirs = self.dir = [0] * 1024
        step[start] = 0
        dirs[start] = heading
        self.found = start
        queue = [(0, start)]
        while queue:
            l, m = heapq.heappop(queue)
            if step[m] != l:
                continue
            if l >= 1024:
                break
            if self.target[m]:
                self.found = m
                return l
            c = dirs[m]
            p = heading if l == 0 else dirs[m + delta(rot(c, 2))]
            for move in range(4):
                h = rot(c, move)
                k = self.cost(l, move, h, p)
                if self.known[m] & h:
                    continue
                n = m + delta(h)
                if n < 0 or n >= 1024 or self.known[n] & rot(h, 2):
                    continue
                if not k < step[n]:
                    continue
                if known_only and not (self.visited[m] or self.visited[n] or self.target[n]):
                    continue
                step[n] = k
                dirs[n] = h
                heapq.heappush(queue, (k, n))
        return 1024

    def extract_route(self, first, last):
        self.marks = [0] * 1024
        self.unvisited = 0
        codes = []
        n = 0
        c = last
        h = self.dir[last]
        f = self.visited[last] & 0x40
        while c != first:
            if self.visited[c] == 0:
                self.marks[c] = 255
                self.unvisited += 1
            n += 1
            p = c + delta(rot(h, 2))
            hp = self.dir[p]
            v = self.visited[p] & 0x40
            if hp == h:
                if v != f:
                    codes.append(0x80 | f | n)
                    n, f = 0, v
            else:
                codes.append(0x80 | f | n)
                n = 0
                if hp == rot(h, 3):
                    codes.append(0x02 | v)
                elif hp == rot(h, 1):
                    codes.append(0x08 | v)
                else:
                    codes.append(0x04 | v)
                h, f = hp, v
            c = p
        if n > 0:
            codes.append(0x80 | f | n)
        self.route[0] = 0
        for i, code in enumerate(codes):
            self.route[i + 1] = code
        return len(codes)

    # Route results: ("fin",), ("none",), ("leg", index)
    def set_goals(self):
        self.target = [0] * 1024
        for g in self.goals:
            self.target[g] = 255

    def set_start(self):
        self.target = [0] * 1024
        self.target[0] = 255

    def explore_done(self):
        self.set_goals()
        a = self.build_step_map(0, N, 0)
        if a >= 1024:
            return -2
        b = self.build_step_map(0, N, 1)
        if b >= 1024:
            return -1
        return 0 if a == b else 1

    def route_via(self, cell, heading, to_goals):
        self.set_goals() if to_goals else self.set_start()
        if self.build_step_map(cell, heading, 0) >= 1024:
            return ("none",)
        k = self.extract_route(cell, self.found)
        return ("leg", k) if self.unvisited >= 1 else ("fin",)

    def final_route(self):
        self.set_goals()
        if self.build_step_map(0, N, 1) >= 1024:
            return ("none",)
        return ("leg", self.extract_route(0, self.found))

    def plan_to_targets(self):
        if self.build_step_map(self.pos, self.head, 0) >= 1024:
            return ("none",)
        return ("leg", self.extract_route(self.pos, self.found))

    def course_check(self):
        return self.route_via(0, N, 1)

    def cut(self):
        i = 1
        while self.route[i] & 0x40:
            self.route[i] = 0
            i += 1

    def plan(self):
        a = self.algorithm
        if a in (0, 3):
            if self.pos == 0:
                if self.explore_done() == 0:
                    return ("fin",)
                self.set_goals()
            elif self.pos in self.goals:
                if a == 3:
                    self.algorithm = 1
                else:
                    if self.explore_done() == 0:
                        return ("fin",)
                    self.set_start()
            return self.plan_to_targets()
        if a == 1:
            c = self.course_check()
            if c[0] != "leg":
                return c
            self.target = list(self.marks)
            return self.plan_to_targets()
        if a == 2:
            if self.pos == 0:
                self.set_goals()
            if self.target[self.goals[0]]:
                return self.shuttle(True)
            if self.target[0]:
                return self.shuttle(False)
            r = self.plan_to_targets()
            if r[0] == "none" or self.route[r[1]] != 0:
                return r
            c = self.course_check()
            if c[0] != "leg":
                return c
            self.target = list(self.marks)
            return self.plan_to_targets()
        return ("none",)

    def shuttle(self, to_goals):
        r = self.route_via(self.pos, self.head, to_goals)
        if r[0] == "fin":
            c = self.course_check()
            if c[0] != "leg":
                return c
            r = self.route_via(self.pos, self.head, not to_goals)
            if r[0] == "fin":
                c = self.course_check()
                if c[0] != "leg":
                    return c
                self.target = list(self.marks)
                r = self.plan_to_targets()
                if r[0] == "none":
                    return r
        if r[0] == "leg":
            self.cut()
        return r


def run(maze, algorithm, strategy, width, height, goals):
    e = Engine(width, height, goals, 0, algorithm)
    if strategy >= -1:
        e.turn_cost = strategy
    steps = plans = 0
    seen = set()
    outcome = None
    while outcome is None:
        key = (e.pos, e.head, e.algorithm, e.turn_cost, bytes(e.target), bytes(e.known),
               bytes(e.visited))
        if key in seen:
            outcome = "cycle"
            break
        seen.add(key)
        plans += 1
        r = e.plan()
        if r[0] == "none":
            outcome = "no_route"
            break
        if r[0] == "fin":
            outcome = "finished"
            break
        idx = r[1]
        sensed = 0
        while e.route[idx] != 0:
            code = e.route[idx]
            replan = False
            if code & 0x80:
                left = code & 0x3F
                while left > 0:
                    e.pos += delta(e.head)
                    steps += 1
                    w = maze[e.pos]
                    sensed = 0
                    if w & e.head:
                        sensed |= 0x11
                    if w & rot(e.head, 1):
                        sensed |= 0x22
                    if w & rot(e.head, 3):
                        sensed |= 0x88
                    bits = sensed
                    if e.head == N:
                        bits = rot(sensed, 1)
                    elif e.head == E:
                        bits = rot(sensed, 2)
                    elif e.head == S:
                        bits = rot(sensed, 3)
                    e.known[e.pos] = (e.known[e.pos] & 0xF0) | (bits & 0x0F)
                    e.visited[e.pos] = 255
                    if sensed & 0x11 and left > 1:
                        replan = True
                        break
                    left -= 1
            elif code & 0x02:
                if sensed & 0x22:
                    replan = True
                else:
                    e.head = rot(e.head, 1)
            elif code & 0x08:
                if sensed & 0x88:
                    replan = True
                else:
                    e.head = rot(e.head, 3)
            elif code & 0x04:
                e.head = rot(e.head, 2)
            if replan:
                break
            idx -= 1
    result = {"algorithm": algorithm, "strategy": strategy, "result": outcome,
              "search_steps": steps, "route_steps": None, "route_turns": None, "plans": plans,
              "proven": None}
    if outcome in ("finished", "cycle"):
        r = e.final_route()
        if r[0] == "leg":
            straight = turns = 0
            i = r[1]
            while e.route[i] != 0:
                if e.route[i] & 0x80:
                    straight += e.route[i] & 0x3F
                else:
                    turns += 1
                i -= 1
            result["route_steps"], result["route_turns"] = straight, turns
            # Proven shortest: the optimistic search reaches the goals at the known level.
            result["proven"] = e.explore_done() == 0
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--algorithm", type=int, default=2)
    parser.add_argument("--strategy", type=int, default=1)
    parser.add_argument("--size", default="32x32")
    parser.add_argument("--goal", action="append")
    parser.add_argument("--all", action="store_true")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    width, height = (int(v) for v in args.size.split("x"))
    goals = [tuple(int(v) for v in g.split(",")) for g in (args.goal or ["16,16"])]
    goals = [x * 32 + y for x, y in goals]
    goals += [goals[-1]] * (4 - len(goals))
    combos = ([(a, s) for a in range(4) for s in range(-1, 6)] if args.all
              else [(args.algorithm, args.strategy)])
    for path in args.files:
        data = open(path, "rb").read()
        maze = list(data[:1024])
        if maze[0] & 0x22:
            maze = [rot(b, 1) for b in maze]
        for algorithm, strategy in combos:
            result = run(maze, algorithm, strategy, width, height, goals)
            print(json.dumps({"file": path, **result}, ensure_ascii=False))


if __name__ == "__main__":
    sys.exit(main())
