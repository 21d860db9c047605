#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Prints the desktop matrix as a Markdown table from the rows the shell tests wrote:

    ctest --test-dir build -L shell && tests/e2e/shell_matrix.py build/tests/e2e

A check is "pass", "FAIL", "known fault" (a fault of the program that the check is marked for, named
below the table), or "not offered" (the shell does not do it; what it does instead is named and was
checked)."""

import json
import os
import sys

import test_shell

SHELLS = ("i3", "xfce", "sway", "gnome", "kde")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    rows = {}
    for shell in SHELLS:
        path = os.path.join(folder, f"shell-matrix-{shell}.json")
        if os.path.exists(path):
            with open(path) as row:
                rows[shell] = json.load(row)
    if not rows:
        sys.exit(f"no shell-matrix-*.json in {folder}")
    shells = [shell for shell in SHELLS if shell in rows]
    notes = []

    def cell(shell, check):
        result = rows[shell]["checks"].get(check)
        if not result:
            return "–"
        text = result["known"] or result["instead"]
        if not text:
            return result["outcome"]
        if text not in notes:
            notes.append(text)
        return f"{result['outcome']} ({notes.index(text) + 1})"

    print("| check | " + " | ".join(shells) + " |")
    print("|---|" + "---|" * len(shells))
    for check in test_shell.CHECKS:
        print(f"| {check} | " + " | ".join(cell(shell, check) for shell in shells) + " |")
    print("| seconds for the scenario | " + " | ".join(str(rows[shell]["seconds"]) for shell in shells) + " |")
    print()
    for number, text in enumerate(notes, 1):
        print(f"{number}. {text}")


if __name__ == "__main__":
    main()
