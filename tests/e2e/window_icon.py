"""Checks a window's _NET_WM_ICON, as xprop prints it on stdin, against the pictures of the
game's icon: one argument SIZE=FILE per size the icon must hold, and no other size.

Qt hands the desktop each picture through premultiplied pixels, so a half see-through
pixel may come back a shade off: pixels are compared premultiplied, to within one step.
"""

import subprocess
import sys


def entries(numbers):
    """The pictures in the property: {(width, height): [ARGB, ...]}."""
    found, at = {}, 0
    while at < len(numbers):
        width, height = numbers[at], numbers[at + 1]
        found[(width, height)] = numbers[at + 2:at + 2 + width * height]
        at += 2 + width * height
    return found


def premultiplied(a, r, g, b):
    return a, round(r * a / 255), round(g * a / 255), round(b * a / 255)


def shown(argb):
    return premultiplied(argb >> 24 & 255, argb >> 16 & 255, argb >> 8 & 255, argb & 255)


def drawn(path):
    """The file's pixels, premultiplied, read through ImageMagick."""
    rgba = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True,
                          capture_output=True).stdout
    return [premultiplied(rgba[i + 3], rgba[i], rgba[i + 1], rgba[i + 2])
            for i in range(0, len(rgba), 4)]


def differs(size, pixels, path):
    wanted = drawn(path)
    if len(wanted) != len(pixels):
        return f"{path} is not {size} px"
    for at, (got, want) in enumerate(zip(map(shown, pixels), wanted)):
        if any(abs(x - y) > 1 for x, y in zip(got, want)):
            return f"the {size} px icon's pixel {at % size},{at // size} is {got}, not {want}"
    return None


def main():
    text = sys.stdin.read().partition("=")[2]
    icon = entries([int(n) for n in text.replace(" ", "").split(",") if n.strip()])
    wanted = dict(arg.split("=", 1) for arg in sys.argv[1:])
    sizes = sorted(width for width, height in icon if width == height)
    if sorted(int(size) for size in wanted) != sizes or len(sizes) != len(icon):
        sys.exit(f"the icon holds the sizes {sorted(icon)}, not {sorted(map(int, wanted))}")
    for size, path in wanted.items():
        problem = differs(int(size), icon[(int(size), int(size))], path)
        if problem:
            sys.exit(problem)


main()
