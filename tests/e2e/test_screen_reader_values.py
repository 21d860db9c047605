#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a screen reader is told and says while the clock runs: the countdown lists' values on focus
and at each change, at most one change a second from the running clock and none from its
hundredths, and Start, Stop, Reset and a countdown's end. Checked with an AT-SPI listener that
registers as a screen reader does and, where Orca is installed, with Orca's own speech."""

import json
import os
import re
import shutil
import subprocess
import time
import unittest

import harness

SETTINGS_TITLE = "Stopwatch Settings"


class Listener:
    """a11y_listen.py on the program: the events a screen reader would be sent, as they come."""

    def __init__(self, desktop, program, seconds=120):
        self.path = os.path.join(desktop.folder, f"events-{time.monotonic_ns()}.jsonl")
        with open(self.path, "w") as output:
            self.process = subprocess.Popen(
                [harness.SYSTEM_PYTHON, os.path.join(harness.HERE, "a11y_listen.py"), str(program.pid),
                 str(seconds)], env=desktop.env, stdin=subprocess.DEVNULL, stdout=output,
                stderr=subprocess.STDOUT, start_new_session=True)
        desktop._processes.append(self.process)
        harness.wait_until("the listener to register", lambda: "ready" in self._read(), 20, interval=0.1)

    def _read(self):
        with open(self.path) as events:
            return events.read()

    def events(self, since=0.0):
        """The events so far, each a dict (see a11y_listen.py), from the monotonic time since on."""
        found = []
        for line in self._read().splitlines():
            if line.startswith("{"):
                event = json.loads(line)
                if event["t"] >= since:
                    found.append(event)
        return found

    def wait_for(self, what, predicate, since, timeout=10):
        return harness.wait_until(what, lambda: [e for e in self.events(since) if predicate(e)], timeout, interval=0.1)


def announced(event, line):
    return (event["role"] == "notification" and event["type"] == "object:state-changed:showing"
            and event["detail1"] == 1 and event["name"] == line)


class ScreenReaderEventsTest(harness.DesktopTest):
    accessibility = True

    def start_countdown_program(self, seconds):
        executable = self.desktop.install()
        with open(os.path.join(os.path.dirname(executable), "StopWatch.INI"), "w") as ini:
            ini.write(f"[Setting]\nCountDownH=0\nCountDownM=0\nCountDownS={seconds}\nMode=Countdown\n")
        return self.start_program(executable)

    def test_the_running_clock_sends_at_most_one_change_a_second_and_none_for_hundredths(self):
        program = self.start_program()
        harness.wait_until("the accessibility tree", program.accessible_tree, 10)
        listener = Listener(self.desktop, program)
        clock = program.clock_window()
        self.desktop.press_on(clock, "space")
        started = time.monotonic()

        def seconds_told():
            return [e for e in listener.events(started) if e["role"] == "label" and e["name"] == "Seconds"
                    and e["type"] == "object:text-changed:insert"]

        # Four seconds told: three whole seconds at least, every change within them seen.
        harness.wait_until("four seconds told", lambda: len(seconds_told()) >= 4, 10, interval=0.1)
        self.desktop.press_on(clock, "space")
        span = time.monotonic() - started
        events = [e for e in listener.events(started) if e["t"] <= started + span]
        fields = [e for e in events if e["role"] == "label"]
        names = [e for e in fields if e["type"].startswith("object:property-change:accessible-name")]
        self.assertEqual(names, [], "a time field told a new name")
        self.assertEqual([e for e in fields if e["name"] == "Hundredths"], [], "the hundredths were told")
        seconds = [e for e in fields if e["name"] == "Seconds" and e["type"] == "object:text-changed:insert"]
        self.assertGreaterEqual(len(seconds), 3, "the seconds were not told")
        self.assertLessEqual(len(seconds), span + 1)
        descriptions = [e for e in events if e["type"] == "object:property-change:accessible-description"]
        self.assertLessEqual(len(descriptions), span + 1)
        per_second = len(names + [e for e in fields if e["name"] != "Seconds"]) / span
        self.assertLessEqual(per_second, 1.0)

    def test_start_stop_reset_and_the_countdowns_end_are_announced(self):
        program = self.start_countdown_program(2)
        harness.wait_until("the accessibility tree", program.accessible_tree, 10)
        listener = Listener(self.desktop, program)
        clock = program.clock_window()
        for key, line in (("space", "Stop"), ("space", "Start"), ("r", "Reset")):
            with self.subTest(key=key, line=line):
                since = time.monotonic()
                self.desktop.press_on(clock, key)
                listener.wait_for(f"\"{line}\" announced", lambda e, line=line: announced(e, line), since)
        since = time.monotonic()
        self.desktop.press_on(clock, "space")
        listener.wait_for("the countdown's end announced", lambda e: announced(e, "Countdown finished"), since)

    def test_the_countdown_lists_tell_their_value_on_focus_and_at_each_change(self):
        program = self.start_program()
        harness.wait_until("the accessibility tree", program.accessible_tree, 10)
        listener = Listener(self.desktop, program)
        self.desktop.press_on(program.clock_window(), "s")
        window = self.desktop.shown_window(SETTINGS_TITLE, 10)
        since = time.monotonic()
        # Cancel, Always On Top, OK, the mode, then the seconds.
        self.desktop.press_on(window, *["Tab"] * 4)
        focus = listener.wait_for("the seconds list to take the focus", lambda e: (
            e["type"] == "focus:" and e["role"] == "combo box"), since)
        self.assertEqual(focus[-1]["text"], "0", "the value is not the list's text")
        seconds = [node for node in harness.find_nodes(program.accessible_tree(), role="combo box")
                   if "focused" in node["states"]]
        self.assertEqual([sorted(node["labelled_by"]) for node in seconds], [["Countdown", "Seconds"]])
        for expected in ("1", "2"):
            since = time.monotonic()
            self.desktop.press_on(window, "Down")
            told = listener.wait_for(f"the new value {expected} told", lambda e: (
                e["type"] == "object:text-changed:insert" and e["role"] == "combo box"), since)
            self.assertEqual(told[-1]["data"], expected)
            self.assertEqual(told[-1]["text"], expected)
        self.desktop.press_on(window, "Escape")


ORCA = shutil.which("orca")


@unittest.skipUnless(ORCA, "Orca is not installed")
class OrcaSpeechTest(harness.DesktopTest):
    """Orca itself, with its speech taken from its debug log (no synthesiser needed)."""

    accessibility = True

    def start_orca(self):
        self.log_path = os.path.join(self.desktop.folder, "orca-debug.log")
        env = dict(self.desktop.env)
        env.pop("NO_AT_BRIDGE", None)
        # Orca will not start beside another Orca of the same user, which it looks for with pgrep
        # (two test runs side by side, or a developer's own): this one has a desktop of its own.
        tools = os.path.join(self.desktop.folder, "orca-tools")
        os.makedirs(tools)
        with open(os.path.join(tools, "pgrep"), "w") as pgrep:
            pgrep.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(tools, "pgrep"), 0o755)
        env["PATH"] = tools + os.pathsep + env.get("PATH", os.defpath)
        self.desktop._spawn([ORCA, "--debug-file=" + self.log_path], "orca.log", env=env)
        harness.wait_until("Orca to speak", lambda: self.speech(), 30, interval=0.2)

    def speech(self):
        try:
            with open(self.log_path, errors="replace") as log:
                text = log.read()
        except OSError:
            return []
        spoken = [match.strip() for match in re.findall(r"SPEECH OUTPUT: '([^']*)'", text)]
        return [line for line in spoken if line != "shift"]

    def wait_spoken(self, what, expected, after):
        """The lines Orca spoke after `after` lines, once they hold every line of expected in order.
        Orca writes its log through a buffer: each look that finds too little presses Shift, which
        does nothing in the program but makes Orca log the key and so push its buffer out."""
        def probe():
            spoken = self.speech()[after:]
            position = 0
            for line in spoken:
                if position < len(expected) and re.fullmatch(expected[position], line):
                    position += 1
            if position == len(expected):
                return spoken
            self.desktop.run("xdotool", "keydown", "shift", "keyup", "shift")
            return None

        try:
            return harness.wait_until(what, probe, 15, interval=0.2)
        except AssertionError as error:
            raise AssertionError(f"{error}; Orca said {self.speech()[after:]}") from None

    def test_orca_speaks_the_lists_values_and_the_clocks_commands(self):
        executable = self.desktop.install()
        with open(os.path.join(os.path.dirname(executable), "StopWatch.INI"), "w") as ini:
            ini.write("[Setting]\nCountDownH=0\nCountDownM=0\nCountDownS=2\nMode=Countdown\n")
        program = self.start_program(executable)
        harness.wait_until("the accessibility tree", program.accessible_tree, 10)
        self.start_orca()
        clock = program.clock_window()

        said = len(self.speech())
        self.desktop.press_on(clock, "space")
        self.wait_spoken("Start announced", [r"space", r".*\bStop\.?"], said)
        said = len(self.speech())
        self.wait_spoken("the countdown's end announced", [r".*Countdown finished\.?"], said)

        self.desktop.press_on(clock, "s")
        window = self.desktop.shown_window(SETTINGS_TITLE, 10)
        self.wait_spoken("the dialog", [r"Stopwatch Settings dialog\."], said)
        said = len(self.speech())
        self.desktop.press_on(window, *["Tab"] * 4)
        self.wait_spoken("the seconds list and its value", [r"Seconds combo box\.", r"2\.?"], said)
        said = len(self.speech())
        self.desktop.press_on(window, "Down")
        self.wait_spoken("the new value", [r"3\.?"], said)
        self.desktop.press_on(window, "Escape")


if __name__ == "__main__":
    harness.main()
