#!/usr/bin/python3
"""Datagrams of 1000 bytes to ADDRESS:PORT for SECONDS at a rate that keeps changing (a cycle of
7 s from a trickle to about 2 MB/s, and back), so that the rates a tray shows change as with a
real download, not once and for all.
   varying_traffic.py ADDRESS PORT SECONDS"""
import math
import socket
import sys
import time

address, port, seconds = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
payload = b"x" * 1000
start = time.monotonic()
while (now := time.monotonic()) - start < seconds:
    phase = (now - start) / 7.0 * 2 * math.pi
    per_tenth = int(100 + 100 * math.sin(phase))  # 0 to 200 datagrams each 0.1 s
    for _ in range(per_tenth):
        s.sendto(payload, (address, port))
    time.sleep(max(0.0, 0.1 - (time.monotonic() - now)))
