#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""One clock per user and display: starting the program again brings the running clock back,
from the notification area, the task bar or below other windows, and ends at once."""

import os
import signal
import subprocess

import harness


class SingleInstanceTest(harness.DesktopTest):
    """Desktop: Xvfb, openbox, trayer (XEmbed tray); no session bus."""

    tray = True

    def start_again(self, executable, env=None, arguments=()):
        """A second start, as a launcher would make it: it must hand over and end with 0."""
        again = self.desktop.start_program(executable, env, arguments)
        self.assertEqual(again.wait_exit(timeout=15), 0, again.log())
        return again

    def assert_clock_back_and_active(self, program):
        clock = program.clock_window(timeout=5)
        harness.wait_until("the clock back in the window manager's client list",
                           lambda: clock in self.desktop.client_list(), 5)
        harness.wait_until("the clock to be the active window",
                           lambda: self.desktop.active_window() == program.clock_window(), 5)
        self.assertEqual([p.pid for p in self.desktop.programs if p.running()], [program.pid],
                         "more than one clock runs")

    def test_a_second_start_brings_the_clock_back_from_the_tray_and_ends(self):
        executable = self.desktop.install()
        program = self.start_program(executable)
        program.tray_icon()
        clock = program.clock_window()
        self.desktop.press_on(clock, "space")
        self.desktop.press_on(clock, "Escape")
        harness.wait_until("the clock to hide in the tray",
                           lambda: self.desktop.map_state(clock) == "IsUnMapped", 5)

        self.start_again(executable, {"DESKTOP_STARTUP_ID": "launcher-1_TIME0"})
        self.assert_clock_back_and_active(program)
        # The keyboard reaches the clock again, without a click on it first.
        self.desktop.run("xdotool", "keydown", "ctrl+q", "keyup", "ctrl+q")
        self.assertEqual(program.wait_exit(), 0)

    # Qt takes the launcher's startup id out of the environment as it starts: read afterwards, the
    # id never reached the running clock, and the launcher was never told the start was done.
    def test_the_running_clock_tells_the_launcher_that_the_second_start_is_done(self):
        executable = self.desktop.install()
        program = self.start_program(executable)
        log_path = os.path.join(self.desktop.folder, "root-events.log")
        with open(log_path, "w") as log:
            watcher = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "property"], env=self.desktop.env,
                                       stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        self.desktop._processes.append(watcher)
        # The watcher has chosen the root window's events once it reports the restacking of a raise.
        harness.wait_until("the root window to be watched", lambda: os.path.getsize(log_path) > 0
                           or self.desktop.raise_window(program.clock_window()), 5, interval=0.2)
        self.start_again(executable, {"DESKTOP_STARTUP_ID": "launcher-7_TIME12345"})
        self.assert_clock_back_and_active(program)

        def told():
            with open(log_path) as log:
                return "_NET_STARTUP_INFO_BEGIN" in log.read()

        harness.wait_until("the startup notification's end on the root window", told, 5, interval=0.1)

    def test_a_second_start_raises_the_clock_from_below_another_window_and_from_the_task_bar(self):
        executable = self.desktop.install()
        program = self.start_program(executable)
        x, y = harness.put_clock(self.desktop, program, 200, 200)
        self.desktop.start_window_below(x - 20, y - 20)
        other = self.desktop.search("--classname", "^xmessage$")[-1]
        self.desktop.raise_window(other)
        self.desktop.run("xdotool", "windowactivate", "--sync", str(other), check=False)
        harness.wait_until("the other window to be active", lambda: self.desktop.active_window() == other, 5)
        self.start_again(executable)
        self.assert_clock_back_and_active(program)

        clock = program.clock_window()
        self.desktop.run("xdotool", "windowminimize", "--sync", str(clock), check=False)
        harness.wait_until("the clock iconified", lambda: self.desktop.map_state(clock) != "IsViewable", 5)
        self.start_again(executable)
        self.assert_clock_back_and_active(program)

    def test_a_second_start_that_was_to_stay_minimized_leaves_the_clock_in_the_tray(self):
        executable = self.desktop.install()
        program = self.start_program(executable)
        program.tray_icon()
        clock = program.clock_window()
        self.desktop.press_on(clock, "Escape")
        harness.wait_until("the clock to hide in the tray",
                           lambda: self.desktop.map_state(clock) == "IsUnMapped", 5)
        self.start_again(executable, arguments=["--minimized"])
        self.assertEqual(self.desktop.map_state(clock), "IsUnMapped", "the clock came back")
        self.assertEqual([p.pid for p in self.desktop.programs if p.running()], [program.pid])
        # A start that asks for the clock still brings it back afterwards.
        self.start_again(executable)
        self.assert_clock_back_and_active(program)

    def test_the_clock_that_ends_frees_the_display_and_a_killed_ones_files_are_taken_over(self):
        executable = self.desktop.install()
        first = self.start_program(executable)
        self.desktop.press_on(first.clock_window(), "ctrl+q")
        self.assertEqual(first.wait_exit(), 0)
        second = self.start_program(executable)
        second.expected_status = -signal.SIGKILL
        os.killpg(second.pid, signal.SIGKILL)
        second.expected_status = -signal.SIGKILL
        second.wait_exit()
        runtime = self.desktop.env["XDG_RUNTIME_DIR"]
        self.assertTrue([name for name in os.listdir(runtime) if name.startswith("quorbel-stopwatch-x11")],
                        "the killed clock left no socket to test with")
        third = self.start_program(executable)
        self.assertTrue(third.running())
        self.start_again(executable)
        self.assert_clock_back_and_active(third)


class WaylandSingleInstanceTest(harness.DesktopTest):
    """Desktop: a headless weston as the session's compositor, the clock on Qt's Wayland platform."""

    tray = False

    def setUp(self):
        super().setUp()
        socket = "stopwatch-wayland"
        self.desktop._spawn(["weston", "--backend=headless-backend.so", f"--socket={socket}", "--idle-time=0"],
                            "weston.log")
        runtime = self.desktop.env["XDG_RUNTIME_DIR"]
        harness.wait_until("the Wayland compositor", lambda: os.path.exists(os.path.join(runtime, socket)), 10)
        self.desktop.env.update(WAYLAND_DISPLAY=socket, XDG_SESSION_TYPE="wayland", QT_QPA_PLATFORM="wayland")
        self.guard = os.path.join(runtime, f"quorbel-stopwatch-wayland-{socket}")

    def test_a_second_start_on_wayland_hands_its_token_to_the_first_and_ends(self):
        executable = self.desktop.install()
        first = self.desktop.start_program(executable)
        harness.wait_until("the first clock to listen", lambda: os.path.exists(self.guard), 15)
        again = self.desktop.start_program(executable, {"XDG_ACTIVATION_TOKEN": "token-1"})
        self.assertEqual(again.wait_exit(timeout=15), 0, again.log())
        self.assertTrue(first.running(), "the first clock ended")


if __name__ == "__main__":
    harness.main()
