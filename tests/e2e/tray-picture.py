#!/usr/bin/python3
"""Compares the icon a StatusNotifier host drew with the pictures the item offers on the bus.

  tray-picture.py SHOT.ppm X Y W H SERVICE PATH OUT.ppm
      writes the rectangle of SHOT (a screenshot, binary PPM) to OUT.ppm and prints two lines:
      "offered S1 S2 ...", the sides of the item's IconPixmap pictures, and "SIDE N" where N is
      how many of the offered SIDE x SIDE picture's pixels are not opaque or differ from the
      rectangle's (SIDE = W; "W none" when no picture is that large): 0 means the host drew
      that picture pixel for pixel, without scaling it.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen import load, pixel  # noqa: E402


def offered(service, path):
    out = subprocess.run(["gdbus", "call", "--session", "--dest", service, "--object-path", path,
                          "--method", "org.freedesktop.DBus.Properties.Get",
                          "org.kde.StatusNotifierItem", "IconPixmap"],
                         capture_output=True, text=True).stdout
    pictures = {}
    for w, h, data in re.findall(r"\((\d+), (\d+), (?:@ay )?\[(?:byte )?([^\]]*)\]\)", out):
        pictures[(int(w), int(h))] = bytes(int(b, 0) for b in data.split(", ") if b)
    return pictures


def main():
    shot, (x, y, w, h), service, path, out = sys.argv[1], map(int, sys.argv[2:6]), *sys.argv[6:9]
    img = load(shot)
    crop = [pixel(img, x + i, y + j) for j in range(h) for i in range(w)]
    with open(out, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (w, h) + bytes(c for p in crop for c in p))
    pictures = offered(service, path)
    print("offered", *sorted(s for s, t in pictures if s == t))
    argb = pictures.get((w, h))
    if argb is None or len(argb) != 4 * w * h:
        print(w, "none")
        return
    differ = 0
    for i, shown in enumerate(crop):
        a, r, g, b = argb[4 * i:4 * i + 4]  # ARGB32 in network byte order
        if a != 255 or any(abs(s - o) > 8 for s, o in zip(shown, (r, g, b))):
            differ += 1
    print(w, differ)


main()
