#!/usr/bin/env python3
"""Makes the program's .ico from its one SVG source: each size rendered by ImageMagick and kept
as a PNG of 8-bit channels (Windows reads PNG images in icons from Vista on), so that the icon
costs the program a few kilobytes rather than the 60 KB of uncompressed bitmaps.

Usage: make_icon.py CONVERT SOURCE.svg OUTPUT.ico SIZE...
"""
import struct
import subprocess
import sys


def render(convert, source, size):
    return subprocess.run(
        [convert, "-background", "none", source, "-resize", f"{size}x{size}", "-depth", "8",
         "-strip", "-define", "png:compression-level=9", "-define", "png:color-type=6",
         "png:-"],
        check=True, stdout=subprocess.PIPE).stdout


def main():
    convert, source, output = sys.argv[1:4]
    sizes = [int(size) for size in sys.argv[4:]]
    images = [render(convert, source, size) for size in sizes]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b""
    for size, image in zip(sizes, images):
        side = 0 if size >= 256 else size
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(output, "wb") as icon:
        icon.write(header + entries + b"".join(images))


if __name__ == "__main__":
    main()
