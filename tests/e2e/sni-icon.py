#!/usr/bin/python3
"""Tells whether a bar draws a StatusNotifierItem's icon as the item's own picture of that size
(sharp, not another size scaled), on a screenshot in PPM form.

  sni-icon.py SERVICE SHOT X0 Y0 X1 Y1 SIDE

The icon is the first thing in the area, apart (by SIDE/8 plain columns) from what follows it; it
must be a SIDE-pixel square equal to the item's IconPixmap of that side, as GNOME's AppIndicator
extension draws it: at opacity 240 of 255 over the bar. Prints what it found; status 0 on a match.
"""
import sys
from collections import Counter

import dbus

import screen

OPACITY = 240 / 255


def main(service, shot, x0, y0, x1, y1, side):
    item = dbus.SessionBus().get_object(service, "/StatusNotifierItem")
    pixmaps = item.Get("org.kde.StatusNotifierItem", "IconPixmap",
                       dbus_interface="org.freedesktop.DBus.Properties")
    ours = next((bytes(p[2]) for p in pixmaps if p[0] == side and p[1] == side), None)
    if ours is None:
        return False, f"no {side}-pixel picture among {[int(p[0]) for p in pixmaps]}"
    parts = screen.boxes(shot, x0, y0, x1, y1, side // 8)
    if not parts:
        return False, "nothing in the area"
    left, top, right, bottom = parts[0]
    found = f"{right - left + 1}x{bottom - top + 1} at {left},{top}"
    if (right - left + 1, bottom - top + 1) != (side, side):
        return False, "the icon is " + found
    img = screen.load(shot)
    area = [(x, y) for y in range(y0, y1) for x in range(x0, x1)]
    back = Counter(screen.pixel(img, x, y) for x, y in area).most_common(1)[0][0]
    worst = 0
    for y in range(side):
        for x in range(side):
            argb = ours[(y * side + x) * 4:(y * side + x) * 4 + 4]
            alpha = argb[0] / 255 * OPACITY
            drawn = screen.pixel(img, left + x, top + y)
            for c in range(3):
                want = argb[1 + c] * alpha + back[c] * (1 - alpha)
                worst = max(worst, abs(drawn[c] - want))
    same = worst <= 4
    return same, (f"{found}, {'equal to' if same else 'not'} our {side}-pixel picture"
                  f" (off by {worst:.0f} at most)")


if __name__ == "__main__":
    same, message = main(sys.argv[1], sys.argv[2], *map(int, sys.argv[3:8]))
    print(message)
    sys.exit(0 if same else 1)
