#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the program's two images: brivelo.ico and brivelo.png.

Both show a green five-pointed star on white inside a green frame.
brivelo.ico: one 32 x 32 image, 4 bits per pixel with the standard 16-colour
palette and an AND mask that leaves every pixel opaque (766 bytes).
brivelo.png: 128 x 128 RGBA; only the outermost corner pixels are soft.

Standard library only, so anyone can regenerate the files:
    python3 app/images/make_icons.py
"""

import math
import os
import struct
import zlib

GREEN = (0x00, 0xFF, 0x00)
WHITE = (0xFF, 0xFF, 0xFF)

# The usual 16-colour palette, as RGB; green is entry 10, white entry 15.
PALETTE16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
GREEN_INDEX = PALETTE16.index(GREEN)
WHITE_INDEX = PALETTE16.index(WHITE)


def star_polygon(size, frame):
    """The ten corners of a star that points up, inside the frame, in pixel units."""
    cx = size / 2.0
    inner_box = size - 2 * frame
    outer = inner_box * 0.47
    inner = outer * 0.382
    cy = size / 2.0 + outer * 0.1  # the star's bounding box is lower at the top than at the bottom
    points = []
    for i in range(10):
        radius = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + i * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def inside(points, x, y):
    """Even-odd rule: the star's corners make a simple polygon."""
    result = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def coverage(size, frame, samples):
    """Share of green per pixel (0..1), sampled samples x samples times per pixel."""
    star = star_polygon(size, frame)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            if px < frame or py < frame or px >= size - frame or py >= size - frame:
                row.append(1.0)
                continue
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = px + (sx + 0.5) / samples
                    y = py + (sy + 0.5) / samples
                    hits += inside(star, x, y)
            row.append(hits / (samples * samples))
        rows.append(row)
    return rows


def make_ico():
    size, frame = 32, 2
    cover = coverage(size, frame, 1)
    index = [[GREEN_INDEX if c >= 0.5 else WHITE_INDEX for c in row] for row in cover]

    header = struct.pack("<HHH", 0, 1, 1)
    xor_bytes = b""
    for y in reversed(range(size)):  # bottom-up rows
        row = index[y]
        xor_bytes += bytes((row[x] << 4) | row[x + 1] for x in range(0, size, 2))
    and_bytes = bytes(size * size // 8)  # every bit 0: every pixel opaque
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE16)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0,
                       len(xor_bytes) + len(and_bytes), 0, 0, 16, 0)
    image = info + palette + xor_bytes + and_bytes
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    data = header + entry + image
    assert len(data) == 766, len(data)
    return data


def png_chunk(kind, payload):
    return (struct.pack(">I", len(payload)) + kind + payload
            + struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF))


def make_png():
    size, frame = 128, 8
    cover = coverage(size, frame, 4)
    raw = b""
    corner = 3  # corners rounded over a few pixels; everything else opaque
    for y in range(size):
        raw += b"\x00"
        for x in range(size):
            c = cover[y][x]
            rgb = tuple(round(g * c + w * (1 - c)) for g, w in zip(GREEN, WHITE))
            dx = max(corner - x, x - (size - 1 - corner), 0)
            dy = max(corner - y, y - (size - 1 - corner), 0)
            distance = math.hypot(dx, dy)
            alpha = 255 if distance <= corner - 1 else max(0, round(255 * (corner - distance)))
            raw += bytes(rgb) + bytes((alpha,))
    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr)
            + png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "brivelo.ico"), "wb") as f:
        f.write(make_ico())
    with open(os.path.join(here, "brivelo.png"), "wb") as f:
        f.write(make_png())


if __name__ == "__main__":
    main()
