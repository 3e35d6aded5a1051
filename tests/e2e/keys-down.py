"""Prints the keycodes that the X server holds down, one per line (none: prints nothing).

A key left down repeats by itself and reaches whatever has the keyboard next, so the end-to-end
tests check that none is left behind after they type."""
import ctypes
import ctypes.util
import sys

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XQueryKeymap.argtypes = [ctypes.c_void_p, ctypes.c_char * 32]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
keys = (ctypes.c_char * 32)()
x11.XQueryKeymap(display, keys)
x11.XCloseDisplay(display)
for byte, value in enumerate(keys.raw):
    for bit in range(8):
        if value & (1 << bit):
            print(byte * 8 + bit)
