#!/usr/bin/python3
"""Receives and drops UDP datagrams on a port, so that nothing is answered: sink.py PORT."""
import socket
import sys

sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sock.bind(("0.0.0.0", int(sys.argv[1])))
while True:
    sock.recv(65536)
