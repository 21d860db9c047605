#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The clock window on a real desktop: shape, clicks through the corners, moving, running, saving."""

import os
import signal
import time

import harness
from harness import CLOCK_SIZE, CLOSE, FREE_SKIN, RESET, SEE_THROUGH_CORNER, START

TEAL = (0, 128, 128)
GREEN = (0, 255, 0)


class ClockWindowTest(harness.DesktopTest):
    accessibility = True

    def test_corners_show_the_window_below_and_pass_clicks_to_it(self):
        below = self.desktop.start_window_below(100, 100)
        bx, by = below.area[:2]
        program = self.start_program()
        clock = program.clock_window()
        # Put the clock's corner over the middle of the window below, clear of its button text.
        self.desktop.run("xdotool", "windowmove", str(clock), str(bx + 40), str(by + 60))
        harness.wait_until("the clock to move",
                           lambda: program.clock_origin() == (bx + 40, by + 60), 5)
        self.desktop.raise_window(program.clock_window())
        x, y = program.clock_origin()
        corner = (x + SEE_THROUGH_CORNER[0], y + SEE_THROUGH_CORNER[1])
        # The window below draws what the move uncovered, and the clock its skin, in their own time.
        shot = self.desktop.screenshot_showing(
            lambda shot: shot.pixel(*corner) == GREEN and
            shot.pixel(x + FREE_SKIN[0], y + FREE_SKIN[1]) not in (GREEN, TEAL))

        self.assertColourNear(shot.pixel(*corner), GREEN, 0, "corner of the clock")
        skin = shot.pixel(x + FREE_SKIN[0], y + FREE_SKIN[1])
        for unwanted, what in ((GREEN, "the window below"), (TEAL, "the colour key")):
            self.assertGreater(max(abs(a - b) for a, b in zip(skin, unwanted)), 40,
                               f"the middle of the skin shows {what}: {skin}")
        teal = [(px, py) for py in range(y, y + CLOCK_SIZE[1]) for px in range(x, x + CLOCK_SIZE[0])
                if shot.pixel(px, py) == TEAL]
        self.assertEqual(teal[:5], [], f"{len(teal)} pixels of the colour key are visible")

        self.desktop.click(*corner)
        self.assertTrue(below.clicked(5),
                        "a click on the clock's see-through corner did not reach the window below")
        self.assertTrue(program.running())

    def test_dragging_the_skin_moves_the_window_but_dragging_start_does_not(self):
        program = self.start_program()
        x, y = harness.put_clock(self.desktop, program, 200, 150)

        grip = (x + FREE_SKIN[0], y + FREE_SKIN[1])
        self.desktop.drag(grip, (grip[0] + 150, grip[1] + 100))
        moved = harness.wait_until("the clock to follow the drag",
                                   lambda: program.clock_origin() != (x, y) and program.clock_origin(), 5)
        self.assertAlmostEqual(moved[0], x + 150, delta=2)
        self.assertAlmostEqual(moved[1], y + 100, delta=2)

        x, y = moved
        button = (x + START[0], y + START[1])
        self.desktop.drag(button, (button[0] + 150, button[1] + 100))
        time.sleep(0.5)
        self.assertEqual(program.clock_origin(), (x, y), "a drag that began on Start moved the window")

    def test_start_makes_the_fields_run_and_stop_freezes_them(self):
        program = self.start_program()
        first = program.wait_fields("the fields in the accessibility tree", lambda fields: True, 10)
        self.assertEqual(first, ("00", "00", "00", "00"))

        program.click_on_clock(START)
        running = program.wait_fields("the fields to count past one second",
                                      lambda fields: harness.seconds_of(fields) >= 1, 5)
        self.assertEqual(running[:2], ("00", "00"))
        later = program.wait_fields("the fields to go on counting",
                                    lambda fields: fields[2:] != running[2:], 3)
        # Fields are read one after another, so only each field on its own is sure to move forward.
        self.assertGreaterEqual(int(later[2]), int(running[2]))

        program.click_on_clock(START)
        program.run_caption_reads("Start")
        stopped = program.time_fields()
        time.sleep(0.5)
        self.assertEqual(program.time_fields(), stopped, "the fields changed after Stop")

        program.click_on_clock(RESET)
        program.wait_fields("Reset to show zeros", lambda fields: fields == ("00", "00", "00", "00"), 3)

    def test_close_saves_the_settings_and_the_next_start_opens_at_the_same_place(self):
        executable = self.desktop.install()
        program = self.start_program(executable)
        placed = harness.put_clock(self.desktop, program, 321, 234)

        program.click_on_clock(CLOSE)
        self.assertEqual(program.wait_exit(10), 0)
        ini = harness.read_ini(program.ini_path)
        self.assertEqual(ini.get("AlwaysOnTopCheckBox"), {"Checked": "0"})
        self.assertEqual(ini.get("Setting"),
                         {"CountDownH": "0", "CountDownM": "0", "CountDownS": "0", "Mode": "Normal"})
        self.assertFalse(os.path.exists(os.path.join(self.desktop.folder, "StopWatch.INI")),
                         "a settings file was written into the working folder, not beside the program")
        self.assertTrue(os.path.isfile(self.desktop.hive_path), "no registry hive was written")
        with open(self.desktop.hive_path, encoding="latin-1") as hive:
            self.assertEqual(hive.readline().strip(), "REGEDIT4")
        placement = harness.read_hive(self.desktop.hive_path).get(
            r"HKEY_CURRENT_USER\Software\Ostrel\StopWatchFrm")
        self.assertIsNotNone(placement, "the hive has no key for the clock window")
        self.assertEqual((placement.get("Left"), placement.get("Top")), (str(placed[0]), str(placed[1])))
        self.assertEqual((placement.get("Width"), placement.get("Height"), placement.get("InitMax")),
                         ("136", "81", "0"))

        again = self.start_program(executable)
        self.assertEqual(again.clock_origin(), placed, "the second start did not open at the saved place")

    def test_a_termination_signal_closes_and_saves_like_the_close_button(self):
        executable = self.desktop.install()
        program = self.start_program(executable)
        placed = harness.put_clock(self.desktop, program, 250, 200)

        os.kill(program.pid, signal.SIGTERM)
        self.assertEqual(program.wait_exit(10), 0)
        self.assertEqual(harness.read_ini(program.ini_path).get("Setting", {}).get("Mode"), "Normal")
        placement = harness.read_hive(self.desktop.hive_path).get(
            r"HKEY_CURRENT_USER\Software\Ostrel\StopWatchFrm", {})
        self.assertEqual((placement.get("Left"), placement.get("Top")), (str(placed[0]), str(placed[1])))

    def test_stored_place_options_and_preset_are_taken_at_start_but_not_a_stored_size(self):
        executable = self.desktop.install()
        with open(os.path.join(os.path.dirname(executable), "StopWatch.INI"), "w") as ini:
            ini.write("[AlwaysOnTopCheckBox]\nChecked=1\n[Setting]\n"
                      "CountDownH=0\nCountDownM=1\nCountDownS=5\nMode=Countdown\n")
        os.makedirs(os.path.dirname(self.desktop.hive_path))
        with open(self.desktop.hive_path, "w") as hive:
            hive.write('REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Ostrel\\StopWatchFrm]\n'
                       '"Top"="222"\n"Left"="333"\n"Width"="300"\n"Height"="200"\n"InitMax"="0"\n')

        program = self.start_program(executable)  # finds only a window of the skin's size
        self.assertEqual(program.clock_origin(), (333, 222))
        self.assertEqual(program.wait_fields("the preset", lambda fields: True, 10), ("00", "01", "05", "00"))
        harness.wait_until("the clock to stay on top", lambda: "_NET_WM_STATE_ABOVE" in
                           self.desktop.wm_state(program.clock_window()), 3)


if __name__ == "__main__":
    harness.main()
