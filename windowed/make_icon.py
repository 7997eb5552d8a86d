#!/usr/bin/env python3
"""Draws the program's icon, marlock.ico: a magnifying glass over a page of
source lines, at 16 and 32 pixels. Run it again after changing the drawing;
the build uses the committed file."""
import math
import struct
import sys


def draw(size):
    s = size / 32.0
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]

    def put(x, y, rgba):
        if 0 <= x < size and 0 <= y < size:
            pixels[y][x] = rgba

    # The page: white with a grey border, lines of "code" in blue.
    left, top, right, bottom = int(3 * s), int(2 * s), int(22 * s), int(28 * s)
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            edge = x in (left, right) or y in (top, bottom)
            put(x, y, (120, 120, 120, 255) if edge else (255, 255, 255, 255))
    for i, length in enumerate((14, 10, 12, 8, 13, 9)):
        y = int((6 + 3.5 * i) * s)
        if y >= bottom - 1:
            break
        for x in range(int(6 * s), int((6 + length) * s)):
            put(x, y, (40, 80, 190, 255))
    # The glass: a dark ring with a pale lens, and a brown handle.
    cx, cy, radius, ring = 19 * s, 17 * s, 8 * s, max(1.5, 2.2 * s)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d <= radius - ring:
                r, g, b, a = pixels[y][x]
                if a == 0:
                    r, g, b = 210, 235, 255
                put(x, y, ((r + 170) // 2, (g + 220) // 2, (b + 255) // 2, 255))
            elif d <= radius:
                put(x, y, (30, 30, 40, 255))
    for t in range(int(6 * s) + 1):
        for w in range(-int(1.5 * s), int(1.5 * s) + 1):
            x = int(cx + (radius + t) * 0.707 + w * 0.707)
            y = int(cy + (radius + t) * 0.707 - w * 0.707)
            put(x, y, (120, 60, 20, 255))
            put(x + 1, y, (120, 60, 20, 255))
    return pixels


def image_data(size):
    pixels = draw(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(struct.pack("BBBB", b, g, r, a) for row in reversed(pixels) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_row)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + colour + bytes(mask)


def main(path):
    sizes = (16, 32)
    images = [image_data(n) for n in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for n, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", n, n, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "marlock.ico")
