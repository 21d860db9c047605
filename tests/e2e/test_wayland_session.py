#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""In a Wayland session that offers an X display (XWayland), the program runs on X11 unless the
user chose a platform: there it keeps its shape, its stored place and stay-on-top. With only the
Wayland socket it runs on Wayland, its corners see-through by their alpha.
Desktop: Xvfb standing in for XWayland, openbox, trayer, and a headless weston as the session's
Wayland compositor."""

import glob
import os
import subprocess
import tempfile
import time

import harness
from harness import FREE_SKIN, SEE_THROUGH_CORNER

GREEN = (0, 255, 0)
HOURS_FIELD = (16, 30)  # inside the hours field, above its digits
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
        x, y = place
        shot = self.desktop.screenshot_showing(
            lambda shot: shot.pixel(x + SEE_THROUGH_CORNER[0], y + SEE_THROUGH_CORNER[1]) == GREEN and
            shot.pixel(x + FREE_SKIN[0], y + FREE_SKIN[1]) != GREEN)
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


class PureWaylandTest(harness.DesktopTest):
    """No X display at all (a sandbox with only the Wayland socket): weston draws a green desktop
    with its pixman renderer, and its screenshooter (allowed by --debug) shows what it composited."""
    tray = False
    screen = (480, 320)

    def setUp(self):
        super().setUp()
        folder = self.desktop.folder
        config = os.path.join(folder, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[shell]\nbackground-color=0xff00ff00\npanel-position=none\nanimation=none\n"
                      "startup-animation=none\nclose-animation=none\nfocus-animation=none\n")
        socket = "stopwatch-pure-wayland"
        self.desktop._spawn(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--debug", f"--socket={socket}",
             "--idle-time=0", f"--config={config}", f"--width={self.screen[0]}", f"--height={self.screen[1]}"],
            "weston.log")
        socket_path = os.path.join(self.desktop.env["XDG_RUNTIME_DIR"], socket)
        harness.wait_until("the Wayland compositor", lambda: os.path.exists(socket_path), 10)
        self.env = {name: value for name, value in self.desktop.env.items()
                    if name not in ("DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM")}
        self.env.update(WAYLAND_DISPLAY=socket, XDG_SESSION_TYPE="wayland")

    def screenshot(self):
        folder = tempfile.mkdtemp(prefix="shot-", dir=self.desktop.folder)
        subprocess.run(["weston-screenshooter"], cwd=folder, env=self.env, check=True, timeout=20,
                       stdin=subprocess.DEVNULL, capture_output=True)
        shots = glob.glob(os.path.join(folder, "*.png"))
        if not shots:
            raise AssertionError("weston's screenshooter wrote no picture")
        path = os.path.join(folder, "shot.ppm")
        subprocess.run(["convert", shots[0], "-depth", "8", path], check=True, timeout=20)
        return harness.Screenshot(path)

    def drawn_area(self, shot):
        """The box round every pixel that is not the desktop's green, or None."""
        rows = [y for y in range(shot.height) if any(shot.pixel(x, y) != GREEN for x in range(shot.width))]
        if not rows:
            return None
        columns = [x for x in range(shot.width) if any(shot.pixel(x, y) != GREEN for y in rows)]
        return columns[0], rows[0], columns[-1] - columns[0] + 1, rows[-1] - rows[0] + 1

    def test_the_clock_runs_on_wayland_with_see_through_corners(self):
        harness.wait_until("weston's green desktop", lambda: self.drawn_area(self.screenshot()) is None, 15, 0.2)
        program = self.desktop._spawn([self.desktop.install()], "program.log", env=self.env,
                                      cwd=self.desktop.folder)
        seen = []

        def clock_drawn():
            shot = self.screenshot()
            seen[:] = [shot, self.drawn_area(shot)]
            return seen[1]

        harness.wait_until("the clock on weston's screen", clock_drawn, 15, 0.2)
        self.assertIsNone(program.poll(), "the program ended on Wayland")
        shot, (x, y, width, height) = seen
        # The skin's outermost row and column are the colour key: drawn teal, the clock would be
        # its whole 136 x 81.
        self.assertEqual((width, height), (harness.CLOCK_SIZE[0] - 2, harness.CLOCK_SIZE[1] - 2),
                         f"the clock's drawn area at {x},{y}, its corner {shot.pixel(x, y)}")
        self.assertColourNear(shot.pixel(x, y), GREEN, 0, "the see-through corner")
        # The skin, and a time field, which draws its piece of the skin itself, are opaque.
        for name, point in (("the skin", FREE_SKIN), ("the hours field", HOURS_FIELD)):
            colour = shot.pixel(x - 1 + point[0], y - 1 + point[1])
            self.assertGreater(max(abs(a - b) for a, b in zip(colour, GREEN)), 40, f"{name} is missing")


if __name__ == "__main__":
    harness.main()
