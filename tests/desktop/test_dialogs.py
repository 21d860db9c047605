#!/usr/bin/python3
"""The dialogs on a real desktop: the clock keeps running behind them."""

import os
import time

import harness
from harness import MINIMIZE, SETTINGS, START

SETTINGS_TITLE = "Stopwatch Settings"
ABOUT_TITLE = "About"
# Every read of the clock takes this long: most clicks then arrive while a tick runs.
SLOW_CLOCK_US = 8000


class ClockBehindDialogsTest(harness.DesktopTest):
    accessibility = True

    def test_the_stopwatch_keeps_counting_behind_every_dialog_however_slow_the_clock_reads(self):
        shim = harness.ClockShim(self.desktop, slow_us=SLOW_CLOCK_US)
        program = self.start_program(env=shim.env)
        program.wait_fields("the clock's fields", lambda fields: True, 10)
        program.click_on_clock(START)
        program.wait_fields("the clock to run", lambda fields: fields[3] != "00", 5)
        openers = {SETTINGS_TITLE: self._open_settings, ABOUT_TITLE: self._open_about}
        for round_ in range(4):
            for title, open_dialog in openers.items():
                with self.subTest(dialog=title, round=round_):
                    dialog = open_dialog(program, title)
                    self._assert_counting(program, f"behind {title}")
                    self._close(program, dialog, title)

    def test_a_countdown_ends_behind_an_open_dialog_restores_the_clock_and_beeps(self):
        executable = self.desktop.install()
        with open(os.path.join(os.path.dirname(executable), "StopWatch.INI"), "w") as ini:
            ini.write("[Setting]\nCountDownH=0\nCountDownM=0\nCountDownS=6\nMode=Countdown\n")
        shim = harness.ClockShim(self.desktop, slow_us=SLOW_CLOCK_US)
        program = self.start_program(executable, shim.env)
        icon = program.tray_icon()
        program.click_on_clock(START)
        clock = program.clock_window()
        program.click_on_clock(MINIMIZE)
        harness.wait_until("the clock to hide", lambda: self.desktop.map_state(clock) == "IsUnMapped", 5)

        # Settings from the tray menu, the clock hidden behind it.
        self.desktop.click(*self._centre(icon), button=3)
        harness.wait_until("the tray menu", program.popup_menus, 5)
        time.sleep(0.3)
        self.desktop.key("Down", "Down", "Return")
        dialog = self._dialog_window(program, SETTINGS_TITLE)

        program.clock_window(timeout=10)  # the end of the countdown brings the clock back
        harness.wait_until("the beep at the end", self.desktop.sound_bytes, 3, interval=0.1)
        fields = program.wait_fields("the preset after the end", lambda f: f == ("00", "00", "06", "00"), 3)
        self.assertEqual(fields, ("00", "00", "06", "00"))
        self.assertEqual(self.desktop.map_state(dialog), "IsViewable", "the dialog closed")
        self._close(program, dialog, SETTINGS_TITLE)
        self.assertTrue(program.running())

    # --- steps -------------------------------------------------------------------------------

    def _centre(self, window):
        x, y, width, height = self.desktop.geometry(window)
        return x + width // 2, y + height // 2

    def _dialog_window(self, program, title):
        def shown():
            for window in self.desktop.search("--name", f"^{title}$"):
                if self.desktop.map_state(window) == "IsViewable":
                    return window
            return None

        return harness.wait_until(f"the dialog \"{title}\"", shown, 5)

    def _open_settings(self, program, title):
        program.click_on_clock(SETTINGS)
        return self._dialog_window(program, title)

    def _open_about(self, program, title):
        # The controls' menu: Settings, Web Site, About; Up from nothing chosen picks the last.
        program.click_on_clock(harness.FREE_SKIN, button=3)
        harness.wait_until("the clock's menu", program.popup_menus, 5)
        time.sleep(0.2)
        self.desktop.key("Up", "Return")
        return self._dialog_window(program, title)

    def _assert_counting(self, program, where):
        first = program.wait_fields("the clock's fields", lambda fields: True, 5)
        time.sleep(0.3)
        second = program.wait_fields("the clock's fields", lambda fields: True, 5)
        self.assertGreater(harness.seconds_of(second) * 100 + int(second[3]),
                           harness.seconds_of(first) * 100 + int(first[3]),
                           f"the clock stood still {where}: {first} then {second}")

    def _close(self, program, dialog, title):
        self.desktop.run("xdotool", "windowactivate", "--sync", str(dialog), check=False)
        # Esc cancels the settings; the About box closes by its focused Close button.
        self.desktop.key("Escape" if title == SETTINGS_TITLE else "space")
        harness.wait_until(f"the dialog \"{title}\" to close",
                           lambda: self.desktop.map_state(dialog) != "IsViewable", 5)


if __name__ == "__main__":
    harness.main()
