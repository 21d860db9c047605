#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Where the dialogs appear on a real desktop: centred, frame included, every time."""

import time

import harness
from harness import SCREEN

# Every read of the clock takes this long: the running clock then keeps the program busy.
SLOW_CLOCK_US = 8000
SHOWINGS = 20
# How long the window manager waits before it takes a new dialog in hand, every other showing: the
# program then sees its dialog placed but not yet framed, as on a loaded desktop now and then.
LATE_WINDOW_MANAGER = 0.3
# Once active, a dialog still in the same place after this long has been placed for good.
SETTLED_FOR = 0.5


class DialogPlacementTest(harness.DesktopTest):
    slow_window_manager = True
    # The desktop, the program and the load share two cores: every process of the desktop answers
    # late, as on a loaded machine, while the tests beside this one keep the other cores.
    cores = 2
    maxDiff = None
    # Each dialog, the key on the clock that opens it and the key that closes it.
    DIALOGS = (("Stopwatch Settings", "s", "Escape"), ("About", "F1", "space"))

    # Pins a fault seen once in forty showings under load: the client went where the frame belonged,
    # 20 px too high and 1 px left, after a move by frame margins that the toolkit had read too early.
    def test_every_showing_of_a_dialog_centres_its_frame_on_the_desktop_however_late_the_window_manager(self):
        self.desktop.load_every_core()
        program = self.start_program(env=harness.ClockShim(self.desktop, slow_us=SLOW_CLOCK_US).env)
        self.desktop.press_on(program.clock_window(), "space")  # a running clock keeps the program busiest
        misplaced = []
        for title, open_key, close_key in self.DIALOGS:
            for showing in range(SHOWINGS):
                late = showing % 2 == 0
                self.desktop.delay_window_manager(LATE_WINDOW_MANAGER if late else 0)
                self.desktop.press_on(program.clock_window(), open_key)
                dialog = self.desktop.shown_window(title, 10)
                self.desktop.delay_window_manager(0)
                x, y, width, height = self._settled_frame(dialog)
                centre = ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2)
                if abs(x - centre[0]) > 1 or abs(y - centre[1]) > 1:
                    misplaced.append(f"{title} #{showing + 1} ({'late' if late else 'prompt'} window manager): "
                                     f"frame at {x}, {y}, centred is {centre[0]}, {centre[1]}")
                self.desktop.press_on(dialog, close_key)
                harness.wait_until(f"\"{title}\" to close", lambda: self.desktop.map_state(dialog) != "IsViewable", 10)
        self.assertEqual(misplaced, [], f"{len(misplaced)} of {2 * SHOWINGS} showings off centre")

    # --- steps -------------------------------------------------------------------------------

    def _settled_frame(self, dialog):
        """The dialog's frame once the dialog is active and has stayed put for SETTLED_FOR."""
        harness.wait_until("the dialog to become active", lambda: self.desktop.active_window() == dialog, 10)
        seen = {"frame": None, "since": 0.0}

        def settled():
            frame = self.desktop.frame(dialog)
            now = time.monotonic()
            if frame != seen["frame"]:
                seen.update(frame=frame, since=now)
            return frame if frame and now - seen["since"] >= SETTLED_FOR else None

        return harness.wait_until("the dialog's frame to stay put", settled, 10, interval=0.1)


if __name__ == "__main__":
    harness.main()
