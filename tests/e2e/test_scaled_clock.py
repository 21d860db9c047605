#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The clock at scale 2 on a real desktop: the window's shape shows no colour-key fringe, the
raised edges lie on the panels' outermost pixels, and a position kept at scale 1 stays on screen."""

import os

import harness
from harness import CLOCK_SIZE, FREE_SKIN, SCREEN

SCALE = 2
SIZE = (CLOCK_SIZE[0] * SCALE, CLOCK_SIZE[1] * SCALE)
BACKGROUND = (255, 0, 255)
WHITE = (255, 255, 255)
SHADOW = (128, 128, 128)
# The panels as the clock lays them out, at scale 1: (left, top, width, height).
START_PANEL = (22, 55, 44, 20)
PANELS = (START_PANEL, (68, 55, 44, 20), (108, 5, 14, 14), (93, 5, 14, 14), (11, 5, 14, 14))


def face_colour(pixel):
    """The skin's face keeps green at or below red and blue well up; teal blended in lifts green."""
    r, g, b = pixel
    return g <= r and b >= 120


class ScaledClockTest(harness.DesktopTest):

    def start_scaled(self, placement=None):
        executable = self.desktop.install()
        if placement:
            os.makedirs(os.path.dirname(self.desktop.hive_path))
            with open(self.desktop.hive_path, "w") as hive:
                hive.write('REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Ostrel\\StopWatchFrm]\n'
                           f'"Top"="{placement[1]}"\n"Left"="{placement[0]}"\n')
        program = self.desktop.start_program(executable, env={"QT_SCALE_FACTOR": str(SCALE)})

        return program, harness.wait_until("the clock window at scale 2", lambda: self.shown(program), 15)

    def shown(self, program):
        """The clock window's geometry where it is now, once it is mapped at scale 2."""
        for window in program.windows():
            geometry = self.desktop.geometry(window)
            if geometry and geometry[2:] == SIZE and self.desktop.map_state(window) == "IsViewable":
                return geometry
        return None

    def drawn(self, program):
        """A screenshot once the skin and the Start panel are on the screen (the panel is drawn
        after the skin, which a slow program shows between the two), with the clock's geometry
        then: the window manager may still move the clock after it is first seen mapped. The
        colour key behind a window not yet drawn passes for a face colour, so the skin's pixel must
        be another."""
        def skin(pixel):
            return pixel != BACKGROUND and face_colour(pixel)

        def both_on_screen():
            geometry = self.shown(program)
            if geometry is None:
                return None
            x, y = geometry[:2]
            grip = (x + FREE_SKIN[0] * SCALE, y + FREE_SKIN[1] * SCALE)
            start = (x + (START_PANEL[0] + START_PANEL[2] // 2) * SCALE, y + START_PANEL[1] * SCALE)
            shot = self.desktop.screenshot()
            drawn = skin(shot.pixel(*grip)) and shot.pixel(*start) != BACKGROUND
            return drawn and self.shown(program) == geometry and (shot, geometry)

        return harness.wait_until("the skin and the Start panel on the screen", both_on_screen, 10)

    def test_a_position_kept_at_scale_one_shows_the_whole_clock(self):
        # Left 443, Top 343 at scale 2 once put Start and Reset below the screen's edge.
        program, (x, y, width, height) = self.start_scaled((443, 343))
        self.assertTrue(0 <= x and x + width <= SCREEN[0] and 0 <= y and y + height <= SCREEN[1],
                        f"the clock at {x}, {y} reaches off the {SCREEN[0]} x {SCREEN[1]} screen")
        self.assertTrue(program.running())

    def test_the_shape_shows_only_face_colours_and_the_edges_lie_outermost(self):
        program, _ = self.start_scaled()
        shot, (x, y, width, height) = self.drawn(program)
        panels = [((left - 1) * SCALE, (top - 1) * SCALE, (left + w + 1) * SCALE, (top + h + 1) * SCALE)
                  for left, top, w, h in PANELS]
        fringe, cut_out = [], 0
        for py in range(height):
            for px in range(width):
                pixel = shot.pixel(x + px, y + py)
                if pixel == BACKGROUND:
                    cut_out += 1
                    continue
                if any(l <= px < r and t <= py < b for l, t, r, b in panels):
                    continue
                # The fields' white digits blend with the face alone.
                if pixel[1] > pixel[0]:
                    fringe.append((px, py, pixel))
        self.assertGreater(cut_out, 0, "the colour key cuts nothing out of the window")
        self.assertEqual(fringe[:5], [], f"{len(fringe)} pixels blend the face with the colour key")

        left, top, w, h = (value * SCALE for value in START_PANEL)
        right, bottom = left + w - 1, top + h - 1
        middle_x, middle_y = left + w // 2, top + h // 2
        for name, edge, outside, colour in (
                ("top", (middle_x, top), (middle_x, top - 1), WHITE),
                ("left", (left, middle_y), (left - 1, middle_y), WHITE),
                ("bottom", (middle_x, bottom), (middle_x, bottom + 1), SHADOW),
                ("right", (right, middle_y), (right + 1, middle_y), SHADOW)):
            self.assertEqual(shot.pixel(x + edge[0], y + edge[1]), colour, f"Start's {name} edge")
            beyond = shot.pixel(x + outside[0], y + outside[1])
            self.assertTrue(face_colour(beyond), f"beyond Start's {name} edge: {beyond}")
        self.assertTrue(program.running())


if __name__ == "__main__":
    harness.main()
