#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The command line as a user types it: answers that need no display, and starting minimized
into the notification area, or the ordinary way where there is none."""

import os
import subprocess
import unittest

import harness
from test_tray import TraySteps

# What each command line prints and ends with on a machine without any display.
WITHOUT_A_DISPLAY = [
    ("an unknown option is a usage error", ["--bogus"], 2, "", "Unknown option 'bogus'."),
    ("a stray argument is a usage error", ["file.txt"], 2, "", "Unexpected argument 'file.txt'."),
    ("an unknown option beside one of Qt's is a usage error", ["-style", "fusion", "--bogus"], 2,
     "", "Unknown option 'bogus'."),
    ("help lists starting minimized", ["--help"], 0, "--minimized", ""),
    ("help with Qt's options lists the platform option", ["--help-all"], 0, "--platform", ""),
    ("the version states the licence", ["--version"], 0, "License MIT", ""),
    ("a start with no display says so", [], 1, "", "no display to show the clock on"),
    ("a start with one of Qt's options and no display says so", ["-reverse"], 1, "",
     "no display to show the clock on"),
]


class WithoutADisplayTest(unittest.TestCase):
    def test_each_command_line_is_answered_with_its_exit_status(self):
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        for name, arguments, status, out, err in WITHOUT_A_DISPLAY:
            with self.subTest(name):
                result = subprocess.run([harness.EXECUTABLE, *arguments], env=env, capture_output=True,
                                        text=True, timeout=30, stdin=subprocess.DEVNULL)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertIn(out, result.stdout)
                self.assertIn(err, result.stderr)

    def test_an_answer_that_cannot_be_written_fails(self):
        with open("/dev/full", "w") as full:
            result = subprocess.run([harness.EXECUTABLE, "--version"], stdout=full, capture_output=False,
                                    stderr=subprocess.PIPE, text=True, timeout=30, stdin=subprocess.DEVNULL)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn("write error", result.stderr)


class StartMinimizedTest(TraySteps, harness.DesktopTest):
    """Desktop: Xvfb, openbox, trayer."""

    tray = True

    def test_minimized_starts_in_the_notification_area_and_restore_shows_the_clock(self):
        for option in ("--minimized", "-iconic"):
            with self.subTest(option):
                program = self.desktop.start_program(self.desktop.install(), arguments=[option])
                icon = program.tray_icon(timeout=15)
                shown = [window for window in program.windows()
                         if self.desktop.map_state(window) == "IsViewable"
                         and (self.desktop.geometry(window) or ())[2:] == harness.CLOCK_SIZE]
                self.assertEqual(shown, [], "the clock is on show beside its tray icon")

                self._choose_from_tray_menu(program, icon, first=True)  # Restore
                program.clock_window(timeout=5)
                harness.wait_until("the clock in the window manager's client list",
                                   lambda: program.clock_window() in self.desktop.client_list(), 5)
                program.click_on_clock(harness.CLOSE)
                self.assertEqual(program.wait_exit(10), 0)


class StartMinimizedWithoutATrayTest(harness.DesktopTest):
    """Desktop: Xvfb, openbox, no notification area."""

    tray = False

    def test_minimized_without_a_notification_area_starts_iconified_in_the_window_list(self):
        program = self.desktop.start_program(self.desktop.install(), arguments=["-iconic"])
        clock = program.clock_window(viewable=False, timeout=15)
        harness.wait_until("the clock to be iconified",
                           lambda: "_NET_WM_STATE_HIDDEN" in self.desktop.wm_state(clock), 10)
        self.assertIn(clock, self.desktop.client_list(), "the clock is not in the window list")
        self.desktop.run("xdotool", "windowactivate", str(clock), check=False)
        program.clock_window(timeout=5)
        self.assertTrue(program.running())


if __name__ == "__main__":
    harness.main()
