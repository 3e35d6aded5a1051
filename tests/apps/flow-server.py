#!/usr/bin/python3
"""A small HTTP server for the traffic test: GET /TAG/N/RATE answers N bytes at RATE bytes a
second, PUT or POST /TAG/0/RATE takes the body at that rate (the server paces, so that each
connection lasts as long as its rate says: clients' own limits only pace their reads of what
the kernel already holds). Each connection ends with a line "TAG SENT RECEIVED" in the log: the
bytes it wrote and read, headers included, which is what the client's socket counted the other
way.
   flow-server.py ADDRESS PORT LOG"""
import socket
import sys
import threading
import time

address, port, log_path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
log = open(log_path, "a", buffering=1)
lock = threading.Lock()
CHUNK = 16384
BLOCK = b"x" * CHUNK


def paced(rate, start, done):
    """Sleeps until done bytes are due at rate since start."""
    if rate > 0:
        delay = start + done / rate - time.monotonic()
        if delay > 0:
            time.sleep(delay)


def serve(conn):
    sent = received = 0
    tag = "?"
    try:
        data = b""
        while b"\r\n\r\n" not in data:
            chunk = conn.recv(65536)
            if not chunk:
                return
            data += chunk
        received = len(data)
        head, _, body = data.partition(b"\r\n\r\n")
        lines = head.decode("latin-1").split("\r\n")
        method, path = lines[0].split(" ")[:2]
        parts = path.strip("/").split("/")
        tag = parts[0]
        headers = {}
        for line in lines[1:]:
            key, _, value = line.partition(":")
            headers[key.strip().lower()] = value.strip()
        if headers.get("expect", "").lower() == "100-continue":
            reply = b"HTTP/1.1 100 Continue\r\n\r\n"
            conn.sendall(reply)
            sent += len(reply)
        rate = int(parts[2]) if len(parts) > 2 else 0
        length, got, start = int(headers.get("content-length", "0")), len(body), time.monotonic()
        while got < length:
            paced(rate, start, got)
            chunk = conn.recv(CHUNK)
            if not chunk:
                break
            got += len(chunk)
            received += len(chunk)
        size = int(parts[1]) if method == "GET" and len(parts) > 1 else 0
        reply = (f"HTTP/1.1 200 OK\r\nContent-Length: {size}\r\n"
                 "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n").encode()
        conn.sendall(reply)
        sent += len(reply)
        left, start = size, time.monotonic()
        while left > 0:
            paced(rate, start, size - left)
            n = conn.send(BLOCK[:min(left, len(BLOCK))])
            sent += n
            left -= n
        # The client closes first: its socket sees all of ours.
        conn.shutdown(socket.SHUT_WR)
        while conn.recv(65536):
            pass
    except OSError:
        pass
    finally:
        conn.close()
        with lock:
            log.write(f"{tag} {sent} {received}\n")


server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
# Small buffers, so that the pace of the server's reads and writes is the pace on the wire.
server.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 65536)
server.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 65536)
server.bind((address, port))
server.listen(64)
while True:
    c, _ = server.accept()
    threading.Thread(target=serve, args=(c,), daemon=True).start()
