#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A settings file with letters for a number: an error box at start, then the clock as usual."""

import os
import signal
import time

import harness
from harness import CLOSE

MESSAGE = "'abc' is not a valid integer value."


class BadSettingsTest(harness.DesktopTest):
    accessibility = True

    def test_letters_for_the_minutes_show_an_error_then_the_clock_opens_and_exit_repairs_the_file(self):
        executable = self.desktop.install()
        with open(os.path.join(os.path.dirname(executable), "StopWatch.INI"), "w") as ini:
            ini.write("[AlwaysOnTopCheckBox]\nChecked=0\n[Setting]\n"
                      "CountDownH=2\nCountDownM=abc\nCountDownS=7\nMode=Countdown\n")
        program = self.desktop.start_program(executable)

        box = harness.wait_until("a message box titled \"Quorbel StopWatch\"",
                                 lambda: self._message_boxes(program), 15, interval=0.1)[0]
        texts = [harness.node_text(node) for node in harness.find_nodes(box)
                 if "valid integer" in (harness.node_text(node) or "")]
        self.assertEqual(texts, [MESSAGE])
        windows = self.desktop.search("--name", f"^{harness.APP_TITLE}$")
        self.assertTrue(any(self.desktop.map_state(window) == "IsViewable" for window in windows),
                        "no window titled \"Quorbel StopWatch\" is on show")

        ok = harness.find_nodes(box, role="push button", name="OK")
        self.assertTrue(ok, "the message box has no OK button")
        self.desktop.click(*harness.centre(ok[0]))
        program.clock_window(timeout=10)
        self.assertEqual(self._message_boxes(program), [], "the message box stayed open")

        # The rest of the start was skipped: the clock counts up and shows the design zeros.
        fields = program.wait_fields("the clock's fields", lambda fields: True, 5)
        self.assertEqual(fields, ("00", "00", "00", "00"))
        self.assertTrue(program.running())

        time.sleep(0.2)
        program.click_on_clock(CLOSE)
        self.assertEqual(program.wait_exit(10), 0)
        # Exit writes back what was read, the bad minutes as the clock held them; the seconds and
        # the mode were never read and stay as the user stored them.
        self.assertEqual(harness.read_ini(program.ini_path).get("Setting"),
                         {"CountDownH": "2", "CountDownM": "0", "CountDownS": "7", "Mode": "Countdown"})

    def test_a_placement_value_of_the_wrong_type_shows_its_error_and_the_users_options_survive(self):
        executable = self.desktop.install()
        ini_path = os.path.join(os.path.dirname(executable), "StopWatch.INI")
        options = ("[AlwaysOnTopCheckBox]\r\nChecked=1\r\n[Setting]\r\n"
                   "CountDownH=0\r\nCountDownM=5\r\nCountDownS=0\r\nMode=Countdown\r\n")
        with open(ini_path, "w", newline="") as ini:
            ini.write(options)
        os.makedirs(os.path.dirname(self.desktop.hive_path))
        with open(self.desktop.hive_path, "w") as hive:
            hive.write('REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Ostrel\\StopWatchFrm]\n'
                       '"InitMax"=dword:00000001\n')
        program = self.desktop.start_program(executable)

        box = harness.wait_until("a message box titled \"Quorbel StopWatch\"",
                                 lambda: self._message_boxes(program), 15, interval=0.1)[0]
        texts = [harness.node_text(node) for node in harness.find_nodes(box)
                 if "Invalid data type" in (harness.node_text(node) or "")]
        self.assertEqual(texts, ["Invalid data type for 'InitMax'"])
        self.desktop.click(*harness.centre(harness.find_nodes(box, role="push button", name="OK")[0]))
        program.clock_window(timeout=10)
        program.wait_fields("the clock's fields", lambda fields: True, 5)
        program.click_on_clock(CLOSE)
        self.assertEqual(program.wait_exit(10), 0)

        with open(ini_path, newline="") as ini:
            self.assertEqual(ini.read(), options, "the options never read were written over")
        # The placement was read: it is stored as the window stood, which repairs the bad value.
        placement = harness.read_hive(self.desktop.hive_path).get(
            r"HKEY_CURRENT_USER\Software\Ostrel\StopWatchFrm", {})
        self.assertEqual(placement.get("InitMax"), "0")

    # A signal during the start-up error box used to end the program at once (a kill); it ends in
    # order now, and writes no defaults over the options it did not get to read.
    def test_a_termination_signal_during_the_start_up_error_box_ends_without_writing(self):
        executable = self.desktop.install()
        ini_path = os.path.join(os.path.dirname(executable), "StopWatch.INI")
        original = ("[AlwaysOnTopCheckBox]\nChecked=0\n[Setting]\n"
                    "CountDownH=2\nCountDownM=abc\nCountDownS=7\nMode=Countdown\n")
        with open(ini_path, "w") as ini:
            ini.write(original)
        program = self.desktop.start_program(executable)
        harness.wait_until("a message box titled \"Quorbel StopWatch\"",
                           lambda: self._message_boxes(program), 15, interval=0.1)

        os.kill(program.pid, signal.SIGTERM)
        self.assertEqual(program.wait_exit(10), 0)
        with open(ini_path) as ini:
            self.assertEqual(ini.read(), original)

    def _message_boxes(self, program):
        tree = program.accessible_tree()
        # The clock's own frame carries the program's name too; a message box is the one with OK.
        return [node for node in harness.find_nodes(tree, name=harness.APP_TITLE)
                if node["role"] in ("alert", "dialog", "frame", "window") and "showing" in node["states"]
                and harness.find_nodes(node, role="push button", name="OK")]


if __name__ == "__main__":
    harness.main()
