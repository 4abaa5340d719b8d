#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the accessibility tree of a running program as a screen reader sees it, over
AT-SPI: one line per object, its role, name and description separated by tabs, and for a
table its selected cells as "selected ROW NAME" lines indented below it.

Usage: accessible_tree.py APPLICATION-NAME   (status 1 when the application is not there)
"""

import sys

import pyatspi


def walk(node, depth, out):
    role = node.getRoleName()
    out.append("%s%s\t%s\t%s" % ("  " * depth, role, node.name, node.description))
    if role == "table":
        table = node.queryTable()
        for row in table.getSelectedRows():
            cell = table.getAccessibleAt(row, 0)
            out.append("%s  selected %d %s" % ("  " * depth, row, cell.name))
        return
    for child in node:
        if child is not None:
            walk(child, depth + 1, out)


def main():
    wanted = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == wanted:
            out = []
            walk(app, 0, out)
            print("\n".join(out))
            return
    sys.exit(f"accessible_tree: no application {wanted!r} among "
             f"{[a.name for a in desktop if a is not None]}")


if __name__ == "__main__":
    main()
