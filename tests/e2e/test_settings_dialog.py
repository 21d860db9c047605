#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The settings dialog on a real desktop: a three-second countdown on top of all windows."""

import time

import harness
from harness import CLOSE, SETTINGS, START

DIALOG_TITLE = "Stopwatch Settings"
PRESET = ("00", "00", "03", "00")


class SettingsDialogTest(harness.DesktopTest):
    accessibility = True

    def test_countdown_of_three_seconds_on_top_runs_to_its_end_and_is_saved(self):
        program = self.start_program()
        program.wait_fields("the clock's fields", lambda fields: True, 10)

        program.click_on_clock(SETTINGS)
        dialog = self._dialog(program)
        self._click(self._control(dialog, "radio button", "Countdown"))
        hours, minutes, seconds = self._countdown_lists(dialog)
        self.assertEqual((hours["name"], minutes["name"]), ("0", "0"), "presets on first start are 0:00")
        self._choose(program, seconds, "3")
        self._click(self._control(dialog, "check box", "Always On Top"))
        dialog = self._dialog(program)
        self.assertIn("checked", self._control(dialog, "radio button", "Countdown")["states"])
        self.assertIn("checked", self._control(dialog, "check box", "Always On Top")["states"])
        self.assertEqual(self._countdown_lists(dialog)[2]["name"], "3")
        self._click(self._control(dialog, "push button", "OK"))
        harness.wait_until("the settings dialog to close",
                           lambda: not self._dialogs(program), 5, interval=0.1)

        self.assertEqual(program.wait_fields("the preset on the clock", lambda f: f == PRESET, 3), PRESET)
        harness.wait_until("the clock to stay on top", lambda: "_NET_WM_STATE_ABOVE" in
                           self.desktop.wm_state(program.clock_window()), 3)

        program.click_on_clock(START)
        pressed = time.monotonic()
        # The sound is read before the fields: fields still counting prove the end had not come
        # when the sound was read, however slowly a loaded machine answers.
        heard = []

        def running(fields):
            return fields[:3] in (("00", "00", "02"), ("00", "00", "01"))

        def still_running_after_sound():
            heard.append(self.desktop.sound_bytes())
            fields = program.time_fields()
            return fields and running(fields)

        harness.wait_until("the countdown to run", still_running_after_sound, 2, interval=0.1)
        self.assertEqual(heard[-1], 0, "a sound played before the end")
        # The end is timed by its beep: the sound file is read in an instant, while reading the
        # fields walks the accessibility tree, which on a loaded machine takes a second or more.
        harness.wait_until("the beep at the end", self.desktop.sound_bytes, 6, interval=0.02)
        ended = time.monotonic() - pressed
        # Three whole seconds end two seconds after the press (the start is taken a second early).
        self.assertTrue(1.4 <= ended <= 3.5, f"the countdown ended {ended:.1f} s after Start")
        program.wait_fields("the countdown to end", lambda f: f == PRESET, 6)
        self.assertEqual(self._run_caption(program), "Start")
        time.sleep(0.5)
        self.assertEqual(program.time_fields(), PRESET, "the fields changed after the end")
        self.assertIn("_NET_WM_STATE_ABOVE", self.desktop.wm_state(program.clock_window()))

        program.click_on_clock(CLOSE)
        self.assertEqual(program.wait_exit(10), 0)
        ini = harness.read_ini(program.ini_path)
        self.assertEqual(ini.get("AlwaysOnTopCheckBox"), {"Checked": "1"})
        self.assertEqual(ini.get("Setting"),
                         {"CountDownH": "0", "CountDownM": "0", "CountDownS": "3", "Mode": "Countdown"})

    # --- steps -------------------------------------------------------------------------------

    def _dialogs(self, program):
        tree = program.accessible_tree()
        return [node for node in harness.find_nodes(tree, name=DIALOG_TITLE)
                if node["role"] in ("dialog", "frame", "window") and "showing" in node["states"]]

    def _dialog(self, program):
        dialog = harness.wait_until(f"the dialog \"{DIALOG_TITLE}\"", lambda: self._dialogs(program), 5,
                                    interval=0.1)[0]
        windows = self.desktop.search("--name", f"^{DIALOG_TITLE}$")
        self.assertTrue(any(self.desktop.map_state(window) == "IsViewable" for window in windows),
                        "the dialog's window is not on show")
        return dialog

    def _control(self, dialog, role, name):
        found = harness.find_nodes(dialog, role=role, name=name)
        self.assertTrue(found, f"the dialog has no {role} \"{name}\"")
        return found[0]

    def _countdown_lists(self, dialog):
        """The hours, minutes and seconds lists, left to right."""
        lists = sorted(harness.find_nodes(dialog, role="combo box"), key=lambda node: node["extents"][0])
        self.assertEqual(len(lists), 3, "the dialog should have three countdown lists")
        return lists

    def _click(self, node):
        self.desktop.click(*harness.centre(node))
        time.sleep(0.15)

    def _choose(self, program, combo, item):
        """Opens a drop-down list, types the item's text and takes it with Return."""
        self._click(combo)
        harness.wait_until("the drop-down list to open", program.popup_menus, 3)
        time.sleep(0.2)
        self.desktop.run("xdotool", "type", "--delay", "50", item)
        self.desktop.key("Return")
        harness.wait_until("the drop-down list to close", lambda: not program.popup_menus(), 3)

    def _run_caption(self, program):
        captions = [harness.node_text(node) for node in harness.find_nodes(program.accessible_tree())
                    if harness.node_text(node) in ("Start", "Stop")]
        self.assertEqual(len(captions), 1, f"expected one Start/Stop caption, found {captions}")
        return captions[0]


if __name__ == "__main__":
    harness.main()
