#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The dialogs on a real desktop: the clock keeps running behind them, their titles, their lists."""

import os
import re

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
                    try:
                        self._assert_counting(program, f"behind {title}")
                    finally:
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
        program.shown_menu("the tray menu")
        self.desktop.key("Down", "Down", "Return")
        dialog = self.desktop.shown_window(SETTINGS_TITLE, 5)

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

    def _open_settings(self, program, title):
        program.click_on_clock(SETTINGS)
        return self.desktop.shown_window(title, 5)

    def _open_about(self, program, title):
        # The controls' menu: Settings, Web Site, About; Up from nothing chosen picks the last.
        program.click_on_clock(harness.FREE_SKIN, button=3)
        program.shown_menu("the clock's menu")
        self.desktop.key("Up", "Return")
        return self.desktop.shown_window(title, 5)

    def _assert_counting(self, program, where):
        # The fields are read one after another, so a read that spans a change of second can
        # pair the old second with the new hundredths: reads compare by their seconds alone, which
        # no such pairing can move forward.
        first = program.wait_fields("the clock's fields", lambda fields: True, 5)
        program.wait_fields(f"the clock to count on {where} (from {first})",
                            lambda fields: harness.seconds_of(fields) > harness.seconds_of(first), 3)

    def _close(self, program, dialog, title):
        self.desktop.run("xdotool", "windowactivate", "--sync", str(dialog), check=False)
        # Esc cancels the settings; the About box closes by its focused Close button.
        self.desktop.key("Escape" if title == SETTINGS_TITLE else "space")
        harness.wait_until(f"the dialog \"{title}\" to close",
                           lambda: self.desktop.map_state(dialog) != "IsViewable", 5)


class DialogWindowsTest(harness.DesktopTest):
    # Where the countdown lists sit in the settings dialog: (left, top) of each, then their size.
    LISTS = {"hours": (16, 178), "minutes": (62, 178), "seconds": (112, 178)}
    LIST_SIZE = (40, 21)

    def test_windows_carry_exact_titles_and_the_clock_is_listed_by_the_programs_name(self):
        program = self.start_program()
        clock = program.clock_window()
        self.assertEqual(self._names(clock), ("Quorbel StopWatch", "Quorbel StopWatch"))
        self.assertIn(clock, self.desktop.client_list())
        for title, open_dialog in ((SETTINGS_TITLE, self._open_settings),
                                   (ABOUT_TITLE, self._open_about)):
            dialog = open_dialog(program)
            self.assertEqual(self._names(dialog), (title, title))
            self._close(dialog, title)

    def test_countdown_lists_drop_down_below_their_box_twenty_rows_at_most(self):
        program = self.start_program()
        dialog = self._open_settings(program)
        x, y = self.desktop.geometry(dialog)[:2]
        heights = {}
        for name, (left, top) in self.LISTS.items():
            box_bottom = y + top + self.LIST_SIZE[1]
            self.desktop.click(x + left + self.LIST_SIZE[0] // 2, y + top + self.LIST_SIZE[1] // 2)
            popup = harness.wait_until("the list to drop down", program.popup_menus, 3)[0]
            _, popup_y, _, height = self.desktop.geometry(popup)
            self.assertTrue(box_bottom - 2 <= popup_y <= box_bottom + 2,
                            f"the {name} list starts at {popup_y}, the box ends at {box_bottom}")
            heights[name] = height
            self.desktop.key("Escape")
            harness.wait_until("the list to close", lambda: not program.popup_menus(), 3)
        # Twenty rows of the minutes and seconds lists; the hours list has 24 and shows twenty too.
        self.assertEqual(len(set(heights.values())), 1, f"lists of different heights: {heights}")
        rows = heights["hours"] / self.LIST_SIZE[1]
        self.assertTrue(10 <= rows <= 20, f"the lists are {heights['hours']} px high")
        self._close(dialog, SETTINGS_TITLE)

    def test_a_dialog_iconified_by_the_window_manager_comes_back_with_the_clock(self):
        program = self.start_program()
        clock = program.clock_window()
        for title, open_dialog in ((SETTINGS_TITLE, self._open_settings),
                                   (ABOUT_TITLE, self._open_about)):
            dialog = open_dialog(program)
            # The window manager's own hints leave no minimize button, and say the dialog is modal.
            hints = self.desktop.output("xprop", "-id", str(dialog), "_MOTIF_WM_HINTS", "WM_NORMAL_HINTS")
            functions, decorations = (int(value, 16) for value in
                                      re.search(r"= 0x[0-9a-f]+, (0x[0-9a-f]+), (0x[0-9a-f]+)", hints).groups())
            self.assertFalse(functions & (8 | 16), f"{title} asks for minimize or maximize: {hints}")
            self.assertFalse(decorations & (32 | 64), f"{title} asks for their buttons: {hints}")
            self.assertRegex(hints, r"minimum size: (\d+ by \d+).*\n.*maximum size: \1")
            self.assertIn("_NET_WM_STATE_MODAL", self.desktop.wm_state(dialog))

            # What openbox's minimize button does: a request to iconify, sent by the window manager.
            self.desktop.run("xdotool", "windowminimize", str(dialog))
            harness.wait_until(f"\"{title}\" and the clock to come back", lambda: (
                self.desktop.map_state(dialog) == "IsViewable"
                and self.desktop.map_state(clock) == "IsViewable"), 5)
            self.assertEqual(program.clock_window(), clock)
            self._close(dialog, title)
        self.assertIn(clock, self.desktop.client_list())
        program.tray_icon()

    # --- steps -------------------------------------------------------------------------------

    def _names(self, window):
        """_NET_WM_NAME and WM_NAME of a window."""
        text = self.desktop.output("xprop", "-id", str(window), "_NET_WM_NAME", "WM_NAME")
        names = dict(re.findall(r'^(_NET_WM_NAME|WM_NAME)\([A-Z0-9_]+\) = "(.*)"$', text, re.M))
        return names.get("_NET_WM_NAME"), names.get("WM_NAME")

    def _open_settings(self, program):
        program.click_on_clock(SETTINGS)
        return self.desktop.shown_window(SETTINGS_TITLE, 5)

    def _open_about(self, program):
        program.click_on_clock(harness.FREE_SKIN, button=3)
        program.shown_menu("the clock's menu")
        self.desktop.key("Up", "Return")
        return self.desktop.shown_window(ABOUT_TITLE, 5)

    def _close(self, dialog, title):
        self.desktop.run("xdotool", "windowactivate", "--sync", str(dialog), check=False)
        self.desktop.key("Escape" if title == SETTINGS_TITLE else "space")
        harness.wait_until(f"the dialog \"{title}\" to close",
                           lambda: self.desktop.map_state(dialog) != "IsViewable", 5)


if __name__ == "__main__":
    harness.main()
