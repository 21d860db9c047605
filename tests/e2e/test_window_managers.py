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

    # Found on KDE Plasma: of ten About showings, four were centred, five had their top-left
    # corner at the screen's centre and one was 14 px low; Settings the same. The 14 px were KWin
    # carrying out the dialog's first request late (see the next test); on a loaded machine one
    # showing in ten or twenty came out so.
    def test_the_dialogs_open_at_the_centre_of_the_screen(self):
        shell = self.shell
        program = self.start_program()
        clock = program.clock_window()
        seen = []
        for attempt in range(5):
            for title, key, close in (("Stopwatch Settings", "s", "Escape"), ("About", "F1", "space")):
                shell.press_on(clock, key)
                dialog = shell.shown_window(title, 5)
                wait_until(f"{title} to become active", lambda: shell.active_window() == dialog, 5)
                place = self.settled_frame(dialog)
                x, y, width, height = place
                self.assertNotEqual((x, y), (511, 383), f"{title}'s corner at the screen's centre")
                self.assertEqual(x, (1024 - width) // 2, f"{title} at {x},{y} is not centred across")
                if y != (768 - height) // 2:
                    seen.append(f"{title} at {x},{y} ({width}x{height})")
                shell.press_on(dialog, close)
                wait_until(f"{title} to close", lambda: shell.map_state(dialog) != "IsViewable", 5)
        self.assertEqual(seen, [], f"{len(seen)} of 10 showings off centre")

    # Found on KDE Plasma: now and then KWin carried out the place a dialog first asked for, centred
    # by its size without the title bar, after the dialog had been seen centred, and left it half
    # a title bar low. The race is rare; here the test carries out that first request late itself.
    def test_a_dialog_put_back_where_it_first_asked_to_be_is_centred_again(self):
        shell = self.shell
        program = self.start_program()
        clock = program.clock_window()
        for title, key, close in (("Stopwatch Settings", "s", "Escape"), ("About", "F1", "space")):
            shell.press_on(clock, key)
            dialog = shell.shown_window(title, 5)
            wait_until(f"{title} to become active", lambda: shell.active_window() == dialog, 5)
            x, y, width, height = self.settled_frame(dialog)
            centred = ((1024 - width) // 2, (768 - height) // 2)
            self.assertEqual((x, y), centred, f"{title} is not centred")
            _, _, client_width, client_height = shell.geometry(dialog)
            first = ((1024 - client_width) // 2, (768 - client_height) // 2)
            # A move elsewhere is the user's and stays; then KWin's late one.
            elsewhere = (first[0] + 40, first[1] + 30)
            shell.run("xdotool", "windowmove", str(dialog), str(elsewhere[0]), str(elsewhere[1]))
            wait_until(f"{title} moved", lambda: self.settled_frame(dialog)[:2] == elsewhere, 5)
            shell.run("xdotool", "windowmove", str(dialog), str(first[0]), str(first[1]))
            wait_until(f"{title} moved", lambda: self.shell.frame(dialog)[:2] != elsewhere, 5)
            self.assertEqual(self.settled_frame(dialog)[:2], centred,
                             f"{title} stayed where it first asked to be, not centred")
            shell.press_on(dialog, close)
            wait_until(f"{title} to close", lambda: shell.map_state(dialog) != "IsViewable", 5)

    def settled_frame(self, dialog):
        """The dialog's frame once it has stayed put for a while: a placement has no end to wait for."""
        last = None
        for _ in range(10):
            frame = self.shell.frame(dialog)
            if frame and frame == last:
                return frame
            last = frame
            time.sleep(0.1)
        return last


if __name__ == "__main__":
    harness.EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
