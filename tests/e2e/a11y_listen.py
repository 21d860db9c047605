# SPDX-License-Identifier: MIT
"""Listens to one program's accessibility events as a screen reader does and prints each as a
JSON line, until it is ended (SIGTERM) or its time is up.

Registers for the events Orca registers for: focus, state, name, description, value, text,
selection and window changes. Runs as its own process under Debian's /usr/bin/python3 (the one with
pyatspi). Prints "ready" once registered, so that a test starts acting only then.
Usage: a11y_listen.py PID SECONDS
"""

import json
import signal
import sys
import time

import pyatspi
from gi.repository import GLib

EVENTS = [
    "focus:",
    "object:state-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:text-changed",
    "object:text-caret-moved",
    "object:selection-changed",
    "object:active-descendant-changed",
    "object:value-changed",
    "object:children-changed",
    "object:announcement",
    "window:activate",
    "window:create",
]


def describe(node):
    try:
        return {"role": node.getRoleName(), "name": node.name or ""}
    except Exception:  # a node that went away
        return {"role": "", "name": ""}


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except Exception:  # not every node has text
        return None


def value_of(node):
    try:
        return node.queryValue().currentValue
    except Exception:  # not every node has a value
        return None


def main():
    pid = int(sys.argv[1])
    seconds = float(sys.argv[2])

    def on_event(event):
        source = event.source
        try:
            if source is None or source.get_process_id() != pid:
                return
        except Exception:
            return
        data = event.any_data
        if not isinstance(data, (str, int, float, bool, type(None))):
            data = describe(data) if hasattr(data, "getRoleName") else str(data)
        line = dict(describe(source), t=round(time.monotonic(), 3), type=event.type,
                    detail1=event.detail1, detail2=event.detail2, data=data,
                    text=text_of(source), value=value_of(source))
        print(json.dumps(line), flush=True)

    for kind in EVENTS:
        pyatspi.Registry.registerEventListener(on_event, kind)
    signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    print("ready", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
