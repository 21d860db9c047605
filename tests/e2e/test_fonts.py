#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The program draws with the faces built into it: on a machine without the URW and Liberation
fonts the clock and its dialog look exactly as where they are installed."""

import os
import subprocess

import harness
from harness import SETTINGS

# Every face a machine may have that the program could pick instead of its own.
WITHOUT_URW_AND_LIBERATION = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont>
    <rejectfont>
      <glob>*/urw-base35/*</glob>
      <glob>*/liberation*/*</glob>
      <glob>*/Liberation*</glob>
      <pattern><patelt name="foundry"><string>URW</string></patelt></pattern>
      <pattern><patelt name="family"><string>Nimbus Sans</string></patelt></pattern>
      <pattern><patelt name="family"><string>Nimbus Sans Narrow</string></patelt></pattern>
      <pattern><patelt name="family"><string>Liberation Sans</string></patelt></pattern>
      <pattern><patelt name="family"><string>Liberation Sans Narrow</string></patelt></pattern>
    </rejectfont>
  </selectfont>
</fontconfig>
"""

# Countdown presets whose fields show every digit.
PRESETS = [(12, 34, 56), (7, 58, 49)]


SETTINGS_TITLE = "Stopwatch Settings"


class FontsTest(harness.DesktopTest):
    tray = False
    accessibility = True

    def setUp(self):
        super().setUp()
        self.config = os.path.join(self.desktop.folder, "no-urw-no-liberation.conf")
        with open(self.config, "w") as config:
            config.write(WITHOUT_URW_AND_LIBERATION)

    def settled_region(self, x, y, width, height):
        """The pixels of a rectangle of the screen, row by row, once two screenshots agree."""
        def region():
            shot = self.desktop.screenshot()
            return b"".join(shot._pixels[((y + row) * shot.width + x) * 3:
                                         ((y + row) * shot.width + x + width) * 3]
                            for row in range(height))

        last = [region()]

        def settled():
            now = region()
            same, last[0] = now == last[0], now
            return same and now

        return harness.wait_until("the screen to settle", settled, 10, interval=0.2)

    def clock_and_dialog(self, preset, env):
        """The clock showing a countdown preset, and its settings dialog, as the screen shows them."""
        executable = self.desktop.install()
        hours, minutes, seconds = preset
        with open(os.path.join(os.path.dirname(executable), "StopWatch.INI"), "w") as ini:
            ini.write(f"[Setting]\nCountDownH={hours}\nCountDownM={minutes}\nCountDownS={seconds}\n"
                      "Mode=Countdown\n")
        program = self.desktop.start_program(executable, env)
        x, y = harness.put_clock(self.desktop, program, 40, 40)
        preset_shown = (f"{hours:02d}", f"{minutes:02d}", f"{seconds:02d}", "00")
        program.wait_fields("the preset", lambda fields: fields == preset_shown, 10)
        # Away from the clock, so that no pointer or hover is in the picture.
        self.desktop.move(600, 600)
        clock = self.settled_region(x, y, *harness.CLOCK_SIZE)
        program.click_on_clock(SETTINGS)
        dialog = self.desktop.shown_window(SETTINGS_TITLE, 10)
        self.desktop.move(600, 600)
        dx, dy, width, height = self.desktop.geometry(dialog)
        shown = self.settled_region(dx, dy, width, height)
        self.desktop.press_on(dialog, "Escape")
        harness.wait_until("the dialog to close", lambda: self.desktop.map_state(dialog) != "IsViewable", 5)
        program.click_on_clock(harness.CLOSE)
        self.assertEqual(program.wait_exit(10), 0, program.log())
        return clock, (width, height, shown)

    def test_without_urw_and_liberation_fonts_the_clock_and_dialog_match_the_usual_rendering(self):
        listed = subprocess.run(["fc-list"], env=dict(self.desktop.env, FONTCONFIG_FILE=self.config),
                                capture_output=True, text=True).stdout
        self.assertNotRegex(listed, r"(?i)urw|nimbus|liberation", "the configuration left such a face")
        for preset in PRESETS:
            with self.subTest(preset=preset):
                usual = self.clock_and_dialog(preset, {})
                bare = self.clock_and_dialog(preset, {"FONTCONFIG_FILE": self.config})
                self.assertEqual(bare[0], usual[0], "the clock is drawn differently without the fonts")
                self.assertEqual(bare[1], usual[1], "the settings dialog differs without the fonts")


if __name__ == "__main__":
    harness.main()
