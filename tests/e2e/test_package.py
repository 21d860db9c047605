#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The Debian package as a user's machine gets it: unpacked into a scratch root, its files in
place and valid, its program started by an ordinary user.

    /usr/bin/python3 tests/e2e/test_package.py quorbel-stopwatch_1.05_amd64.deb [unittest options]
"""

import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import unittest

import harness
from harness import CLOSE

APP_ID = "com.example.QuorbelStopWatch"
# Root passes every permission check; the program must meet its files as a user would.
USER = pwd.getpwnam("nobody") if os.geteuid() == 0 else pwd.getpwuid(os.geteuid())
# Set by main() from the command line.
PACKAGE = None


class PackageTest(harness.DesktopTest):
    def setUp(self):
        super().setUp()
        self.base = tempfile.mkdtemp(prefix="stopwatch-package-")
        self.addCleanup(shutil.rmtree, self.base, ignore_errors=True)
        os.chmod(self.base, 0o755)
        self.root = os.path.join(self.base, "root")
        subprocess.run(["dpkg-deb", "-x", PACKAGE, self.root], check=True)
        self.share = os.path.join(self.root, "usr", "share")
        self.executable = os.path.join(self.root, "usr", "bin", "StopWatch")
        self.home = os.path.join(self.base, "home")
        self.runtime = os.path.join(self.base, "runtime")
        for folder in (self.home, self.runtime):
            os.makedirs(folder, mode=0o700)
            os.chown(folder, USER.pw_uid, USER.pw_gid)

    def test_the_desktop_entry_icons_metainfo_and_man_page_are_in_place_and_valid(self):
        desktop_file = os.path.join(self.share, "applications", APP_ID + ".desktop")
        metainfo = os.path.join(self.share, "metainfo", APP_ID + ".metainfo.xml")
        man_page = os.path.join(self.share, "man", "man1", "StopWatch.1.gz")
        expected = [self.executable, desktop_file, metainfo, man_page,
                    os.path.join(self.share, "doc", "quorbel-stopwatch", "copyright"),
                    os.path.join(self.share, "icons", "hicolor", "scalable", "apps", APP_ID + ".svg")]
        expected += [os.path.join(self.share, "icons", "hicolor", f"{size}x{size}", "apps", APP_ID + ".png")
                     for size in (16, 22, 24, 32, 48, 64, 128, 256)]
        for path in expected:
            self.assertTrue(os.path.isfile(path), f"the package has no {os.path.relpath(path, self.root)}")
        subprocess.run(["desktop-file-validate", desktop_file], check=True)
        subprocess.run(["appstreamcli", "validate", "--no-net", metainfo], check=True, capture_output=True)
        warnings = subprocess.run(f"zcat '{man_page}' | groff -man -ww -z", shell=True,
                                  capture_output=True, text=True).stderr
        self.assertEqual(warnings, "")

    def test_the_packaged_program_starts_for_a_user_and_closes_writing_nothing_into_the_package(self):
        before = sorted(os.path.join(root, name) for root, _, names in os.walk(self.root) for name in names)
        launcher = os.path.join(self.base, "launch")
        prefix = ""
        if os.geteuid() == 0:
            prefix = f"setpriv --reuid={USER.pw_uid} --regid={USER.pw_gid} --clear-groups "
        with open(launcher, "w") as script:
            script.write(f"#!/bin/sh\nexec {prefix}{self.executable} \"$@\"\n")
        os.chmod(launcher, 0o755)
        program = self.desktop.start_program(launcher, {
            "HOME": self.home, "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_RUNTIME_DIR": self.runtime})
        program.clock_window(timeout=15)
        program.click_on_clock(CLOSE)
        self.assertEqual(program.wait_exit(10), 0, program.log())
        after = sorted(os.path.join(root, name) for root, _, names in os.walk(self.root) for name in names)
        self.assertEqual(after, before, "the program wrote into its package's files")

    def test_the_packaged_program_answers_its_version_without_a_display(self):
        env = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
        result = subprocess.run([self.executable, "--version"], env=env, capture_output=True, text=True,
                                timeout=30)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("License MIT", result.stdout)


def main():
    global PACKAGE
    arguments = sys.argv[1:]
    if not arguments or arguments[0].startswith("-"):
        sys.exit(__doc__.strip())
    PACKAGE = os.path.abspath(arguments.pop(0))
    unittest.main(argv=[sys.argv[0]] + arguments, verbosity=2)


if __name__ == "__main__":
    main()
