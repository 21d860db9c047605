#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Takes the software centre's screenshot from the real program: the clock counting up on a
private Xvfb desktop, cropped with a margin of desktop around it.

    /usr/bin/python3 data/screenshot.py build/src/ui/StopWatch [data/screenshots/stopwatch.png]
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness  # noqa: E402

MARGIN = 32
BACKGROUND = "#3b6ea5"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__.strip())
    executable = os.path.abspath(sys.argv[1])
    target = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else
                             os.path.join(os.path.dirname(__file__), "screenshots", "stopwatch.png"))
    with harness.Desktop(tray=True, accessibility=True, background=BACKGROUND) as desktop:
        program = desktop.start_program(desktop.install(executable))
        program.clock_window(timeout=15)
        x, y = harness.put_clock(desktop, program, 100, 100)
        program.click_on_clock(harness.START)
        program.wait_fields("the clock to pass two seconds",
                            lambda fields: harness.seconds_of(fields) >= 2, 10)
        program.click_on_clock(harness.START)  # stopped, so the shot shows one settled time
        harness.wait_until("the clock to stand",
                           lambda: program.time_fields() == program.time_fields(), 5)
        shot = os.path.join(desktop.folder, "screen.png")
        desktop.run("import", "-silent", "-window", "root", shot, timeout=20)
        width, height = harness.CLOCK_SIZE
        subprocess.run(["convert", shot, "-crop",
                        f"{width + 2 * MARGIN}x{height + 2 * MARGIN}+{x - MARGIN}+{y - MARGIN}",
                        "+repage", "-strip", target], check=True)
    print(target)


if __name__ == "__main__":
    main()
