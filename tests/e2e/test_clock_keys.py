#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Every key of the clock window on a real desktop does what its button or menu does."""

import time

import harness

ZEROS = ("00", "00", "00", "00")


class ClockKeysTest(harness.DesktopTest):
    accessibility = True

    def press(self, program, *keys):
        self.desktop.press_on(program.clock_window(), *keys)

    def test_space_and_enter_start_and_stop_r_and_backspace_reset(self):
        program = self.start_program()
        program.wait_fields("the fields in the accessibility tree", lambda fields: True, 10)
        for run, stop, reset in (("space", "Return", "r"), ("Return", "KP_Enter", "BackSpace")):
            with self.subTest(run=run, stop=stop, reset=reset):
                self.press(program, run)
                program.wait_fields("the fields to count past one second",
                                    lambda fields: harness.seconds_of(fields) >= 1, 5)
                self.press(program, stop)
                program.run_caption_reads("Start")
                stopped = program.time_fields()
                time.sleep(0.5)
                self.assertEqual(program.time_fields(), stopped, f"the fields changed after {stop}")
                self.assertNotEqual(stopped, ZEROS)
                self.press(program, reset)
                program.wait_fields(f"{reset} to show zeros", lambda fields: fields == ZEROS, 3)

    def test_a_held_key_runs_its_command_once(self):
        program = self.start_program()
        program.wait_fields("the fields in the accessibility tree", lambda fields: True, 10)
        clock = program.clock_window()
        self.desktop.run("xset", "r", "on")  # the desktop starts with key repeats off
        for key, caption in (("space", "Stop"), ("Return", "Start"), ("space", "Stop")):
            with self.subTest(key=key):
                self.desktop.press_on(clock)
                # Held well past the server's repeat delay: the key repeats many times.
                self.desktop.run("xdotool", "keydown", key)
                time.sleep(1.5)
                self.desktop.run("xdotool", "keyup", key)
                harness.wait_until(f"the run button to read {caption}", lambda: [
                    node for node in harness.find_nodes(program.accessible_tree(), role="push button")
                    if node["name"] == caption], 5, interval=0.2)
                time.sleep(0.5)
                self.assertTrue(harness.find_nodes(program.accessible_tree(), role="push button", name=caption),
                                f"holding {key} ran its command more than once")

    def test_s_and_ctrl_comma_open_the_settings_and_f1_the_about_dialog(self):
        program = self.start_program()
        for key, title, close in (("s", "Stopwatch Settings", "Escape"),
                                  ("ctrl+comma", "Stopwatch Settings", "Escape"),
                                  ("F1", "About", "Return")):
            with self.subTest(key=key):
                self.press(program, key)
                dialog = self._dialog(title)
                # The dialog is active on its own; the key that ends it goes to it.
                self.desktop.press_on(dialog, close)
                harness.wait_until(f"\"{title}\" to close", lambda: not self._shown(title), 5)
        self.assertTrue(program.running())

    def test_escape_and_ctrl_m_minimize_to_the_tray_like_the_button(self):
        program = self.start_program()
        for key in ("Escape", "ctrl+m"):
            with self.subTest(key=key):
                clock = program.clock_window()
                self.press(program, key)
                harness.wait_until("the clock window to hide",
                                   lambda: self.desktop.map_state(clock) != "IsViewable", 5)
                harness.wait_until("the clock window to leave the task bar",
                                   lambda: clock not in self.desktop.client_list(), 5)
                icon = program.tray_icon()
                self._restore_from_tray(program, icon)
                program.clock_window(timeout=5)

    def test_ctrl_q_and_alt_f4_close_and_save_like_the_close_button(self):
        for key in ("ctrl+q", "alt+F4"):
            with self.subTest(key=key):
                executable = self.desktop.install()
                program = self.start_program(executable)
                placed = harness.put_clock(self.desktop, program, 300 + len(key), 200)
                self.press(program, key)
                self.assertEqual(program.wait_exit(10), 0)
                self.assertEqual(harness.read_ini(program.ini_path).get("Setting", {}).get("Mode"),
                                 "Normal")
                placement = harness.read_hive(self.desktop.hive_path).get(
                    r"HKEY_CURRENT_USER\Software\Ostrel\StopWatchFrm", {})
                self.assertEqual((placement.get("Left"), placement.get("Top")),
                                 (str(placed[0]), str(placed[1])))

    def test_shift_f10_and_the_menu_key_open_the_window_menu_at_the_window(self):
        program = self.start_program()
        x, y = harness.put_clock(self.desktop, program, 300, 300)
        self.desktop.move(900, 700)  # far from the clock: the menu must not open at the mouse
        for key in ("shift+F10", "Menu"):
            with self.subTest(key=key):
                self.press(program, key)
                menu = program.shown_menu("the window menu")
                self.assertEqual(len(program.popup_menus()), 1, "one key opened more than one menu")
                mx, my = self.desktop.geometry(menu)[:2]
                self.assertTrue(x <= mx < x + harness.CLOCK_SIZE[0] and y <= my < y + harness.CLOCK_SIZE[1],
                                f"the menu opened at {mx}, {my}, away from the clock at {x}, {y}")
                self.desktop.key("Escape")
                harness.wait_until("the menu to close", lambda: not program.popup_menus(), 5)

    # --- steps -------------------------------------------------------------------------------

    def _windows_named(self, title):
        return self.desktop.search("--name", f"^{title}$")

    def _shown(self, title):
        return [window for window in self._windows_named(title)
                if self.desktop.map_state(window) == "IsViewable"]

    def _dialog(self, title):
        return harness.wait_until(f"the dialog \"{title}\"", lambda: self._shown(title), 5)[0]

    def _restore_from_tray(self, program, icon):
        """The tray menu's first item, Restore."""
        x, y, width, height = self.desktop.geometry(icon)
        self.desktop.click(x + width // 2, y + height // 2, button=3)
        menu = program.shown_menu("the tray menu")
        mx, my, mwidth, _ = self.desktop.geometry(menu)
        self.desktop.click(mx + mwidth // 2, my + 12)
        harness.wait_until("the tray menu to close", lambda: menu not in program.popup_menus(), 5)


if __name__ == "__main__":
    harness.main()
