#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The program as a user gets it: installed into a prefix nobody may write, started as an ordinary
user. The options must live on in the user's own copy, and a termination signal must end the
program even when nothing can be saved."""

import configparser
import os
import pwd
import shutil
import signal
import stat
import subprocess
import tempfile

import harness
from harness import CLOSE

APP_ID = "com.example.QuorbelStopWatch"
SHIPPED = "[Setting]\r\nCountDownH=0\r\nCountDownM=5\r\nCountDownS=0\r\nMode=Countdown\r\n"
# Root passes every permission check; the program must meet the folder as a user would.
USER = pwd.getpwnam("nobody") if os.geteuid() == 0 else pwd.getpwuid(os.geteuid())


def read_ini(path):
    parser = configparser.ConfigParser(strict=False)
    parser.optionxform = str
    with open(path, encoding="latin-1") as ini:
        parser.read_string(ini.read())
    return {section: dict(parser[section]) for section in parser.sections()}


class InstallTest(harness.DesktopTest):
    def setUp(self):
        super().setUp()
        build = os.environ.get("STOPWATCH_BUILD_DIR")
        if not build:
            self.skipTest("STOPWATCH_BUILD_DIR names no build to install")
        self.base = tempfile.mkdtemp(prefix="stopwatch-install-")
        self.addCleanup(self._remove_base)
        os.chmod(self.base, 0o755)
        self.prefix = os.path.join(self.base, "prefix")
        subprocess.run(["cmake", "--install", build, "--prefix", self.prefix], check=True,
                       capture_output=True)
        self.home = os.path.join(self.base, "home")
        self.runtime = os.path.join(self.base, "runtime")
        for folder in (self.home, self.runtime):
            os.makedirs(folder, mode=0o700)
            os.chown(folder, USER.pw_uid, USER.pw_gid)
        self.executable = os.path.join(self.prefix, "bin", "StopWatch")
        self.copy = os.path.join(self.home, ".config", "quorbel-stopwatch", "VirtualStore",
                                 self.executable.lstrip("/")[:-len("StopWatch")] + "StopWatch.INI")

    def _remove_base(self):
        for root, folders, _ in os.walk(self.base):
            for folder in folders:
                os.chmod(os.path.join(root, folder), 0o755)
        shutil.rmtree(self.base, ignore_errors=True)

    def lock_prefix(self):
        """Every file and folder of the install without a write bit, as in /usr."""
        for root, folders, files in os.walk(self.prefix, topdown=False):
            for name in files:
                path = os.path.join(root, name)
                os.chmod(path, os.stat(path).st_mode & ~0o222)
            for name in folders:
                os.chmod(os.path.join(root, name), 0o555)
        os.chmod(self.prefix, 0o555)

    def start_as_user(self):
        """The installed program, started by the user the test stands for."""
        launcher = os.path.join(self.base, "launch")
        prefix = ""
        if os.geteuid() == 0:
            prefix = f"setpriv --reuid={USER.pw_uid} --regid={USER.pw_gid} --clear-groups "
        with open(launcher, "w") as script:
            script.write(f"#!/bin/sh\nexec {prefix}{self.executable} \"$@\"\n")
        os.chmod(launcher, 0o755)
        env = {"HOME": self.home, "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
               "XDG_RUNTIME_DIR": self.runtime}
        program = self.desktop.start_program(launcher, env)
        program.clock_window(timeout=15)
        return program

    def test_installed_files_are_valid(self):
        share = os.path.join(self.prefix, "share")
        desktop_file = os.path.join(share, "applications", APP_ID + ".desktop")
        metainfo = os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")
        expected = [self.executable, desktop_file, metainfo,
                    os.path.join(share, "man", "man1", "StopWatch.1"),
                    os.path.join(share, "icons", "hicolor", "scalable", "apps", APP_ID + ".svg")]
        expected += [os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps", APP_ID + ".png")
                     for size in (16, 22, 24, 32, 48, 64, 128, 256)]
        for path in expected:
            self.assertTrue(os.path.isfile(path), f"{path} was not installed")
        self.assertTrue(os.stat(self.executable).st_mode & stat.S_IXOTH)
        subprocess.run(["desktop-file-validate", desktop_file], check=True)
        subprocess.run(["appstreamcli", "validate", "--no-net", metainfo], check=True,
                       capture_output=True)

    def test_options_go_to_the_users_copy_and_win_next_time(self):
        shipped = os.path.join(self.prefix, "bin", "StopWatch.INI")
        with open(shipped, "w", newline="") as ini:
            ini.write(SHIPPED)
        self.lock_prefix()

        program = self.start_as_user()
        # The window is the one the desktop entry names for its launch feedback.
        entry = configparser.ConfigParser(interpolation=None)
        entry.read(os.path.join(self.prefix, "share", "applications", APP_ID + ".desktop"))
        wm_class = self.desktop.output("xprop", "-id", str(program.clock_window()), "WM_CLASS")
        self.assertIn(f'"{entry["Desktop Entry"]["StartupWMClass"]}"', wm_class)
        program.click_on_clock(CLOSE)
        # An error box would keep the program open.
        self.assertEqual(program.wait_exit(10), 0, program.log())
        with open(shipped, newline="") as ini:
            self.assertEqual(ini.read(), SHIPPED)
        self.assertEqual(read_ini(self.copy)["Setting"],
                         {"CountDownH": "0", "CountDownM": "5", "CountDownS": "0", "Mode": "Countdown"})
        self.assertEqual(os.stat(self.copy).st_uid, USER.pw_uid)

        # The user's copy wins over the shipped file from now on.
        with open(self.copy, "w", newline="") as ini:
            ini.write("[Setting]\r\nCountDownM=7\r\nMode=Normal\r\n")
        program = self.start_as_user()
        program.click_on_clock(CLOSE)
        self.assertEqual(program.wait_exit(10), 0, program.log())
        self.assertEqual(read_ini(self.copy)["Setting"],
                         {"CountDownH": "0", "CountDownM": "7", "CountDownS": "0", "Mode": "Normal"})

    # A message box at the end of the session kept the process alive past a logout.
    def test_termination_with_nothing_writable_ends_within_seconds(self):
        self.lock_prefix()
        store = os.path.dirname(self.copy)
        os.makedirs(store)
        for root, folders, _ in os.walk(os.path.join(self.home, ".config")):
            os.chown(root, USER.pw_uid, USER.pw_gid)
        os.chmod(store, 0o555)

        program = self.start_as_user()
        os.kill(program.pid, signal.SIGTERM)
        program.wait_exit(5)
        self.assertIn(f"Unable to write to {self.copy}.", program.log())
        self.assertFalse(os.path.exists(self.copy))



def tree_state(folder):
    """Every path below folder with its size and change time, to tell that nothing was written."""
    state = {}
    for root, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(root, name)
            info = os.lstat(path)
            state[path] = (info.st_size, info.st_mtime_ns, info.st_ctime_ns)
    return state


class InstalledOptionsTest(harness.DesktopTest):
    """An installed program keeps the user's options in the user's folder, never in its own tree,
    whoever runs it, and one file serves every install; a portable copy writes beside itself."""

    accessibility = True  # the time fields are read as a screen reader does

    OPTIONS = ("[AlwaysOnTopCheckBox]\r\nChecked=1\r\n[Setting]\r\n"
               "CountDownH=0\r\nCountDownM=5\r\nCountDownS=0\r\nMode=Countdown\r\n")

    def setUp(self):
        super().setUp()
        self.build = os.environ.get("STOPWATCH_BUILD_DIR")
        if not self.build:
            self.skipTest("STOPWATCH_BUILD_DIR names no build to install")
        if os.geteuid() != 0:
            self.skipTest("installing into /opt and running as root needs root")
        self.opt = tempfile.mkdtemp(prefix="quorbel-stopwatch-test-", dir="/opt")
        self.addCleanup(shutil.rmtree, self.opt, ignore_errors=True)
        self.config = os.path.join(self.desktop.config_home, "quorbel-stopwatch")
        self.user_options = os.path.join(self.config, "StopWatch.INI")

    def install(self, version):
        prefix = os.path.join(self.opt, version)
        subprocess.run(["cmake", "--install", self.build, "--prefix", prefix], check=True,
                       capture_output=True)
        return os.path.join(prefix, "bin", "StopWatch")

    def run_once(self, executable, expected_fields):
        """Starts the program as root, waits until it shows the fields, closes it."""
        program = self.start_program(executable)
        program.wait_fields(f"the clock to show {expected_fields}",
                            lambda fields: fields[:3] == expected_fields, 5)
        program.click_on_clock(CLOSE)
        self.assertEqual(program.wait_exit(10), 0, program.log())

    def test_root_running_an_installed_copy_writes_nothing_into_its_tree(self):
        executable = self.install("1.05")
        before = tree_state(self.opt)
        self.run_once(executable, ("00", "00", "00"))
        self.assertEqual(tree_state(self.opt), before)
        self.assertFalse(os.path.exists(os.path.join(os.path.dirname(executable), "StopWatch.INI")))
        self.assertEqual(harness.read_ini(self.user_options)["Setting"],
                         {"CountDownH": "0", "CountDownM": "0", "CountDownS": "0", "Mode": "Normal"})

    def test_two_installs_share_the_users_options(self):
        old = self.install("1.05")
        shutil.copytree(os.path.join(self.opt, "1.05"), os.path.join(self.opt, "1.06"), symlinks=True)
        new = os.path.join(self.opt, "1.06", "bin", "StopWatch")
        os.makedirs(self.config, exist_ok=True)
        with open(self.user_options, "w", newline="") as ini:
            ini.write(self.OPTIONS)
        self.run_once(old, ("00", "05", "00"))
        self.run_once(new, ("00", "05", "00"))
        options = harness.read_ini(self.user_options)
        self.assertEqual(options["AlwaysOnTopCheckBox"], {"Checked": "1"})
        self.assertEqual(options["Setting"],
                         {"CountDownH": "0", "CountDownM": "5", "CountDownS": "0", "Mode": "Countdown"})

    def test_the_copy_an_earlier_version_kept_is_taken_over_and_nothing_is_lost(self):
        executable = self.install("1.05")
        old_copy = os.path.join(self.config, "VirtualStore", executable.lstrip("/")[:-len("StopWatch")]
                                + "StopWatch.INI")
        os.makedirs(os.path.dirname(old_copy))
        with open(old_copy, "w", newline="") as ini:
            ini.write(self.OPTIONS)
        self.run_once(executable, ("00", "05", "00"))
        options = harness.read_ini(self.user_options)
        self.assertEqual(options["AlwaysOnTopCheckBox"], {"Checked": "1"})
        self.assertEqual(options["Setting"],
                         {"CountDownH": "0", "CountDownM": "5", "CountDownS": "0", "Mode": "Countdown"})
        with open(old_copy, newline="") as ini:
            self.assertEqual(ini.read(), self.OPTIONS, "the old copy stays as it was")

        # Taken over once: from now on the user's file is the one read.
        with open(self.user_options, "w", newline="") as ini:
            ini.write("[Setting]\r\nCountDownM=7\r\nMode=Countdown\r\n")
        self.run_once(executable, ("00", "07", "00"))

    def test_a_portable_copy_run_by_root_still_writes_beside_itself(self):
        executable = self.desktop.install()
        self.run_once(executable, ("00", "00", "00"))
        self.assertEqual(harness.read_ini(os.path.join(os.path.dirname(executable), "StopWatch.INI"))
                         ["Setting"],
                         {"CountDownH": "0", "CountDownM": "0", "CountDownS": "0", "Mode": "Normal"})
        self.assertFalse(os.path.exists(self.user_options))


if __name__ == "__main__":
    harness.main()
