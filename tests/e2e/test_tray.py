#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The notification-area icon on a real tray host: minimize, its menu, Restore, the tip, Exit; and
a desktop that has no notification area, or gets one only later."""

import os
import re
import time

import harness
from harness import MINIMIZE, START

CLOCK_KEY = r"HKEY_CURRENT_USER\Software\Ostrel\StopWatchFrm"


class TraySteps:
    """What a person does with the clock and its tray icon."""

    def _centre(self, window):
        x, y, width, height = self.desktop.geometry(window)
        return x + width // 2, y + height // 2

    def _choose_from_tray_menu(self, program, icon, first):
        """Opens the tray menu and clicks its first item (Restore) or its last (Exit)."""
        self.desktop.click(*self._centre(icon), button=3)
        menu = program.shown_menu("the tray menu")
        x, y, width, height = self.desktop.geometry(menu)
        self.desktop.click(x + width // 2, y + 12 if first else y + height - 12)
        harness.wait_until("the tray menu to close", lambda: menu not in program.popup_menus(), 5)



class TrayTest(TraySteps, harness.DesktopTest):
    """Desktop: Xvfb, openbox, trayer (XEmbed tray), the accessibility bus."""

    tray = True
    accessibility = True

    def test_minimize_hides_the_window_and_restore_from_the_menu_brings_it_back_in_place(self):
        program = self.start_program()
        icon = program.tray_icon()
        place = harness.put_clock(self.desktop, program, 300, 260)

        # While the window shows, a right click on the icon opens no menu.
        self.desktop.click(*self._centre(icon), button=3)
        time.sleep(0.8)
        self.assertEqual(program.popup_menus(), [], "the tray menu opened while the window was on show")

        program.click_on_clock(START)
        program.minimize_to_tray()
        self.assertEqual(program.tray_icon(timeout=2), icon, "the tray icon changed on minimize")
        time.sleep(1.2)

        self._choose_from_tray_menu(program, icon, first=True)  # Restore
        program.clock_window(timeout=5)
        harness.wait_until("the clock back in the window manager's client list",
                           lambda: program.clock_window() in self.desktop.client_list(), 5)
        fields = program.wait_fields("the clock's fields", lambda fields: True, 5)
        self.assertGreaterEqual(harness.seconds_of(fields), 1, f"the clock stopped while hidden: {fields}")
        self.assertEqual(program.clock_origin(), place, "Restore brought the window back elsewhere")

    def test_the_tip_shows_the_title_then_follows_the_running_clock(self):
        program = self.start_program()
        icon = program.tray_icon()
        self.assertEqual(self._read_tip(program, icon), harness.APP_TITLE)

        program.click_on_clock(START)
        program.wait_fields("the clock to pass one second", lambda fields: harness.seconds_of(fields) >= 1, 5)
        before = harness.seconds_of(program.time_fields())
        tip = self._read_tip(program, icon)
        after = harness.seconds_of(program.time_fields())
        self.assertRegex(tip, r"^\d\d:\d\d:\d\d$")
        shown = harness.seconds_of(tip.split(":") + ["00"])
        self.assertTrue(before <= shown <= after, f"tip {tip} is not between {before} s and {after} s")

    def test_exit_from_the_tray_menu_ends_the_program_and_saves(self):
        program = self.start_program()
        icon = program.tray_icon()
        place = harness.put_clock(self.desktop, program, 250, 300)
        program.minimize_to_tray()

        self._choose_from_tray_menu(program, icon, first=False)  # Exit
        self.assertEqual(program.wait_exit(10), 0)
        ini = harness.read_ini(program.ini_path)
        self.assertEqual(ini.get("AlwaysOnTopCheckBox"), {"Checked": "0"})
        self.assertEqual(ini.get("Setting", {}).get("Mode"), "Normal")
        placement = harness.read_hive(self.desktop.hive_path).get(CLOCK_KEY, {})
        self.assertEqual((placement.get("Left"), placement.get("Top")), (str(place[0]), str(place[1])))

    def test_a_countdown_that_ends_while_minimized_brings_the_window_back(self):
        executable = self.desktop.install()
        with open(os.path.join(os.path.dirname(executable), "StopWatch.INI"), "w") as ini:
            # Five seconds: ends four seconds after Start, time enough to minimize first.
            ini.write("[Setting]\nCountDownH=0\nCountDownM=0\nCountDownS=5\nMode=Countdown\n")
        program = self.start_program(executable)
        program.tray_icon()

        program.click_on_clock(START)
        program.minimize_to_tray()
        clock = program.clock_window(timeout=5, viewable=False)
        self.assertEqual(self.desktop.map_state(clock), "IsUnMapped")
        program.clock_window(timeout=8)  # the end of the countdown restores it
        harness.wait_until("the clock back in the window manager's client list",
                           lambda: program.clock_window() in self.desktop.client_list(), 5)
        self.assertEqual(program.wait_fields("the preset after the end",
                                             lambda fields: fields == ("00", "00", "05", "00"), 3),
                         ("00", "00", "05", "00"))
        harness.wait_until("the beep at the end", self.desktop.sound_bytes, 3, interval=0.1)

    # Found on i3: a bar that ended while the clock was hidden in its tray stranded the clock.
    def test_a_clock_hidden_in_a_tray_that_ends_is_iconified_and_hidden_again_in_the_next(self):
        program = self.start_program()
        program.tray_icon()
        clock = program.clock_window()
        program.minimize_to_tray()

        self.desktop.stop_tray_host()
        harness.wait_until("the clock minimized the ordinary way, in the window list", lambda: (
            clock in self.desktop.client_list() and "_NET_WM_STATE_HIDDEN" in self.desktop.wm_state(clock)), 5)

        self.desktop.start_tray_host()
        icon = program.tray_icon(timeout=10)
        harness.wait_until("the clock hidden again, out of the window list", lambda: (
            clock not in self.desktop.client_list() and self.desktop.map_state(clock) != "IsViewable"), 5)
        self._choose_from_tray_menu(program, icon, first=True)  # Restore
        program.clock_window(timeout=5)

    def _read_tip(self, program, icon):
        """Hovers the icon until its tip shows; returns the tip's text."""
        x, y = self._centre(icon)
        self.desktop.move(x - 200, y + 200)
        time.sleep(0.3)
        self.desktop.move(x - 1, y)
        time.sleep(0.05)
        self.desktop.move(x, y)

        def tip():
            tips = harness.find_nodes(program.accessible_tree(), role="tool tip")
            return tips and harness.node_text(tips[0])

        text = harness.wait_until("the tray icon's tip", tip, 5, interval=0.2)
        self.desktop.move(x - 200, y + 200)
        return re.sub(r"\s+", " ", text).strip()


class NoTrayHostTest(TraySteps, harness.DesktopTest):
    """Desktop: Xvfb, openbox, the accessibility bus, no tray host until the test starts trayer."""

    tray = False
    accessibility = True

    def test_without_a_tray_host_minimize_iconifies_and_a_host_that_starts_later_gets_the_icon(self):
        program = self.start_program()
        self.assertEqual(self._message_boxes(program), [], "a message box opened")
        place = harness.put_clock(self.desktop, program, 300, 260)
        program.click_on_clock(START)

        # Minimized the ordinary way: still in the window list, where a task bar brings it back.
        clock = program.clock_window()
        program.click_on_clock(MINIMIZE)
        harness.wait_until("the clock to be iconified",
                           lambda: "_NET_WM_STATE_HIDDEN" in self.desktop.wm_state(clock), 5)
        self.assertIn(clock, self.desktop.client_list(), "the clock left the window list")
        self.desktop.run("xdotool", "windowactivate", str(clock), check=False)
        program.clock_window(timeout=5)
        self.assertEqual(program.clock_origin(), place, "the clock came back elsewhere")
        # The run goes on: the fields pass one second (the check may come sooner than that).
        program.wait_fields("the clock to pass one second",
                            lambda fields: harness.seconds_of(fields) >= 1, 5)

        # A notification area that starts now shows the icon, and Minimize hides into it.
        self.desktop.start_tray_host()
        icon = program.tray_icon(timeout=10)
        program.minimize_to_tray()
        self._choose_from_tray_menu(program, icon, first=True)  # Restore
        program.clock_window(timeout=5)
        self.assertEqual(program.clock_origin(), place)
        # Back with its shape: the corner shows the desktop below.
        corner = (place[0] + harness.SEE_THROUGH_CORNER[0], place[1] + harness.SEE_THROUGH_CORNER[1])
        shot = self.desktop.screenshot_showing(lambda shot: shot.pixel(*corner) == (255, 0, 255))
        self.assertColourNear(shot.pixel(*corner), (255, 0, 255), 0, "the clock's see-through corner")

    def _message_boxes(self, program):
        return [node for node in harness.find_nodes(program.accessible_tree())
                if node["role"] in ("alert", "dialog") and "showing" in node["states"]]


if __name__ == "__main__":
    harness.main()
