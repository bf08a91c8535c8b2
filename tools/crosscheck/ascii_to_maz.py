#!/usr/bin/env python3
"""Turns a maze drawn in the archives' notation (posts 'o', walls '---' and '|', North at the
top) into a 1024-byte binary maze file in wall-byte order, for cross-checks.

    tools/crosscheck/ascii_to_maz.py drawing.txt out.maz
"""
import sys


def convert(lines):
    lines = [l.rstrip("\r\n") for l in lines if l.strip()]
    width = (len(lines[0].rstrip()) - 1) // 4
    height = (len(lines) - 1) // 2
    walls = bytearray(1024)

    def put(x, y, bits):
        if 0 <= x < 32 and 0 <= y < 32:
            walls[x * 32 + y] |= bits

    for row in range(height + 1):
        line = lines[2 * row].ljust(4 * width + 1)
        y = height - row
        for x in range(width):
            if line[4 * x + 2] == "-":
                put(x, y, 0x88)      # South of the cell above the line
                put(x, y - 1, 0x22)  # North of the cell below it
    for row in range(height):
        line = lines[2 * row + 1].ljust(4 * width + 1)
        y = height - 1 - row
        for x in range(width + 1):
            if line[4 * x] == "|":
                put(x, y, 0x11)
                put(x - 1, y, 0x44)
    return bytes(walls)


if __name__ == "__main__":
    with open(sys.argv[1]) as source:
        data = convert(source.readlines())
    with open(sys.argv[2], "wb") as target:
        target.write(data)
