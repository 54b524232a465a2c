#!/usr/bin/python3
"""The dice of a game whose calendar clock is pinned.

Usage: pinned_dice.py CLOCK COUNT prints the first COUNT faces the game's generator gives
after seeding with CLOCK, one a line; imported, dice(clock) yields them one after another.
"""

import itertools
import sys


def dice(clock):
    state = (clock * 22695477 + 1) % 2**32
    while True:
        state = (state * 0x0000015A00004E35 + 1) % 2**64
        yield ((state >> 32) & 0x7FFFFFFF) % 6 + 1


if __name__ == "__main__":
    print(*itertools.islice(dice(int(sys.argv[1])), int(sys.argv[2])), sep="\n")
