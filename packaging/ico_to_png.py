#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the first image of an .ico file as an RGBA PNG, for the icon theme.

Usage: ico_to_png.py INPUT.ico OUTPUT.png

Handles the bitmap images the program's own icon uses (1, 4, 8, 24 or 32 bits per
pixel with an AND mask) and images stored as PNG. Standard library only.
"""

import struct
import sys
import zlib


def png(width, height, rgba_rows):
    def chunk(kind, payload):
        body = kind + payload
        return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def first_image(data):
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1 or count < 1:
        raise ValueError("not an icon file")
    size, offset = struct.unpack_from("<II", data, 6 + 8)
    return data[offset:offset + size]


def bitmap_to_png(image):
    (header_size, width, double_height, _planes, bits, compression,
     _size, _xppm, _yppm, colours_used, _important) = struct.unpack_from("<IiiHHIIiiII", image, 0)
    if compression != 0:
        raise ValueError("compressed icon bitmaps are not handled")
    height = double_height // 2
    palette = []
    position = header_size
    if bits <= 8:
        for i in range(colours_used or (1 << bits)):
            blue, green, red, _ = image[position + 4 * i:position + 4 * i + 4]
            palette.append((red, green, blue))
        position += 4 * len(palette)
    stride = ((width * bits + 31) // 32) * 4
    mask_stride = ((width + 31) // 32) * 4
    pixels = image[position:position + stride * height]
    mask = image[position + stride * height:position + (stride + mask_stride) * height]

    rows = []
    for y in range(height):
        # Bitmaps are stored bottom row first.
        line = pixels[(height - 1 - y) * stride:(height - y) * stride]
        mask_line = mask[(height - 1 - y) * mask_stride:(height - y) * mask_stride]
        row = []
        for x in range(width):
            if bits <= 8:
                per_byte = 8 // bits
                byte = line[x // per_byte]
                shift = 8 - bits * (x % per_byte + 1)
                red, green, blue = palette[(byte >> shift) & ((1 << bits) - 1)]
                alpha = 255
            else:
                step = bits // 8
                blue, green, red = line[x * step:x * step + 3]
                alpha = line[x * step + 3] if bits == 32 else 255
            if mask_line and (mask_line[x // 8] >> (7 - x % 8)) & 1:
                alpha = 0
            row += [red, green, blue, alpha]
        rows.append(row)
    return png(width, height, rows)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: ico_to_png.py INPUT.ico OUTPUT.png")
    with open(sys.argv[1], "rb") as f:
        image = first_image(f.read())
    result = image if image.startswith(b"\x89PNG") else bitmap_to_png(image)
    with open(sys.argv[2], "wb") as f:
        f.write(result)


if __name__ == "__main__":
    main()
