#!/usr/bin/python3
"""Sends paced UDP datagrams: send.py ADDRESS PORT PAYLOAD_BYTES PER_SECOND SECONDS.

Datagrams go out in batches every 10 ms on an absolute schedule, so the rate on the wire is
steady: per second, PER_SECOND datagrams of PAYLOAD_BYTES + 42 bytes (UDP, IPv4, Ethernet)."""
import socket
import sys
import time

addr, port, size, per_second, seconds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])
sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
payload = b"w" * size
slot = 0.01
per_slot = per_second * slot
start = time.monotonic()
sent = 0
slots = int(seconds / slot)
for k in range(1, slots + 1):
    due = int(round(per_slot * k))
    while sent < due:
        sock.sendto(payload, (addr, port))
        sent += 1
    wait = start + k * slot - time.monotonic()
    if wait > 0:
        time.sleep(wait)
print(sent)
