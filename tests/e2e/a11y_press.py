# SPDX-License-Identifier: MIT
"""Runs the first action of a node of one running program, as a screen reader user would.

Usage: a11y_press.py PID ROLE NAME. Exits 0 when the action ran, 1 when no such node was found.
Runs as its own short process under Debian's /usr/bin/python3, like a11y_dump.py.
"""

import sys

import pyatspi


def find(node, role, name, depth=0):
    if node is None or depth > 12:
        return None
    if node.getRoleName() == role and (node.name or "") == name:
        return node
    for index in range(node.childCount):
        found = find(node.getChildAtIndex(index), role, name, depth + 1)
        if found is not None:
            return found
    return None


def main():
    pid, role, name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        try:
            if application is None or application.get_process_id() != pid:
                continue
        except Exception:  # an application that went away while we looked
            continue
        node = find(application, role, name)
        if node is not None:
            node.queryAction().doAction(0)
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
