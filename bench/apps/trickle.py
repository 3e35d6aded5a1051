#!/usr/bin/python3
"""Many long TCP connections that each move a little, both ways, for a cost benchmark.
   trickle.py serve ADDRESS PORT          every connection: 2 KB a second out, reads what comes
   trickle.py connect ADDRESS PORT COUNT  COUNT connections: 2 KB a second out, reads what comes"""
import selectors
import socket
import sys
import time

CHUNK = b"x" * 512  # four a second: 2 KB/s


def pump(socks):
    sel = selectors.DefaultSelector()
    for s in socks:
        s.setblocking(False)
        sel.register(s, selectors.EVENT_READ)
    next_send = time.monotonic()
    while True:
        timeout = max(0.0, next_send - time.monotonic())
        for key, _ in sel.select(timeout):
            try:
                if not key.fileobj.recv(65536):
                    sel.unregister(key.fileobj)
            except (BlockingIOError, ConnectionError):
                pass
        if time.monotonic() >= next_send:
            for s in list(socks):
                try:
                    s.send(CHUNK)
                except (BlockingIOError, ConnectionError):
                    pass
            next_send += 0.25


def main():
    mode, address, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
    if mode == "serve":
        listener = socket.socket()
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        listener.bind((address, port))
        listener.listen(1024)
        socks = []
        listener.settimeout(30)
        # All connections arrive within a few seconds of the client's start.
        while True:
            try:
                conn, _ = listener.accept()
            except socket.timeout:
                if socks:
                    break
                continue
            socks.append(conn)
            listener.settimeout(3)
        pump(socks)
    else:
        count = int(sys.argv[4])
        socks = [socket.create_connection((address, port)) for _ in range(count)]
        pump(socks)


main()
