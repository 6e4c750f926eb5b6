#!/usr/bin/env python3
"""Turns the text art of this folder into the cursors, the colour strip and the permission pictures.

The results are committed, so the build does not need this script.
"""
import re
import struct
from pathlib import Path

ART = Path(__file__).resolve().parent
RESOURCES = ART.parent
COLOR_TABLE = RESOURCES.parent / "util" / "color_index.cpp"

CURSOR_SIZE = 32
IMAGE_SIZE = 16
BLACK, WHITE = 0x000000, 0xFFFFFF
BULB_COLORS = {"#": BLACK, "-": WHITE, ".": WHITE, "g": 0xC0C0C0, "d": 0x606060, "y": 0xFFFF00, "o": 0xE09000}
PERMISSION_COLORS = BULB_COLORS | {"b": 0x2060C0, "f": 0x909090}


def read_pictures(name, size):
    """Yields the words of each picture's heading, and its rows padded to a square."""
    for block in (ART / name).read_text().split("\n\n"):
        heading, *rows = block.splitlines()
        if heading.startswith(";"):
            continue
        if len(rows) > size or any(len(row) > size for row in rows):
            raise SystemExit(f"{name}: '{heading}' is larger than {size} x {size}")
        yield heading.split(), [row.ljust(size, ".") for row in rows + [""] * (size - len(rows))]


def info_header(width, height, bits):
    return struct.pack("<IiiHH24x", 40, width, height, 1, bits)


def cursor_file(rows, hot_x, hot_y):
    def plane(set_by):
        bits = "".join("01"[pixel in set_by] for row in reversed(rows) for pixel in row)
        return int(bits, 2).to_bytes(len(bits) // 8, "big")

    # The screen is ANDed with the second plane and then XORed with the first.
    image = info_header(CURSOR_SIZE, 2 * CURSOR_SIZE, 1) + struct.pack("<2I", BLACK, WHITE)
    image += plane("-X") + plane(".X")
    return struct.pack("<3H2B2x2H2I", 0, 2, 1, CURSOR_SIZE, CURSOR_SIZE, hot_x, hot_y, len(image), 22) + image


def bitmap_file(rows):
    """A 24-bit bitmap whose width, a multiple of 4, needs no padding."""
    pixels = b"".join(color.to_bytes(3, "little") for row in reversed(rows) for color in row)
    return struct.pack("<2sI4xI", b"BM", 54 + len(pixels), 54) + info_header(len(rows[0]), len(rows), 24) + pixels


def read_color_table():
    colors = [int(digits, 16) for digits in re.findall(r"\b0x([0-9A-F]{6})\b", COLOR_TABLE.read_text())]
    if len(colors) != 256:
        raise SystemExit(f"{COLOR_TABLE.name}: found {len(colors)} colours")
    return colors


def swatch(color):
    def pixel(x, y):
        from_centre = max(abs(x - 7), abs(y - 7))
        return color if from_centre < 6 else BLACK if from_centre == 6 else WHITE

    return [[pixel(x, y) for x in range(IMAGE_SIZE)] for y in range(IMAGE_SIZE)]


def tile(rows):
    """The picture on white inside a frame, which looks right on a dialog of any colour."""
    for border in ".f":
        edge = border * (len(rows) + 2)
        rows = [edge, *(border + row + border for row in rows), edge]
    return [[PERMISSION_COLORS[pixel] for pixel in row] for row in rows]


def main():
    for (name, hot_x, hot_y), rows in read_pictures("cursors.txt", CURSOR_SIZE):
        (RESOURCES / "cursors" / f"{name}.cur").write_bytes(cursor_file(rows, int(hot_x), int(hot_y)))

    bulbs = read_pictures("bulbs.txt", IMAGE_SIZE)
    images = [[[BULB_COLORS[pixel] for pixel in row] for row in rows] for _, rows in bulbs]
    images += map(swatch, read_color_table())
    strip = [[color for image in images for color in image[y]] for y in range(IMAGE_SIZE)]
    (RESOURCES / "color_strip.bmp").write_bytes(bitmap_file(strip))

    for (name,), rows in read_pictures("permissions.txt", IMAGE_SIZE):
        (RESOURCES / "permissions" / f"{name}.bmp").write_bytes(bitmap_file(tile(rows)))


if __name__ == "__main__":
    main()
