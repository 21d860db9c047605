#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""In a Wayland session that offers an X display (XWayland), the program runs on X11 unless the
user chose a platform: there it keeps its shape, its stored place and stay-on-top.
Desktop: Xvfb standing in for XWayland, openbox, trayer, and a headless weston as the session's
Wayland compositor."""

import os
import time

import harness
from harness import FREE_SKIN, SEE_THROUGH_CORNER

GREEN = (0, 255, 0)
CLOCK_KEY = "HKEY_CURRENT_USER\\Software\\Ostrel\\StopWatchFrm"


class WaylandSessionTest(harness.DesktopTest):
    tray = True

    def setUp(self):
        super().setUp()
        self.socket = "stopwatch-wayland"
        self.compositor = self.desktop._spawn(
            ["weston", "--backend=headless-backend.so", f"--socket={self.socket}", "--idle-time=0"],
            "weston.log")
        socket_path = os.path.join(self.desktop.env["XDG_RUNTIME_DIR"], self.socket)
        harness.wait_until("the Wayland compositor", lambda: os.path.exists(socket_path), 10)
        # A Wayland session in which the user chose no platform.
        self.desktop.env.pop("QT_QPA_PLATFORM", None)
        self.desktop.env.update(WAYLAND_DISPLAY=self.socket, XDG_SESSION_TYPE="wayland")

    def test_the_clock_runs_on_x11_with_its_shape_its_place_and_stay_on_top(self):
        below = self.desktop.start_window_below(200, 150)
        executable = self.desktop.install()
        with open(os.path.join(os.path.dirname(executable), "StopWatch.INI"), "w") as ini:
            ini.write("[AlwaysOnTopCheckBox]\nChecked=1\n")
        bx, by = below.area[:2]
        place = (bx + 40, by + 60)
        os.makedirs(os.path.dirname(self.desktop.hive_path))
        with open(self.desktop.hive_path, "w") as hive:
            hive.write(f'REGEDIT4\n\n[{CLOCK_KEY}]\n"Top"="{place[1]}"\n"Left"="{place[0]}"\n'
                       '"Width"="136"\n"Height"="81"\n"InitMax"="0"\n')

        program = self.start_program(executable)  # an X window of the program, or it fails here
        self.assertEqual(program.clock_origin(), place, "the stored place was not taken")
        harness.wait_until("the clock to stay on top", lambda: "_NET_WM_STATE_ABOVE" in
                           self.desktop.wm_state(program.clock_window()), 3)
        time.sleep(0.3)
        shot = self.desktop.screenshot()
        x, y = place
        self.assertColourNear(shot.pixel(x + SEE_THROUGH_CORNER[0], y + SEE_THROUGH_CORNER[1]),
                              GREEN, 0, "the see-through corner")
        self.assertGreater(max(abs(a - b) for a, b in zip(shot.pixel(x + FREE_SKIN[0], y + FREE_SKIN[1]), GREEN)),
                           40, "the skin is missing")

    def test_a_platform_the_user_chose_is_kept(self):
        self.desktop.env["QT_QPA_PLATFORM"] = "wayland"
        program = self.desktop.start_program(self.desktop.install())
        time.sleep(3)
        # On Wayland it has no X window at all.
        clocks = [window for window in program.windows()
                  if (self.desktop.geometry(window) or (0, 0, 0, 0))[2:] == harness.CLOCK_SIZE]
        self.assertTrue(program.running(), "the program did not run on the chosen platform")
        self.assertEqual(clocks, [], "the program ran on X11 although Wayland was chosen")

    # Found in a Wayland session whose X display refused the program: forced onto X11, it aborted.
    def test_an_x_display_that_does_not_answer_leaves_the_program_on_wayland(self):
        self.desktop.env["DISPLAY"] = ":250"  # no server there
        program = self.desktop.start_program(self.desktop.install())
        # Qt aborts while it starts, within a second; a program still running after 3 s has started.
        with self.assertRaises(AssertionError, msg=f"the program ended: {program.log()[-300:]}"):
            harness.wait_until("the program to end", lambda: not program.running(), 3)


if __name__ == "__main__":
    harness.main()
