#!/usr/bin/python3
"""Gives a headless wlroots compositor a pointer: creates a virtual pointer device
(zwlr_virtual_pointer_manager_v1) and keeps it until its input ends. With it the seat has a
pointer, so that `swaymsg seat - cursor ...` clicks reach the clients. Lines "move DX DY" on the
input move it as a real device does (seen by the compositor's own moves and drags, which a
`swaymsg seat - cursor move` is not). Speaks the Wayland wire protocol with the standard library
only; prints "ready" once the device exists.
"""
import os
import selectors
import socket
import struct
import sys
import time


def message(obj, opcode, payload=b""):
    return struct.pack("<II", obj, (8 + len(payload)) << 16 | opcode) + payload


def string(s):
    data = s.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def events(sock, buf):
    """Yields (object, opcode, payload) for every whole event received."""
    while True:
        while len(buf) >= 8:
            obj, head = struct.unpack_from("<II", buf)
            size = head >> 16
            if len(buf) < size:
                break
            yield obj, head & 0xFFFF, bytes(buf[8:size])
            del buf[:size]
        chunk = sock.recv(65536)
        if not chunk:
            return
        buf.extend(chunk)


def serve(sock):
    """Moves the pointer (object 5) as told on stdin; drains what the compositor sends."""
    sel = selectors.DefaultSelector()
    sel.register(sock, selectors.EVENT_READ)
    sel.register(sys.stdin, selectors.EVENT_READ)
    while True:
        for key, _ in sel.select():
            if key.fileobj is sock:
                if not sock.recv(65536):
                    return
                continue
            line = sys.stdin.readline()
            if not line:
                return
            words = line.split()
            if len(words) == 3 and words[0] == "move":
                ms = int(time.monotonic() * 1000) & 0xFFFFFFFF
                dx, dy = (int(float(v) * 256) for v in words[1:])
                sock.sendall(message(5, 0, struct.pack("<Iii", ms, dx, dy)) + message(5, 4))


def main():
    path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ.get("WAYLAND_DISPLAY", "wayland-0"))
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    sock.connect(path)
    # wl_display (1): get_registry -> 2, sync -> 3
    sock.sendall(message(1, 1, struct.pack("<I", 2)) + message(1, 0, struct.pack("<I", 3)))
    manager = None
    buf = bytearray()
    it = events(sock, buf)
    for obj, opcode, payload in it:
        if obj == 2 and opcode == 0:  # wl_registry.global(name, interface, version)
            name, length = struct.unpack_from("<II", payload)
            interface = payload[8:8 + length - 1].decode()
            if interface == "zwlr_virtual_pointer_manager_v1":
                manager = name
        elif obj == 3 and opcode == 0:  # wl_callback.done
            break
        elif obj == 1 and opcode == 0:  # wl_display.error
            sys.exit("wayland error")
    if manager is None:
        sys.exit("the compositor offers no virtual pointer")
    # wl_registry.bind(name, interface, version, id 4); manager.create_virtual_pointer(null, 5)
    bind = struct.pack("<I", manager) + string("zwlr_virtual_pointer_manager_v1") + struct.pack("<II", 1, 4)
    sock.sendall(message(2, 0, bind) + message(4, 0, struct.pack("<II", 0, 5)) +
                 message(1, 0, struct.pack("<I", 6)))
    for obj, opcode, _ in it:
        if obj == 6 and opcode == 0:
            break
        if obj == 1 and opcode == 0:
            sys.exit("wayland error")
    print("ready", flush=True)
    serve(sock)


if __name__ == "__main__":
    main()
