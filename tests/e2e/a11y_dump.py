# SPDX-License-Identifier: MIT
"""Prints the accessibility tree of one running program as JSON ("null" while it has none).

Runs as its own short process under Debian's /usr/bin/python3 (the one with pyatspi), so that a
test never binds itself to one session bus and a stuck bus call can be cut off by a timeout.
Usage: a11y_dump.py PID
"""

import json
import sys

import pyatspi


def extents_of(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return [box.x, box.y, box.width, box.height]
    except Exception:  # not every node is a component
        return None


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except Exception:  # not every node has text
        return None


def states_of(node):
    try:
        return sorted(pyatspi.stateToString(state) for state in node.getState().getStates())
    except Exception:
        return []


def actions_of(node):
    """[name, key binding] of each action the node offers."""
    try:
        action = node.queryAction()
        return [[action.getName(index), action.getKeyBinding(index)] for index in range(action.nActions)]
    except Exception:  # not every node has actions
        return []


def labels_of(node):
    """Names of the nodes that label this one."""
    names = []
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for index in range(relation.getNTargets()):
                    target = relation.getTarget(index)
                    if target is not None:
                        names.append(target.name or "")
    except Exception:  # a node that went away while we looked
        pass
    return names


def describe(node, depth=0):
    children = []
    role = node.getRoleName()
    # A drop-down list's items are many and say nothing that its own name does not.
    if depth < 12 and role != "combo box":
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                children.append(describe(child, depth + 1))
    return {
        "role": role,
        "name": node.name or "",
        "description": node.description or "",
        "text": text_of(node),
        "extents": extents_of(node),
        "states": states_of(node),
        "actions": actions_of(node),
        "labelled_by": labels_of(node),
        "children": children,
    }


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        try:
            if application is not None and application.get_process_id() == pid:
                print(json.dumps(describe(application)))
                return
        except Exception:  # an application that went away while we looked
            continue
    print("null")


if __name__ == "__main__":
    main()
