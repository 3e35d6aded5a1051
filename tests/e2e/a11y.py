#!/usr/bin/python3
"""Reads and drives the running program through its accessibility tree (AT-SPI).

  a11y.py dump                      every accessible of the program: role | name | description
  a11y.py describe NAME             the description of the first accessible called NAME
  a11y.py press NAME                does the default action of the first accessible called NAME
  a11y.py inside PANEL ROLE         the name of the first ROLE (e.g. "combo box") in the panel PANEL
"""
import sys
import time

import pyatspi

APP = "wiretach2"


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and (a.name or "").lower() == APP:
            return a
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find(name):
    root = app()
    if root is None:
        return None
    for node in walk(root):
        if node.name == name:
            return node
    return None


def main():
    cmd = sys.argv[1]
    # A loaded machine can take long to bring a program onto the bus: minutes, not seconds.
    patience = 60
    deadline = time.time() + patience
    while app() is None and time.time() < deadline:
        time.sleep(0.2)
    if app() is None:
        print(f"program not on the accessibility bus after {patience} s", file=sys.stderr)
        return 2
    if cmd == "dump":
        for node in walk(app()):
            desc = (node.description or "").replace("\n", " / ")
            print(f"{node.getRoleName()} | {node.name} | {desc}")
        return 0
    if cmd == "inside":
        panel = find(sys.argv[2])
        for node in walk(panel):
            if node.getRoleName() == sys.argv[3]:
                print(node.name)
                return 0
        return 1
    node = find(sys.argv[2])
    if node is None:
        print(f"no accessible called {sys.argv[2]!r}", file=sys.stderr)
        return 1
    if cmd == "describe":
        print(node.description or "")
    elif cmd == "press":
        action = node.queryAction()
        action.doAction(0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
