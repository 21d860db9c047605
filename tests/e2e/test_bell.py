#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The beep on a real desktop: the program ends cleanly however late its sound plays."""

import os
import signal

import harness


def sound_card_shim(started_path):
    """The environment that preloads sound_card_shim (built with the tests): each write to the
    sound card takes a second, the playing thread runs late, and started_path appears when the
    first sound reaches the card."""
    library = os.environ.get("STOPWATCH_SOUND_CARD_SHIM", "")
    if not os.path.isfile(library):
        raise AssertionError(f"no sound card shim at {library!r} (run through ctest)")
    # A sanitizer's shared runtime (GCC's) must be loaded before anything else.
    preload = [os.environ.get("STOPWATCH_SANITIZER_RUNTIME", ""), library]
    return {"LD_PRELOAD": " ".join(path for path in preload if path),
            "STOPWATCH_SHIM_SOUND_STARTED": started_path}


class BellTest(harness.DesktopTest):
    # Pins a crash seen once in many runs: closed as the countdown's end beeped, the program
    # crashed at exit in the thread that played the beep, whose sound driver the sound library had
    # unloaded under it.
    def test_a_close_while_the_beep_still_plays_ends_the_program_cleanly(self):
        executable = self.desktop.install()
        with open(os.path.join(os.path.dirname(executable), "StopWatch.INI"), "w") as ini:
            ini.write("[Setting]\nCountDownH=0\nCountDownM=0\nCountDownS=1\nMode=Countdown\n")
        started = os.path.join(self.desktop.folder, "sound-started")
        program = self.start_program(executable, env=sound_card_shim(started))
        self.desktop.press_on(program.clock_window(), "space")
        harness.wait_until("the beep to reach the sound card", lambda: os.path.exists(started), 10)
        os.kill(program.pid, signal.SIGTERM)  # closed as a logout would
        self.assertEqual(program.wait_exit(20), 0, program.log())


if __name__ == "__main__":
    harness.main()
