#!/usr/bin/python3
"""Reads a tray icon's picture (binary PPM) drawn as the rates: the download text in its colour
on its back colour in the upper half, the upload text likewise in the lower half.
   icon-figures.py SHOT.ppm            prints "UPPER_INK UPPER_BACK LOWER_INK LOWER_BACK": the
                                       pixels of each colour in each half
   icon-figures.py SHOT.ppm OTHER.ppm  prints how many pixels differ between the two"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen import load  # noqa: E402

DOWN_INK, DOWN_BACK = (0, 255, 0), (0, 64, 0)  # the defaults' download label and back colours
UP_INK, UP_BACK = (255, 255, 0), (128, 128, 0)


def near(p, c):
    return all(abs(a - b) <= 40 for a, b in zip(p, c))


w, h, px = load(sys.argv[1])
if len(sys.argv) > 2:
    w2, h2, px2 = load(sys.argv[2])
    print(sum(px[i:i + 3] != px2[i:i + 3] for i in range(0, len(px), 3)) if (w, h) == (w2, h2) else w * h)
    sys.exit()
counts = [0, 0, 0, 0]
for y in range(h):
    for x in range(w):
        p = tuple(px[(y * w + x) * 3:(y * w + x) * 3 + 3])
        upper = y < h // 2
        if upper and near(p, DOWN_INK):
            counts[0] += 1
        elif upper and near(p, DOWN_BACK):
            counts[1] += 1
        elif not upper and near(p, UP_INK):
            counts[2] += 1
        elif not upper and near(p, UP_BACK):
            counts[3] += 1
print(*counts)
