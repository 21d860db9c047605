#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails, listing each one, on a text of the Qt layers that a catalogue leaves untranslated or
unfinished, on a catalogue entry the code no longer has, and on a translation whose %1 … %n
placeholders differ from its source's.

Usage: check_catalogues.py LUPDATE SOURCE_ROOT CATALOGUE.ts...
Each catalogue is updated from the code into a scratch copy (lupdate -noobsolete), so the files
themselves are never touched."""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(\d+)")


def messages(path):
    """(context, source, comment) -> (translation element) for every entry of a catalogue."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment"))
            found[key] = message.find("translation")
    return found


def describe(key):
    context, source, comment = key
    text = source.replace("\n", "\\n")
    return f"{context}: \"{text}\"" + (f" ({comment})" if comment else "")


def problems_of(catalogue, lupdate, root):
    with tempfile.TemporaryDirectory() as scratch:
        updated = Path(scratch) / catalogue.name
        shutil.copy(catalogue, updated)
        subprocess.run([lupdate, "-silent", "-noobsolete", "-locations", "none", "-I",
                        str(root / "src"), str(root / "src/ui"), str(root / "src/desktop"),
                        "-ts", str(updated)], check=True)
        current = messages(updated)
    shipped = messages(catalogue)
    for key in shipped.keys() - current.keys():
        yield f"no longer in the code: {describe(key)}"
    for key, translation in current.items():
        if translation is None or translation.get("type") == "unfinished" or not translation.text:
            yield f"untranslated: {describe(key)}"
        elif sorted(PLACEHOLDER.findall(key[1])) != sorted(PLACEHOLDER.findall(translation.text)):
            yield f"placeholders differ: {describe(key)} -> \"{translation.text}\""


def main():
    lupdate, root, catalogues = sys.argv[1], Path(sys.argv[2]), [Path(p) for p in sys.argv[3:]]
    failed = False
    for catalogue in catalogues:
        for problem in problems_of(catalogue, lupdate, root):
            print(f"{catalogue.name}: {problem}")
            failed = True
    if not failed:
        print(f"{len(catalogues)} catalogues complete")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
