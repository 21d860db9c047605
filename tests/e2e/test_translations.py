#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The program in the user's language on a real desktop: German captions and dialog, a Hebrew
dialog mirrored beside a clock face that is not, and the English texts in the C locale."""

import harness
from harness import CLOSE, SETTINGS, START

# The messages locale names the language (no such glibc locale needs to exist); the characters
# stay UTF-8.
GERMAN = {"LC_ALL": "", "LC_CTYPE": "C.UTF-8", "LANG": "de_DE.UTF-8", "LANGUAGE": "de"}
HEBREW = {"LC_ALL": "", "LC_CTYPE": "C.UTF-8", "LANG": "he_IL.UTF-8", "LANGUAGE": "he"}


class TranslationsTest(harness.DesktopTest):
    accessibility = True

    def test_in_german_the_clock_and_its_settings_speak_german(self):
        program = self.start_program(env=GERMAN)
        self._wait_text(program, "Start")
        program.click_on_clock(START)
        self._wait_text(program, "Stopp")
        program.click_on_clock(START)
        self._wait_text(program, "Start")

        program.click_on_clock(SETTINGS)
        dialog = self._dialog(program, "Stoppuhr-Einstellungen")
        for role, name in (("radio button", "Stoppuhr"), ("radio button", "Countdown"),
                           ("check box", "Immer im Vordergrund"), ("push button", "OK"),
                           ("push button", "Abbrechen")):
            self._control(dialog, role, name)
        self.desktop.click(*harness.centre(self._control(dialog, "push button", "Abbrechen")))
        harness.wait_until("the dialog to close",
                           lambda: not self._dialogs(program, "Stoppuhr-Einstellungen"), 5,
                           interval=0.1)
        program.click_on_clock(CLOSE)
        self.assertEqual(program.wait_exit(10), 0)

    def test_in_hebrew_the_settings_mirror_and_the_clock_face_does_not(self):
        program = self.start_program(env=HEBREW)
        tree = self._wait_text(program, "התחל")
        start = self._named(tree, "התחל")
        reset = self._named(tree, "אפס")
        self.assertLess(start["extents"][0], reset["extents"][0], "Start stays left of Reset")
        fields = program.time_fields()
        self.assertEqual(fields, ("00", "00", "00", "00"))

        program.click_on_clock(SETTINGS)
        dialog = self._dialog(program, "הגדרות הסטופר")
        ok = self._control(dialog, "push button", "אישור")
        cancel = self._control(dialog, "push button", "ביטול")
        self.assertGreater(ok["extents"][0], cancel["extents"][0], "OK moves to the right")
        lists = sorted(harness.find_nodes(dialog, role="combo box"), key=lambda n: n["extents"][0])
        self.assertEqual(len(lists), 3)
        hours = self._control(dialog, "label", "שעות")
        self.assertGreater(hours["extents"][0], lists[1]["extents"][0], "hours come first, on the right")
        self.desktop.click(*harness.centre(cancel))
        harness.wait_until("the dialog to close",
                           lambda: not self._dialogs(program, "הגדרות הסטופר"), 5, interval=0.1)
        program.click_on_clock(CLOSE)
        self.assertEqual(program.wait_exit(10), 0)

    def test_in_the_c_locale_german_in_language_is_ignored(self):
        program = self.start_program(env={"LANGUAGE": "de"})
        self._wait_text(program, "Start")
        program.click_on_clock(START)
        self._wait_text(program, "Stop")
        program.click_on_clock(CLOSE)
        self.assertEqual(program.wait_exit(10), 0)

    # --- steps -------------------------------------------------------------------------------

    def _wait_text(self, program, text):
        """Waits for a control showing text; returns the accessibility tree it was found in."""
        def probe():
            tree = program.accessible_tree()
            return tree if self._named(tree, text) else None

        return harness.wait_until(f"a control showing \"{text}\"", probe, 10, interval=0.1)

    @staticmethod
    def _named(tree, text):
        found = harness.find_nodes(tree, predicate=lambda node: harness.node_text(node) == text)
        return found[0] if found else None

    def _dialogs(self, program, title):
        tree = program.accessible_tree()
        return [node for node in harness.find_nodes(tree, name=title)
                if node["role"] in ("dialog", "frame", "window") and "showing" in node["states"]]

    def _dialog(self, program, title):
        dialog = harness.wait_until(f"the dialog \"{title}\"", lambda: self._dialogs(program, title),
                                    5, interval=0.1)[0]
        self.assertTrue(any(self.desktop.map_state(window) == "IsViewable"
                            for window in self._windows_titled(program, title)),
                        "the dialog's window is not on show under its translated title")
        return dialog

    def _windows_titled(self, program, title):
        """The program's windows whose title, as window managers read it (UTF-8), is title."""
        expected = f'_NET_WM_NAME(UTF8_STRING) = "{title}"'
        return [window for window in program.windows()
                if self.desktop.output("xprop", "-id", str(window), "_NET_WM_NAME").strip() == expected]

    def _control(self, dialog, role, name):
        found = harness.find_nodes(dialog, role=role, name=name)
        self.assertTrue(found, f"the dialog has no {role} \"{name}\"")
        return found[0]


if __name__ == "__main__":
    harness.main()
