"""Finds the caption of the active window in a screenshot (a binary PPM) of a desktop where the
game draws its own frame: prints the caption's left, top and width, or nothing.

The caption starts dark blue at its left end, with a pixel of button face left of it and
above it, and is shaded along its width up to the face again."""

import sys

NAVY = bytes((0x0A, 0x24, 0x6A))
FACE = bytes((0xD4, 0xD0, 0xC8))


def read_ppm(path):
    with open(path, "rb") as shot:
        data = shot.read()
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    magic, width, height, depth = fields
    if magic != b"P6" or depth != b"255":
        sys.exit(f"{path} is not an 8-bit binary PPM")
    return data[position + 1:], int(width), int(height)


def find(pixels, width):
    def at(x, y):
        start = 3 * (y * width + x)
        return pixels[start:start + 3]

    start = pixels.find(NAVY)
    while start >= 0:
        if start % 3 == 0:
            x, y = start // 3 % width, start // 3 // width
            if 0 < x and 0 < y and at(x - 1, y) == FACE and at(x, y - 1) == FACE:
                right = x
                while right < width and at(right, y) != FACE:
                    right += 1
                return x, y, right - x
        start = pixels.find(NAVY, start + 1)
    return None


def main():
    pixels, width, _ = read_ppm(sys.argv[1])
    caption = find(pixels, width)
    if caption:
        print(*caption)


main()
