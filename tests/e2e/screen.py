#!/usr/bin/python3
"""Finds things on a screenshot in PPM form (grim -t ppm), with the standard library only.

  screen.py icon SHOT X0 Y0 X1 Y1       centre of what differs from the area's most common
                                        colour (an icon on a plain bar): "X Y", or nothing
  screen.py box SHOT X0 Y0 X1 Y1        the rectangle around what differs from the area's most
                                        common colour: "X Y W H", or nothing
  screen.py extent SHOT X0 Y0 X1 Y1     left and right edge of what differs from the area's most
                                        common colour: "LEFT RIGHT", or nothing
  screen.py menu BEFORE AFTER           the light rectangle (a menu) that appeared: "X Y W H"
  screen.py pixel SHOT X Y              the colour there: "R G B"
  screen.py rows SHOT X Y W H           centres "X Y" of the text lines in that rectangle,
                                        top to bottom (thin rules and gaps between them skipped)
"""
import sys
from collections import Counter


def load(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:  # magic, width, height, maxval, each perhaps after a '#' comment
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            while data[pos:pos + 1] != b"\n":
                pos += 1
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    assert fields[0] == b"P6", "not a binary PPM"
    w, h = int(fields[1]), int(fields[2])
    return w, h, data[pos + 1:pos + 1 + w * h * 3]


def pixel(img, x, y):
    w, _, px = img
    i = (y * w + x) * 3
    return px[i], px[i + 1], px[i + 2]


def luma(c):
    return (c[0] * 299 + c[1] * 587 + c[2] * 114) // 1000


def differing(path, x0, y0, x1, y1):
    img = load(path)
    area = [(x, y) for y in range(y0, y1) for x in range(x0, x1)]
    common = Counter(pixel(img, x, y) for x, y in area).most_common(1)[0][0]
    return [(x, y) for x, y in area if pixel(img, x, y) != common]


def extent(path, x0, y0, x1, y1):
    xs = [p[0] for p in differing(path, x0, y0, x1, y1)]
    if xs:
        print(min(xs), max(xs))


def icon(path, x0, y0, x1, y1):
    hits = differing(path, x0, y0, x1, y1)
    if hits:
        xs, ys = [p[0] for p in hits], [p[1] for p in hits]
        print((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)


def box(path, x0, y0, x1, y1):
    hits = differing(path, x0, y0, x1, y1)
    if hits:
        xs, ys = [p[0] for p in hits], [p[1] for p in hits]
        print(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def boxes(path, x0, y0, x1, y1, gap):
    """The boxes [LEFT, TOP, RIGHT, BOTTOM] of what differs from the area's most common colour,
    left to right: apart where GAP or more plain columns lie between."""
    by_column = {}
    for x, y in differing(path, x0, y0, x1, y1):
        by_column.setdefault(x, []).append(y)
    found = []
    for x in sorted(by_column):
        ys = by_column[x]
        if found and x - found[-1][2] <= gap:
            box = found[-1]
            box[1], box[2], box[3] = min(box[1], min(ys)), x, max(box[3], max(ys))
        else:
            found.append([x, min(ys), x, max(ys)])
    return found


def menu(before, after):
    a, b = load(before), load(after)
    w, h, _ = b
    cols, rows = Counter(), Counter()
    for y in range(h):
        for x in range(w):
            c = pixel(b, x, y)
            if min(c) >= 230 and pixel(a, x, y) != c:
                cols[x] += 1
                rows[y] += 1
    # A menu is many light pixels in every row and column; the pointer is only a few.
    xs = [x for x, n in cols.items() if n >= 30]
    ys = [y for y, n in rows.items() if n >= 30]
    if xs and ys:
        print(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def rows(path, x, y, w, h):
    img = load(path)
    # Text is what stands far from the menu's own colour; rules and hover tints stay close to it.
    inner = [(px, py) for py in range(y + 2, y + h - 2) for px in range(x + 2, x + w - 2)]
    back = Counter(pixel(img, px, py) for px, py in inner).most_common(1)[0][0]
    inked = []
    for py in range(y + 2, y + h - 2):
        count = sum(1 for px in range(x + 2, x + w - 2)
                    if abs(luma(pixel(img, px, py)) - luma(back)) > 60)
        inked.append(0 < count < (w - 4) * 0.8)  # a full-width line is a rule, not text
    bands, start = [], None
    for i, on in enumerate(inked + [False]):
        if on and start is None:
            start = i
        elif not on and start is not None:
            if i - start >= 4:
                bands.append((start + i - 1) // 2 + y + 2)
            start = None
    for b in bands:
        print(x + w // 2, b)


if __name__ == "__main__":
    cmd, args = sys.argv[1], sys.argv[2:]
    if cmd == "icon":
        icon(args[0], *map(int, args[1:5]))
    elif cmd == "box":
        box(args[0], *map(int, args[1:5]))
    elif cmd == "extent":
        extent(args[0], *map(int, args[1:5]))
    elif cmd == "menu":
        menu(args[0], args[1])
    elif cmd == "pixel":
        print(*pixel(load(args[0]), int(args[1]), int(args[2])))
    elif cmd == "rows":
        rows(args[0], *map(int, args[1:5]))
    else:
        sys.exit("unknown command " + cmd)
