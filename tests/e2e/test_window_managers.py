#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The clock and its dialogs under real window managers (shells.py), where each does something of
its own that a stand-in does not.

    /usr/bin/python3 tests/e2e/test_window_managers.py build/src/ui/StopWatch [unittest options]
"""

import os
import sys
import time
import unittest

import harness
import shells
from harness import FREE_SKIN, wait_until


class ShellTest(unittest.TestCase):
    shell_class = None

    def setUp(self):
        self.shell = self.shell_class()
        self.shell.start()
        self.addCleanup(self.shell.stop)

    def start_program(self):
        shell = self.shell
        program = shell.start_program(shell.install(), env=shell.program_env())
        program.clock_window(timeout=15)
        return program

    def assert_stays(self, program, place, what, timeout=1.0):
        """Fails as soon as the clock leaves place within timeout: a stray move has no end to wait for."""
        try:
            moved = wait_until(what, lambda: program.clock_origin() != place and program.clock_origin(), timeout)
        except AssertionError:
            return
        raise AssertionError(f"{what}: the clock went from {place} to {moved}")


class KWinTest(ShellTest):
    shell_class = shells.Kde

    # Found on KDE Plasma: a quick click on an inactive clock's surface left KWin's move running,
    # and the clock followed the pointer until the next click.
    def test_a_quick_click_on_the_surface_of_an_inactive_clock_moves_nothing(self):
        shell = self.shell
        program = self.start_program()
        clock = program.clock_window()
        for attempt in range(3):
            shell.start_window_below(600, 100 + 10 * attempt)  # a new window takes the focus
            wait_until("another window to become active", lambda: shell.active_window() not in (None, clock), 5)
            place = program.clock_origin()
            grip = program.at(FREE_SKIN)
            shell.move(*grip)
            shell.run("xdotool", "mousedown", "1", "mouseup", "1")
            for step in range(1, 8):
                shell.move(grip[0] + 15 * step, grip[1] + 10 * step)
                time.sleep(0.03)  # the pointer moves as a hand would
            self.assert_stays(program, place, f"the pointer moving on after click {attempt + 1}")

    def test_a_drag_by_the_surface_moves_the_clock_by_the_pointer_s_way(self):
        program = self.start_program()
        x, y = program.clock_origin()
        harness.put_clock(self.shell, program, x + 100, y + 60)


if __name__ == "__main__":
    harness.EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
