#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""An X session manager saves the session: a checkpoint and a cancelled logout leave the program
as it was; a logout that goes ahead saves the settings and ends it; a manager that goes away
leaves the program running.
Desktop: Xvfb, openbox, trayer (XEmbed tray), the accessibility bus, a minimal XSMP session
manager (minimal_session_manager)."""

import os
import signal
import subprocess
import time

import harness
from harness import MINIMIZE, START

MANAGER = os.environ.get("STOPWATCH_SESSION_MANAGER", "")


class SessionManager:
    """The minimal session manager, driven line by line."""

    def __init__(self, desktop):
        self.log_path = os.path.join(desktop.folder, "session-manager.log")
        self._log = open(self.log_path, "wb")
        self.process = subprocess.Popen([MANAGER], env=desktop.env, stdin=subprocess.PIPE,
                                        stdout=self._log, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        desktop._processes.append(self.process)
        self.address = harness.wait_until(
            "the session manager's address",
            lambda: next((line.split(" ", 1)[1] for line in self.lines() if line.startswith("address ")), None),
            10)

    def close(self):
        self.process.stdin.close()
        self._log.close()

    def lines(self):
        with open(self.log_path, "rb") as log:
            return log.read().decode(errors="replace").splitlines()

    def send(self, command):
        """Sends a command; returns the number of lines before it, to wait for what follows."""
        mark = len(self.lines())
        self.process.stdin.write(command.encode() + b"\n")
        self.process.stdin.flush()
        return mark

    def wait_for(self, line, after=0, timeout=10):
        harness.wait_until(f'"{line}" from the session manager', lambda: line in self.lines()[after:], timeout)


class SessionManagerTest(harness.DesktopTest):
    tray = True
    accessibility = True

    def setUp(self):
        if not MANAGER:
            self.skipTest("STOPWATCH_SESSION_MANAGER names no session manager")
        self.manager = None
        # Cleanups run last first: the program ends with the desktop while its session manager
        # still runs, as at a logout.
        self.addCleanup(lambda: self.manager and self.manager.close())
        super().setUp()
        self.manager = SessionManager(self.desktop)
        self.desktop.env["SESSION_MANAGER"] = self.manager.address

    def test_a_checkpoint_and_a_cancelled_logout_keep_the_icon_and_the_program_usable(self):
        program = self.start_program()
        icon = program.tray_icon()
        self.manager.wait_for("registered")

        mark = self.manager.send("checkpoint")
        self.manager.wait_for("save-yourself-done 1", mark)
        time.sleep(0.5)
        self.assertEqual(program.tray_icon(timeout=2), icon, "a checkpoint removed the tray icon")

        mark = self.manager.send("shutdown")
        self.manager.wait_for("save-yourself-done 1", mark)
        self.manager.send("cancel")
        time.sleep(0.5)
        self.assertTrue(program.running())
        self.assertEqual(program.tray_icon(timeout=2), icon, "a cancelled logout removed the tray icon")

        # Still usable: it counts, hides to the icon and comes back through the icon's menu.
        program.click_on_clock(START)
        program.wait_fields("the clock to count", lambda fields: harness.seconds_of(fields) >= 1, 5)
        clock = program.clock_window()
        program.click_on_clock(MINIMIZE)
        harness.wait_until("the clock to hide", lambda: self.desktop.map_state(clock) == "IsUnMapped", 5)
        x, y, width, height = self.desktop.geometry(icon)
        self.desktop.click(x + width // 2, y + height // 2, button=3)
        menu = program.shown_menu("the tray menu")
        mx, my, _, _ = self.desktop.geometry(menu)
        self.desktop.click(mx + 30, my + 12)  # Restore
        program.clock_window(timeout=5)

    def test_a_logout_that_goes_ahead_saves_the_settings_and_ends_the_program(self):
        program = self.start_program()
        program.tray_icon()
        self.manager.wait_for("registered")
        place = harness.put_clock(self.desktop, program, 320, 200)

        mark = self.manager.send("shutdown")
        self.manager.wait_for("save-yourself-done 1", mark)
        self.assertTrue(program.running(), "the program ended before the logout went ahead")
        self.manager.send("die")
        self.assertEqual(program.wait_exit(10), 0)
        self.assertEqual(harness.read_ini(program.ini_path).get("Setting", {}).get("Mode"), "Normal")
        placement = harness.read_hive(self.desktop.hive_path).get(
            r"HKEY_CURRENT_USER\Software\Ostrel\StopWatchFrm", {})
        self.assertEqual((placement.get("Left"), placement.get("Top")), (str(place[0]), str(place[1])))

    def test_a_session_manager_that_goes_away_leaves_the_program_running_and_saving(self):
        program = self.start_program()
        program.tray_icon()
        self.manager.wait_for("registered")
        place = harness.put_clock(self.desktop, program, 320, 200)
        quiet_before = quiet_descriptors(program.pid)

        # A crash: the manager's socket closes without a word.
        os.killpg(self.manager.process.pid, signal.SIGKILL)
        self.manager.process.wait()
        harness.wait_until("the program to let the dead connection go",
                           lambda: not program.running() or quiet_descriptors(program.pid) > quiet_before, 10)
        self.assertTrue(program.running(), "the program ended with its session manager:\n" + program.log())

        # It goes on counting, without spinning on the dead connection.
        busy_before, started = cpu_seconds(program.pid), time.monotonic()
        program.click_on_clock(START)
        program.wait_fields("the clock to count", lambda fields: harness.seconds_of(fields) >= 1, 5)
        busy = (cpu_seconds(program.pid) - busy_before) / (time.monotonic() - started)
        self.assertLess(busy, 0.6, "the program spins on the dead connection")

        self.assertIsNone(program.finish())
        placement = harness.read_hive(self.desktop.hive_path).get(
            r"HKEY_CURRENT_USER\Software\Ostrel\StopWatchFrm", {})
        self.assertEqual((placement.get("Left"), placement.get("Top")), (str(place[0]), str(place[1])))


def quiet_descriptors(pid):
    """How many of the process's descriptors are event counters."""
    folder = f"/proc/{pid}/fd"
    try:
        links = [os.readlink(os.path.join(folder, name)) for name in os.listdir(folder)]
    except (FileNotFoundError, ProcessLookupError):
        return 0
    return sum(link == "anon_inode:[eventfd]" for link in links)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


if __name__ == "__main__":
    harness.main()
