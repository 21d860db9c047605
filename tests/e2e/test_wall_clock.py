#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Setting the wall clock while the clock runs (by hand, by NTP, at a change of daylight-saving
time) moves neither the stopwatch nor a countdown: only the program's wall clock is moved."""

import os
import time

import harness
from harness import START

HOUR = 3600


class WallClockTest(harness.DesktopTest):
    accessibility = True

    def _start(self, ini=None):
        executable = self.desktop.install()
        if ini:
            with open(os.path.join(os.path.dirname(executable), "StopWatch.INI"), "w") as settings:
                settings.write(ini)
        self.shim = harness.ClockShim(self.desktop)
        program = self.start_program(executable, self.shim.env)
        program.wait_fields("the clock's fields", lambda fields: True, 10)
        return program

    def _press_start(self, program):
        """Clicks Start; returns the earliest and the latest moment the press can have happened."""
        before = time.monotonic()
        program.click_on_clock(START)
        return before, time.monotonic()

    def _shown_seconds_after(self, program, pressed, wanted):
        """Waits until the clock shows wanted(seconds since Start), give or take a second; reading
        the fields takes a while, so the window of time they can stem from is measured too."""
        seen = []

        def fits():
            before = time.monotonic()
            fields = program.time_fields()
            after = time.monotonic()
            if not fields:
                return None
            seen[:] = [fields, round(after - pressed[1], 1)]
            bounds = sorted((wanted(before - pressed[1]), wanted(after - pressed[0])))
            return fields if bounds[0] - 1 <= harness.seconds_of(fields) <= bounds[1] + 1 else None

        try:
            return harness.wait_until("the clock to show the time since Start", fits, 5, interval=0.1)
        except AssertionError as error:
            raise AssertionError(f"{error}; it showed {seen[0]} {seen[1]} s after Start") from None

    def test_the_stopwatch_shows_the_time_that_passed_whatever_the_wall_clock_says(self):
        program = self._start()
        pressed = self._press_start(program)
        self._shown_seconds_after(program, pressed, lambda elapsed: elapsed)
        for shift in (HOUR, -HOUR, -24 * HOUR, 0):
            self.shim.set_wall_clock_by(shift)
            time.sleep(1.2)
            fields = self._shown_seconds_after(program, pressed, lambda elapsed: elapsed)
            self.assertEqual(fields[:2], ("00", "00"), f"wall clock moved by {shift} s")

    def test_a_countdown_neither_ends_early_nor_gains_time_when_the_wall_clock_moves(self):
        program = self._start("[Setting]\nCountDownH=0\nCountDownM=1\nCountDownS=0\nMode=Countdown\n")
        pressed = self._press_start(program)
        left = lambda elapsed: 59 - elapsed  # noqa: E731 (the start is taken a second early)
        self._shown_seconds_after(program, pressed, left)
        for shift in (HOUR, -HOUR, 0):
            self.shim.set_wall_clock_by(shift)
            time.sleep(1.2)
            fields = self._shown_seconds_after(program, pressed, left)
            self.assertEqual(fields[:2], ("00", "00"), f"wall clock moved by {shift} s")
        self.assertEqual(self.desktop.sound_bytes(), 0, "the countdown beeped before its end")


if __name__ == "__main__":
    harness.main()
