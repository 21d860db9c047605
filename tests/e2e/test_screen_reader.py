#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a screen reader finds on a real desktop: the clock frame, the dialogs' labels and links,
and tooltips that name the keys and show whole."""

import collections
import os
import re
import stat
import time

import harness
from harness import CLOSE, MINIMIZE, RESET, SETTINGS, START

CLOCK_CHILDREN = [
    ("label", "Hours", ""),
    ("label", "Minutes", ""),
    ("label", "Seconds", ""),
    ("label", "Hundredths", ""),
    ("push button", "Start", "Start or stop (Space)"),
    ("push button", "Reset", "Reset (R)"),
    ("push button", "Settings", "Settings (S)"),
    ("push button", "Minimize", "Minimize (Esc)"),
    ("push button", "Close", "Close (Ctrl+Q)"),
]
BUTTON_KEYS = {"Start": "Space", "Reset": "R", "Settings": "S", "Minimize": "Esc", "Close": "Ctrl+Q"}
SITE = "https://example.com"


def press_action(desktop, program, role, name):
    """Runs a node's first action over the accessibility bus, as a screen reader would."""
    result = desktop.run(harness.SYSTEM_PYTHON, os.path.join(harness.HERE, "a11y_press.py"),
                         str(program.pid), role, name, check=False, timeout=20)
    if result.returncode != 0:
        raise AssertionError(f"no {role} \"{name}\" to press: {result.stderr.strip()[-500:]}")


def exposed_but_hidden(node):
    """The nodes below node that a screen reader is shown but a sighted user is not."""
    hidden = []
    for child in harness.find_nodes(node):
        width, height = (child["extents"] or [0, 0, 0, 0])[2:]
        if "visible" not in child["states"] or "showing" not in child["states"] or width <= 0 or height <= 0:
            hidden.append((child["role"], child["name"], child["extents"]))
    return hidden


class ClockTreeTest(harness.DesktopTest):
    accessibility = True

    def clock_frame(self, program, description=None):
        def probe():
            frames = harness.find_nodes(program.accessible_tree(), role="frame", name=harness.APP_TITLE)
            if not frames or (description and not re.fullmatch(description, frames[0]["description"])):
                return None
            return frames[0]

        return harness.wait_until(f"the clock frame (described \"{description}\")", probe, 10, interval=0.2)

    def test_clock_is_a_frame_of_fields_and_buttons_with_actions_and_nothing_hidden(self):
        program = self.start_program()
        frame = self.clock_frame(program, "Elapsed time 00:00:00")
        self.assertEqual([(node["role"], node["name"], node["description"]) for node in frame["children"]],
                         CLOCK_CHILDREN)
        self.assertEqual(exposed_but_hidden(frame), [])
        # Each field is named by what it counts; its digits are its text.
        self.assertEqual([node["text"] for node in frame["children"][:4]], ["00"] * 4)
        for button in harness.find_nodes(frame, role="push button"):
            with self.subTest(button=button["name"]):
                self.assertEqual(len(button["actions"]), 1, button["actions"])
                name, key = button["actions"][0]
                self.assertEqual(name.lower(), "press")
                self.assertIn(BUTTON_KEYS[button["name"]], key)

        # Start pressed by its action; the description follows the time a second at a time.
        press_action(self.desktop, program, "push button", "Start")
        self.clock_frame(program, r"Elapsed time 00:00:0[1-9]")
        self.assertTrue(harness.find_nodes(program.accessible_tree(), role="push button", name="Stop"))

    def test_counting_down_the_description_tells_the_time_left(self):
        executable = self.desktop.install()
        with open(os.path.join(os.path.dirname(executable), "StopWatch.INI"), "w") as ini:
            ini.write("[Setting]\nCountDownH=0\nCountDownM=5\nCountDownS=0\nMode=Countdown\n")
        program = self.start_program(executable)
        self.clock_frame(program, "Time left 00:05:00")
        self.desktop.press_on(program.clock_window(), "space")
        self.clock_frame(program, r"Time left 00:04:5\d")


class DialogTreeTest(harness.DesktopTest):
    accessibility = True

    def setUp(self):
        super().setUp()
        # A browser of our own that notes each address it is asked to open.
        folder = os.path.join(self.desktop.folder, "bin")
        os.makedirs(folder)
        self.opened_path = os.path.join(self.desktop.folder, "opened.txt")
        browser = os.path.join(folder, "xdg-open")
        with open(browser, "w") as script:
            script.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{self.opened_path}"\n')
        os.chmod(browser, os.stat(browser).st_mode | stat.S_IXUSR)
        self.desktop.env["PATH"] = folder + os.pathsep + self.desktop.env.get("PATH", "/usr/bin:/bin")

    def opened(self):
        try:
            with open(self.opened_path) as opened:
                return opened.read().split()
        except OSError:
            return []

    def wait_opened(self, count):
        harness.wait_until(f"{count} web-site openings", lambda: len(self.opened()) >= count, 5, interval=0.1)
        self.assertEqual(self.opened(), [SITE] * count)

    def dialog(self, program, title):
        def probe():
            found = [node for node in harness.find_nodes(program.accessible_tree(), name=title)
                     if node["role"] == "dialog" and "showing" in node["states"]]
            return found and found[0]

        return harness.wait_until(f"the dialog \"{title}\"", probe, 10, interval=0.2)

    def focused_name(self, program, title):
        focused = harness.find_nodes(self.dialog(program, title), predicate=lambda node: "focused" in node["states"])
        return focused[0]["name"] if focused else None

    def dialog_window(self, title):
        return harness.wait_until(f"the window \"{title}\"", lambda: [
            window for window in self.desktop.search("--name", f"^{title}$")
            if self.desktop.map_state(window) == "IsViewable"], 5)[0]

    def test_settings_lists_are_labelled_and_the_link_is_reached_by_tab_and_followed(self):
        title = "Stopwatch Settings"
        program = self.start_program()
        self.desktop.press_on(program.clock_window(), "s")
        dialog = self.dialog(program, title)
        self.assertEqual(exposed_but_hidden(dialog), [])
        lists = sorted(harness.find_nodes(dialog, role="combo box"), key=lambda node: node["extents"][0])
        self.assertEqual([sorted(node["labelled_by"]) for node in lists],
                         [["Countdown", "Hours"], ["Countdown", "Minutes"], ["Countdown", "Seconds"]])

        link = harness.find_nodes(dialog, role="link")
        self.assertEqual([node["name"] for node in link], ["example.com"])
        self.assertIn("focusable", link[0]["states"])
        self.assertEqual([name.lower() for name, _ in link[0]["actions"]], ["press"])
        banner = harness.find_nodes(dialog, name="Quorbel banner")
        self.assertEqual(len(banner), 1, "the banner has no name")
        self.assertEqual([name.lower() for name, _ in banner[0]["actions"]], ["press"])

        # Cancel, Always On Top, OK, the mode, seconds, minutes, hours, then the link.
        window = self.dialog_window(title)
        self.assertEqual(self.focused_name(program, title), "Cancel")
        self.desktop.press_on(window, *["Tab"] * 7)
        harness.wait_until("the link to have the focus",
                           lambda: self.focused_name(program, title) == "example.com", 5, interval=0.2)
        self.desktop.press_on(window, "Return")
        self.wait_opened(1)
        self.desktop.press_on(window, "space")
        self.wait_opened(2)
        press_action(self.desktop, program, "link", "example.com")
        self.wait_opened(3)
        press_action(self.desktop, program, "image", "Quorbel banner")
        self.wait_opened(4)
        self.assertTrue(self.dialog(program, title), "following the link closed the dialog")
        self.desktop.press_on(window, "Escape")
        harness.wait_until("the dialog to close", lambda: not [
            w for w in self.desktop.search("--name", f"^{title}$") if self.desktop.map_state(w) == "IsViewable"], 5)

    def test_about_texts_are_labelled_and_its_link_follows_close_in_the_tab_order(self):
        program = self.start_program()
        self.desktop.press_on(program.clock_window(), "F1")
        dialog = self.dialog(program, "About")
        self.assertEqual(exposed_but_hidden(dialog), [])
        names = [node["name"] for node in harness.find_nodes(dialog, role="label")]
        self.assertIn("Version 1.05", names)
        self.assertIn("Program StopWatch", names)
        link = harness.find_nodes(dialog, role="link", name="example.com")
        self.assertEqual(len(link), 1, "the About dialog has no link")
        self.assertEqual([name.lower() for name, _ in link[0]["actions"]], ["press"])

        window = self.dialog_window("About")
        self.assertEqual(self.focused_name(program, "About"), "Close")
        self.desktop.press_on(window, "Tab")
        harness.wait_until("the link to have the focus",
                           lambda: self.focused_name(program, "About") == "example.com", 5, interval=0.2)
        self.desktop.press_on(window, "Return")
        self.wait_opened(1)
        self.desktop.press_on(window, "Tab")
        harness.wait_until("Close to have the focus again",
                           lambda: self.focused_name(program, "About") == "Close", 5, interval=0.2)
        self.desktop.press_on(window, "Return")
        harness.wait_until("the About dialog to close", lambda: not [
            w for w in self.desktop.search("--name", "^About$") if self.desktop.map_state(w) == "IsViewable"], 5)


class TooltipTest(harness.DesktopTest):
    accessibility = True

    def tip_window(self, program):
        def probe():
            for window in program.windows():
                info = self.desktop.window_info(window)
                geometry = self.desktop.geometry(window)
                # Not the tray icon: it is docked in the tray host.
                if ("Map State: IsViewable" in info and "Override Redirect State: yes" in info
                        and geometry and geometry[3] < 40
                        and self.desktop.tray_panel not in self.desktop.ancestors(window)):
                    return geometry
            return None

        return harness.wait_until("a tooltip", probe, 5, interval=0.1)

    def test_each_button_tip_names_its_key_and_shows_whole_on_the_screen(self):
        program = self.start_program()
        # In the bottom right corner, where a tip that did not fit would run off the screen.
        x, y = harness.put_clock(self.desktop, program, harness.SCREEN[0] - harness.CLOCK_SIZE[0],
                                 harness.SCREEN[1] - harness.CLOCK_SIZE[1])
        for point, tip in ((START, "Start or stop (Space)"), (RESET, "Reset (R)"), (SETTINGS, "Settings (S)"),
                           (MINIMIZE, "Minimize (Esc)"), (CLOSE, "Close (Ctrl+Q)")):
            with self.subTest(tip=tip):
                self.desktop.move(200, 200)
                harness.wait_until("the last tip to go", lambda: not self._tips(program), 5, interval=0.1)
                self.desktop.move(x + point[0] - 1, y + point[1])
                time.sleep(0.05)
                self.desktop.move(x + point[0], y + point[1])
                tx, ty, width, height = self.tip_window(program)
                texts = harness.wait_until("the tip's text", lambda: self._tips(program), 5, interval=0.1)
                self.assertEqual(texts, [tip])
                self.assertTrue(0 <= tx and tx + width <= harness.SCREEN[0] and 0 <= ty
                                and ty + height <= harness.SCREEN[1], f"the tip at {tx},{ty} {width}x{height} runs off the screen")
                self._assert_text_inside(self.desktop.screenshot(), (tx, ty, width, height), tip)
        self.desktop.move(200, 200)

    def _tips(self, program):
        return [re.sub(r"\s+", " ", harness.node_text(node) or "").strip()
                for node in harness.find_nodes(program.accessible_tree(), role="tool tip")
                if "showing" in node["states"]]

    def _assert_text_inside(self, shot, box, tip):
        """The text's ink keeps clear of the tip's edges: nothing of it was cut off."""
        x, y, width, height = box
        inside = [(px, py) for py in range(y + 1, y + height - 1) for px in range(x + 1, x + width - 1)]
        background = collections.Counter(shot.pixel(px, py) for px, py in inside).most_common(1)[0][0]

        def ink(px, py):
            return max(abs(a - b) for a, b in zip(shot.pixel(px, py), background)) > 80

        columns = sorted({px for px, py in inside if ink(px, py)})
        rows = sorted({py for px, py in inside if ink(px, py)})
        self.assertTrue(columns, f"the tip \"{tip}\" shows no text (see {shot.path})")
        self.assertGreaterEqual(columns[0], x + 2, f"the tip \"{tip}\" is cut at the left (see {shot.path})")
        self.assertLessEqual(columns[-1], x + width - 3, f"the tip \"{tip}\" is cut at the right (see {shot.path})")
        self.assertGreaterEqual(rows[0], y + 2, f"the tip \"{tip}\" is cut at the top (see {shot.path})")
        self.assertLessEqual(rows[-1], y + height - 3, f"the tip \"{tip}\" is cut at the bottom (see {shot.path})")


if __name__ == "__main__":
    harness.main()
