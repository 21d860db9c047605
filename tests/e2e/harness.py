# SPDX-License-Identifier: MIT
"""A private X desktop for driving the real program the way a person would.

Each test gets its own Xvfb (a display number nobody else uses), openbox, optionally a tray host
and an accessibility bus, a temporary HOME and XDG_CONFIG_HOME, and a copy of the executable in an
empty folder. Every wait is bounded. Cleanup ends only the process groups started here, by id.

Run the tests with Debian's /usr/bin/python3: the accessibility reader needs its pyatspi.
By hand: /usr/bin/python3 tests/e2e/test_tray.py build/src/ui/StopWatch [TrayTest.test_...];
STOPWATCH_DESKTOP_KEEP=1 keeps each desktop's folder (logs, screenshots, the program's files).
"""

import json
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"
APP_TITLE = "Quorbel StopWatch"
CLOCK_SIZE = (136, 81)
SCREEN = (1024, 768)

# Points of the clock window in its own coordinates (the middle of each control).
START = (44, 65)
RESET = (90, 65)
SETTINGS = (18, 12)
MINIMIZE = (100, 12)
CLOSE = (115, 12)
FREE_SKIN = (60, 12)  # skin with no control on it, between the small buttons
SEE_THROUGH_CORNER = (1, 1)  # outside the rounded edge
FIELD_ROW = (25, 53)  # the vertical band of the time fields
MENU_FACE = (255, 255, 255)  # the colour behind a popup menu's items

# Set by main() from the command line: the program under test.
EXECUTABLE = os.environ.get("STOPWATCH_EXECUTABLE", "")


# A sanitized program runs several times slower than the optimised one: its test run allows every
# bounded wait this many times as long, and probes that long apart, so that a probe comparing two
# reads sees a slow change (the optimised run holds the program to the times as given).
WAIT_SCALE = float(os.environ.get("STOPWATCH_WAIT_SCALE", "1"))


def wait_until(what, probe, timeout, interval=0.05):
    """Returns the first true value of probe(); fails after timeout seconds (both times
    WAIT_SCALE)."""
    timeout *= WAIT_SCALE
    interval *= WAIT_SCALE
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise AssertionError(f"gave up after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


def _end_group(process, grace=3.0):
    """Ends a process group that this module started (its leader is `process`)."""
    if process.returncode is None:
        # Not yet reaped, so the id still names our group and nobody else's.
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                break
            try:
                process.wait(timeout=grace)
                break
            except subprocess.TimeoutExpired:
                continue
    if process.returncode is None:
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            pass


class Screenshot:
    """The whole screen, read once; pixels as (r, g, b)."""

    def __init__(self, path):
        self.path = path
        with open(path, "rb") as image:
            data = image.read()
        fields = re.match(rb"P6\s+(?:#[^\n]*\n\s*)*(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not fields:
            raise AssertionError(f"screenshot {path} is not a binary PPM")
        self.width, self.height, maxval = (int(value) for value in fields.groups())
        if maxval != 255:
            raise AssertionError(f"screenshot {path} has {maxval} levels per channel")
        self._pixels = data[fields.end():]

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self._pixels[offset:offset + 3])

    def share_of(self, colour):
        """The share of the pixels that have exactly this colour."""
        wanted = bytes(colour)
        count = sum(1 for offset in range(0, len(self._pixels) - 2, 3)
                    if self._pixels[offset:offset + 3] == wanted)
        return count / max(1, self.width * self.height)


class Program:
    """One run of the program under test. When its desktop stops, a run that is still going is
    closed as a logout would (SIGTERM), and every run must have ended with expected_status: a
    sanitized program ends with its own status on any report."""

    def __init__(self, desktop, executable, log_path, env=None, arguments=()):
        self.desktop = desktop
        self.expected_status = 0
        self.executable = executable
        self.folder = os.path.dirname(executable)
        self.log_path = log_path
        self._log = open(log_path, "wb")
        self.process = subprocess.Popen(
            [executable, *arguments], cwd=desktop.folder, env=dict(desktop.env, **(env or {})), stdin=subprocess.DEVNULL,
            stdout=self._log, stderr=subprocess.STDOUT, start_new_session=True)
        desktop._processes.append(self.process)

    @property
    def pid(self):
        return self.process.pid

    @property
    def ini_path(self):
        return os.path.join(self.folder, "StopWatch.INI")

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program did not end within {timeout} s") from None

    def finish(self, grace=20):
        """Ends the run if it still goes on; returns what is wrong with how it ended, or None."""
        if self.running():
            try:
                os.kill(self.pid, signal.SIGTERM)
                self.process.wait(timeout=grace)
            except ProcessLookupError:
                pass
            except subprocess.TimeoutExpired:
                _end_group(self.process)
                return f"the program (pid {self.pid}) did not end within {grace} s of SIGTERM"
        status = self.process.wait()
        if status == self.expected_status:
            return None
        report = os.environ.get("STOPWATCH_SANITIZER_STATUS")
        why = " (a sanitizer's report, in its output)" if report and status == int(report) else ""
        return f"the program (pid {self.pid}) ended with status {status}{why}, not {self.expected_status}"

    def log(self):
        self._log.flush()
        with open(self.log_path, "rb") as log:
            return log.read().decode(errors="replace")

    def windows(self):
        """All X windows of the program (mapped or not)."""
        return self.desktop.search("--pid", str(self.pid))

    def clock_window(self, timeout=10, viewable=True):
        """The 136 x 81 clock window; re-read each time, since the window system id may change."""

        def probe():
            for window in self.windows():
                geometry = self.desktop.geometry(window)
                if geometry and geometry[2:] == CLOCK_SIZE:
                    if not viewable or self.desktop.map_state(window) == "IsViewable":
                        return window
            return None

        try:
            return wait_until("the clock window", probe, timeout)
        except AssertionError as error:
            seen = [(window, self.desktop.geometry(window), self.desktop.map_state(window))
                    for window in self.windows()]
            state = "running" if self.running() else f"ended with {self.process.returncode}"
            raise AssertionError(f"{error}; the program has {state}, its windows: {seen}") from None

    def clock_origin(self, timeout=10):
        window = self.clock_window(timeout)
        return self.desktop.geometry(window)[:2]

    def at(self, point, timeout=10):
        """Screen coordinates of a point given in the clock window's coordinates."""
        x, y = self.clock_origin(timeout)
        return x + point[0], y + point[1]

    def click_on_clock(self, point, button=1):
        self.desktop.click(*self.at(point), button=button)

    def minimize_to_tray(self):
        """Clicks Minimize and waits until the clock is hidden: unmapped and out of the window list."""
        clock = self.clock_window()
        self.click_on_clock(MINIMIZE)
        wait_until("the clock window to be unmapped",
                   lambda: self.desktop.map_state(clock) == "IsUnMapped", 5)
        wait_until("the clock window to leave the client list",
                   lambda: clock not in self.desktop.client_list(), 5)

    def tray_icon(self, timeout=10):
        """The program's icon window docked in the tray host."""
        panel = self.desktop.tray_panel

        def probe():
            for window in self.windows():
                geometry = self.desktop.geometry(window)
                if (geometry and geometry[2] <= 48 and geometry[3] <= 48
                        and self.desktop.map_state(window) == "IsViewable"
                        and panel in self.desktop.ancestors(window)):
                    return window
            return None

        return wait_until("the program's icon in the tray host", probe, timeout)

    def popup_menus(self):
        """The program's popup menus on show: override-redirect windows taller than a tip."""
        menus = []
        for window in self.windows():
            info = self.desktop.window_info(window)
            geometry = self.desktop.geometry(window)
            if ("Map State: IsViewable" in info and "Override Redirect State: yes" in info
                    and geometry and geometry[3] > 40 and geometry[2:] != CLOCK_SIZE):
                menus.append(window)
        return menus

    def shown_menu(self, what, timeout=5):
        """The program's popup menu once it is on show and drawn, as a person sees it before
        choosing from it. Drawing follows the command that opened the menu, so by then that command
        has run to its end (and opened every menu it would open)."""

        seen = {}

        def probe():
            for menu in self.popup_menus():
                image = self.desktop.window_image(menu)
                seen[menu] = image and round(image.share_of(MENU_FACE), 2)
                if image and image.share_of(MENU_FACE) > 0.5:
                    return menu
            return None

        try:
            return wait_until(what, probe, timeout)
        except AssertionError as error:
            raise AssertionError(f"{error}; menus seen, with their share of the menu's face: {seen}") from None

    def run_caption_reads(self, caption, timeout=5):
        """Waits until the run button reads caption: Start once a run has stopped (its fields then
        stay as they are), Stop once one has started."""
        wait_until(f"the run button to read {caption}", lambda: find_nodes(
            self.accessible_tree(), role="push button", name=caption), timeout, interval=0.1)

    def accessible_tree(self):
        return self.desktop.accessible_tree(self.pid)

    def time_fields(self):
        """The four time fields (hours, minutes, seconds, hundredths) as the accessibility tree has them."""
        tree = self.accessible_tree()
        if not tree:
            return None
        origin = self.clock_origin()
        return time_fields_in(tree, origin)

    def wait_fields(self, what, predicate, timeout):
        def probe():
            fields = self.time_fields()
            return fields if fields and predicate(fields) else None

        return wait_until(what, probe, timeout, interval=0.1)


def find_nodes(node, role=None, name=None, predicate=None):
    """Every node below (and including) node that matches."""
    found = []
    if node is None:
        return found
    if (role is None or node["role"] == role) and (name is None or node["name"] == name) and (
            predicate is None or predicate(node)):
        found.append(node)
    for child in node["children"]:
        found.extend(find_nodes(child, role, name, predicate))
    return found


def node_text(node):
    return node["text"] if node["text"] is not None else node["name"]


def centre(node):
    x, y, width, height = node["extents"]
    return x + width // 2, y + height // 2


FIELD_NAMES = ("HoursLabel", "MinutesLabel", "SecondsLabel", "TenthSecondLabel")


def time_fields_in(tree, origin):
    """Finds the four number labels of the clock by name if they carry one, else by position."""
    by_name = {node["name"]: node for node in find_nodes(tree) if node["name"] in FIELD_NAMES}
    if len(by_name) == 4:
        return tuple((by_name[name]["text"] or by_name[name]["description"]) for name in FIELD_NAMES)
    ox, oy = origin

    def in_field_row(node):
        box = node["extents"]
        if not box or not re.fullmatch(r"-?\d+", node_text(node) or ""):
            return False
        x, y, width, height = box
        middle = y - oy + height // 2
        return 0 <= x - ox < CLOCK_SIZE[0] and FIELD_ROW[0] <= middle <= FIELD_ROW[1]

    labels = sorted(find_nodes(tree, predicate=in_field_row), key=lambda node: node["extents"][0])
    if len(labels) != 4:
        return None
    return tuple(node_text(node) for node in labels)


def seconds_of(fields):
    """Hours, minutes and seconds fields as a number of seconds."""
    hours, minutes, seconds = (int(text) for text in fields[:3])
    return hours * 3600 + minutes * 60 + seconds


def put_clock(desktop, program, x, y):
    """Moves the clock to (x, y) by dragging its skin, as a person would: press, move, and steer
    the mouse until the window is there, then let go. Returns (x, y).

    A busy program answers the press late; the window manager then anchors the move where the
    toolkit last saw the mouse, after some of its motion, and the window trails the mouse by that
    much. Steering makes up for it, and wiggles the mouse while the move has not begun."""
    origin = program.clock_origin()
    grip = (origin[0] + FREE_SKIN[0], origin[1] + FREE_SKIN[1])
    desktop.press_and_move(grip, (grip[0] + x - origin[0], grip[1] + y - origin[1]))
    mouse = [grip[0] + x - origin[0], grip[1] + y - origin[1]]
    wiggle = [1]

    def there():
        now = program.clock_origin()
        if now == (x, y):
            return True
        if now == origin:
            wiggle[0] = -wiggle[0]
            desktop.move(mouse[0] + wiggle[0], mouse[1])
        else:
            mouse[0] += x - now[0]
            mouse[1] += y - now[1]
            desktop.move(*mouse)
        return False

    try:
        wait_until(f"the clock to follow the mouse to {x}, {y}", there, 5, interval=0.2)
    finally:
        desktop.run("xdotool", "mouseup", "1")
    return wait_until(f"the clock to stay at {x}, {y}", lambda: program.clock_origin() == (x, y) and (x, y), 5)


def read_ini(path):
    """The sections of an INI file as {section: {key: value}}, names as written."""
    sections = {}
    current = None
    with open(path, encoding="latin-1") as ini:
        for line in ini:
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                current = sections.setdefault(line[1:-1], {})
            elif "=" in line and current is not None:
                key, value = line.split("=", 1)
                current[key.strip()] = value.strip()
    return sections


def read_hive(path):
    """The keys of a regedit-format file as {key: {value name: data text}}."""
    keys = {}
    current = None
    with open(path, encoding="latin-1") as hive:
        for line in hive:
            line = line.rstrip("\r\n")
            if line.startswith("[") and line.endswith("]"):
                current = keys.setdefault(line[1:-1], {})
            elif line.startswith('"') and current is not None:
                match = re.match(r'"((?:[^"\\]|\\.)*)"=(.*)', line)
                if match:
                    data = match.group(2)
                    if data.startswith('"') and data.endswith('"'):
                        data = data[1:-1]
                    current[match.group(1)] = data
    return keys


class ClockShim:
    """The program's clock reads through clock_shim (built with the tests): a wall clock that the
    test can set while the program runs, and clock reads that take slow_us microseconds each."""

    def __init__(self, desktop, slow_us=0):
        library = os.environ.get("STOPWATCH_CLOCK_SHIM", "")
        if not os.path.isfile(library):
            raise AssertionError(f"no clock shim at {library!r} (run through ctest)")
        self.shift_path = os.path.join(desktop.folder, "wall-clock-shift")
        self.set_wall_clock_by(0)
        # A sanitizer's shared runtime (GCC's) must be loaded before anything else.
        preload = [os.environ.get("STOPWATCH_SANITIZER_RUNTIME", ""), library]
        self.env = {"LD_PRELOAD": " ".join(path for path in preload if path),
                    "STOPWATCH_SHIM_SHIFT_FILE": self.shift_path,
                    "STOPWATCH_SHIM_SLOW_US": str(slow_us)}

    def set_wall_clock_by(self, seconds):
        """Moves the program's wall clock by seconds from the true time, at once."""
        with open(self.shift_path + ".part", "w") as shift:
            shift.write(str(seconds))
        os.replace(self.shift_path + ".part", self.shift_path)


class WindowBelow:
    """An xmessage whose one big rectangular button fills it: a plain area of one colour that
    prints "below" (and ends) when it is clicked."""

    def __init__(self, desktop, x, y, colour):
        self.log_name = f"below-{len(desktop._processes)}.log"
        self._desktop = desktop
        self.process = desktop._spawn(
            ["xmessage", "-print", "-buttons", "below", "-geometry", f"320x240+{x}+{y}",
             "-bg", colour, "-fg", colour, "-xrm", "*below.width: 310", "-xrm", "*below.height: 200",
             "-xrm", "*below.shapeStyle: rectangle", "-xrm", "*message.height: 4", " "],
            self.log_name)

        def mapped():
            # xmessage sets no _NET_WM_PID; it is the only one of its class on this display.
            for window in desktop.search("--classname", "^xmessage$"):
                geometry = desktop.geometry(window)
                if geometry and geometry[2] >= 300 and desktop.map_state(window) == "IsViewable":
                    return geometry
            return None

        self.area = wait_until("the window below", mapped, 10)

    def clicked(self, timeout):
        """True when the button was clicked within timeout seconds."""
        try:
            self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return False
        return "below" in self._desktop._log(self.log_name)


class BusServices:
    """Stand-in desktop services on the desktop's session bus (see fake_bus_services.py)."""

    def __init__(self, desktop, kinds):
        self.log_path = os.path.join(desktop.folder, f"bus-services-{len(desktop._processes)}.jsonl")
        self.process = desktop._spawn(
            [SYSTEM_PYTHON, os.path.join(HERE, "fake_bus_services.py"), self.log_path, *kinds],
            os.path.basename(self.log_path) + ".out")
        wait_until("the stand-in bus services", lambda: any("ready" in event for event in self.events()), 10)

    def events(self):
        """Every recorded call, oldest first."""
        try:
            with open(self.log_path) as log:
                return [json.loads(line) for line in log if line.strip()]
        except OSError:
            return []

    def calls(self, name):
        return [event for event in self.events() if event.get("call") == name]

    def stop(self):
        """Ends the services, as a panel that quits takes its watcher along."""
        _end_group(self.process)


class Desktop:
    """Xvfb + openbox (+ trayer) (+ a session bus, with or without the accessibility bus) for one
    test. With slow_window_manager, openbox runs through window_manager_shim (see
    delay_window_manager). With cores, everything the desktop starts runs on that many of the
    machine's cores (fewer on a small machine), this process included, so that loading them
    leaves the other tests theirs."""

    def __init__(self, tray=False, accessibility=False, background="#ff00ff", session_bus=False,
                 slow_window_manager=False, cores=None):
        self.tray = tray
        self.cores = cores
        self.slow_window_manager = slow_window_manager
        self.accessibility = accessibility
        self.session_bus = session_bus
        self.background = background
        self._processes = []
        self.programs = []
        self.folder = None
        self.display = None
        self.env = None
        self.tray_host = None
        self._shots = 0
        self._connections = []

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    # --- bring-up -------------------------------------------------------------------------

    def start(self):
        self.folder = tempfile.mkdtemp(prefix="stopwatch-desktop-")
        if self.cores:
            # One core at least is left to the tests beside this one.
            allowed = sorted(os.sched_getaffinity(0))
            os.sched_setaffinity(0, allowed[-max(1, min(self.cores, len(allowed) - 1)):])
        try:
            self._make_environment()
            self._start_x()
            self._start_window_manager()
            if self.tray:
                self._start_tray_host()
            if self.accessibility:
                self._start_accessibility_bus()
            elif self.session_bus:
                self._start_session_bus()
        except BaseException:
            self.stop()
            raise

    def _make_environment(self):
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        for path in (home, runtime, os.path.join(self.folder, "config")):
            os.makedirs(path, mode=0o700)
        dropped = ("QT_", "DBUS_", "WAYLAND_", "XDG_", "AT_SPI", "DESKTOP_SESSION", "SESSION_MANAGER")
        env = {key: value for key, value in os.environ.items() if not key.startswith(dropped)}
        env.update(HOME=home, XDG_CONFIG_HOME=self.config_home, XDG_RUNTIME_DIR=runtime,
                   QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8", NO_AT_BRIDGE="1",
                   CANBERRA_DRIVER="alsa")
        self.env = env
        # Every sound goes to a file: nothing is heard, and a test can tell that a sound was played.
        with open(os.path.join(home, ".asoundrc"), "w") as asoundrc:
            asoundrc.write('pcm.!default {\n  type file\n  slave.pcm "null"\n'
                           f'  file "{self.sound_path}"\n  format "raw"\n}}\n')

    @property
    def config_home(self):
        return os.path.join(self.folder, "config")

    @property
    def sound_path(self):
        """The file that receives everything played on the default sound device."""
        return os.path.join(self.folder, "sound.raw")

    def sound_bytes(self):
        try:
            return os.path.getsize(self.sound_path)
        except OSError:
            return 0

    @property
    def hive_path(self):
        return os.path.join(self.config_home, "quorbel-stopwatch", "HKEY_CURRENT_USER.reg")

    def _spawn(self, argv, log_name, env=None, **options):
        log = open(os.path.join(self.folder, log_name), "wb")
        process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, start_new_session=True, **options)
        log.close()
        self._processes.append(process)
        return process

    def _start_x(self):
        # Xvfb picks a free display itself and tells us which one when it is ready.
        reader, writer = os.pipe()
        try:
            self.xvfb = self._spawn(
                ["Xvfb", "-displayfd", str(writer), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                 "-nolisten", "tcp", "-noreset"], "xvfb.log", pass_fds=(writer,))
            os.close(writer)
            writer = None
            number = b""
            deadline = time.monotonic() + 15
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([reader], [], [], left)[0]:
                    raise AssertionError("Xvfb did not report a display within 15 s")
                chunk = os.read(reader, 16)
                if not chunk:
                    raise AssertionError("Xvfb ended without a display: " + self._log("xvfb.log"))
                number += chunk
        finally:
            os.close(reader)
            if writer is not None:
                os.close(writer)
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display
        self.run("xsetroot", "-solid", self.background)
        # No key repeats: on a loaded machine a release that comes late would repeat a key into
        # whichever window is active next (Esc closing a dialog would then minimize the clock).
        self.run("xset", "r", "off")

    def _start_window_manager(self):
        # A window manager killed earlier on this display leaves its check property behind; a
        # later check would then trust a window manager that is not there.
        for name in ("_NET_SUPPORTING_WM_CHECK", "_NET_WM_SUPPORTING_WM_CHECK"):
            self.run("xprop", "-root", "-remove", name, check=False)
        env = None
        if self.slow_window_manager:
            library = os.environ.get("STOPWATCH_WINDOW_MANAGER_SHIM", "")
            if not os.path.isfile(library):
                raise AssertionError(f"no window manager shim at {library!r} (run through ctest)")
            self.delay_window_manager(0)
            env = dict(self.env, LD_PRELOAD=library, STOPWATCH_SHIM_GRAB_DELAY_FILE=self._grab_delay_path)
        self.window_manager = self._spawn(["openbox", "--sm-disable"], "openbox.log", env=env)

        def ready():
            if self.window_manager.poll() is not None:
                raise AssertionError("openbox ended: " + self._log("openbox.log"))
            root = self.output("xprop", "-root")
            match = re.search(r"^_NET_SUPPORTING_WM_CHECK\(WINDOW\): window id # (0x[0-9a-f]+)", root, re.M)
            # The check window comes first; the desktop properties only once openbox manages
            # windows. A tray host started in between may stay unmapped.
            return (match and re.search(r"^_NET_WORKAREA\(", root, re.M) and
                    re.search(r"^_NET_CLIENT_LIST_STACKING\(", root, re.M) and
                    self.map_state(int(match.group(1), 16)) is not None)

        wait_until("openbox", ready, 10)

    @property
    def _grab_delay_path(self):
        return os.path.join(self.folder, "grab-delay-ms")

    def delay_window_manager(self, seconds):
        """From now on the window manager waits this long before it takes a new window in hand (or
        grabs the server for anything else); desktops started with slow_window_manager only."""
        with open(self._grab_delay_path + ".part", "w") as delay:
            delay.write(str(round(seconds * 1000)))
        os.replace(self._grab_delay_path + ".part", self._grab_delay_path)

    def start_tray_host(self):
        """Starts the XEmbed tray host now (a panel that starts after the program)."""
        self._start_tray_host()

    def stop_tray_host(self):
        """Kills the XEmbed tray host, as a panel that crashes."""
        self.tray_host.kill()
        self.tray_host.wait(timeout=5)

    def _start_session_bus(self):
        """A private session bus with nothing on it."""
        address_file = os.path.join(self.folder, "session-bus")
        script = 'printf %s "$DBUS_SESSION_BUS_ADDRESS" > "$1.part" && mv "$1.part" "$1" && exec sleep 100000'
        self._spawn(["dbus-run-session", "--", "sh", "-c", script, "sh", address_file], "dbus.log")
        wait_until("the session bus", lambda: os.path.exists(address_file), 10)
        with open(address_file) as address:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = address.read().strip()

    def start_bus_services(self, *kinds):
        """Stand-ins for "watcher" (a StatusNotifierItem host) and "notifications"."""
        if "DBUS_SESSION_BUS_ADDRESS" not in self.env:
            raise AssertionError("this desktop was started without a session bus")
        return BusServices(self, kinds)

    def bus(self):
        """A connection of the test itself to the desktop's session bus (blocking calls only)."""
        import dbus
        connection = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        self._connections.append(connection)
        return connection

    def _start_tray_host(self):
        self.tray_host = self._spawn(
            ["trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24"],
            "trayer.log")

        def panel():
            if self.tray_host.poll() is not None:
                raise AssertionError("trayer ended: " + self._log("trayer.log"))
            for window in self.search("--pid", str(self.tray_host.pid)):
                if self.window_name(window) == "panel" and self.map_state(window) == "IsViewable":
                    return window
            return None

        self.tray_panel = wait_until("the tray host", panel, 10)

    def _start_accessibility_bus(self):
        # A session bus of our own, with the accessibility bus launched on it at once.
        address_file = os.path.join(self.folder, "session-bus")
        script = ('printf %s "$DBUS_SESSION_BUS_ADDRESS" > "$1.part" && mv "$1.part" "$1" && '
                  'exec /usr/libexec/at-spi-bus-launcher --launch-immediately')
        env = dict(self.env)
        env.pop("NO_AT_BRIDGE", None)
        self._spawn(["dbus-run-session", "--", "sh", "-c", script, "sh", address_file],
                    "dbus.log", env=env)
        wait_until("the session bus", lambda: os.path.exists(address_file), 10)
        with open(address_file) as address:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = address.read().strip()
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env["QT_ACCESSIBILITY"] = "1"

        answer = []

        def bus_answers():
            # Ask whether the launcher owns its name yet; asking the launcher itself would have
            # the bus start a second one, and the loser of that race ends the whole session.
            result = self.run("dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                              "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                              "string:org.a11y.Bus", check=False)
            answer[:] = [result.stderr.strip()]
            return result.returncode == 0 and "boolean true" in result.stdout

        try:
            wait_until("the accessibility bus", bus_answers, 10, interval=0.1)
        except AssertionError as error:
            raise AssertionError(f"{error}: {answer}; {self._log('dbus.log')}") from None

    def _log(self, name):
        try:
            with open(os.path.join(self.folder, name), "rb") as log:
                return log.read().decode(errors="replace")[-2000:]
        except OSError:
            return ""

    # --- tear-down ------------------------------------------------------------------------

    def stop(self):
        """Ends everything started here; fails when a run of the program ended badly."""
        for connection in self._connections:
            connection.close()
        self._connections = []
        # The program first, while the desktop it closes on is still there.
        faults = [fault for fault in (program.finish() for program in self.programs) if fault]
        for program in self.programs:
            text = program.log().strip()
            if text:
                sys.stderr.write(f"--- output of {program.executable} (pid {program.pid}) ---\n{text}\n")
        for process in reversed(self._processes):
            _end_group(process)
        self._processes = []
        for program in self.programs:
            program._log.close()
        if self.folder and not os.environ.get("STOPWATCH_DESKTOP_KEEP"):
            shutil.rmtree(self.folder, ignore_errors=True)
        elif self.folder:
            sys.stderr.write(f"kept {self.folder}\n")
        self.programs = []
        if faults:
            raise AssertionError("; ".join(faults))

    # --- the program ----------------------------------------------------------------------

    def install(self, executable=None, name="StopWatch"):
        """Copies the executable into a new, empty folder; returns the copy's path."""
        source = executable or EXECUTABLE
        if not source or not os.path.isfile(source):
            raise AssertionError(f"no program to test at {source!r}")
        folder = tempfile.mkdtemp(prefix="program-", dir=self.folder)
        target = os.path.join(folder, name)
        shutil.copy2(source, target)
        return target

    def start_program(self, executable, env=None, arguments=()):
        """Starts the program with arguments; env adds to or overrides the desktop's environment
        for it alone."""
        log = os.path.join(self.folder, f"program-{len(self.programs)}.log")
        program = Program(self, executable, log, env, arguments)
        self.programs.append(program)
        return program

    def start_window_below(self, x, y, colour="#00ff00"):
        """A plain window of one colour, to lie below the program (see WindowBelow)."""
        return WindowBelow(self, x, y, colour)

    def load_every_core(self):
        """Keeps every core the desktop runs on busy until it stops: everything, the program, the X
        server and the window manager among them, then answers late."""
        for core in os.sched_getaffinity(0):
            self._spawn(["sh", "-c", "while :; do :; done"], f"busy-{core}.log")

    # --- X queries ------------------------------------------------------------------------

    def run(self, *argv, check=True, timeout=10):
        result = subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, timeout=timeout)
        if check and result.returncode != 0:
            raise AssertionError(f"{' '.join(argv)} failed ({result.returncode}): {result.stderr.strip()}")
        return result

    def output(self, *argv):
        """Standard output of a command, or "" when it fails (a window that just went away)."""
        return self.run(*argv, check=False).stdout

    def search(self, *criteria):
        return [int(line) for line in self.output("xdotool", "search", *criteria).split()]

    def window_info(self, window):
        return self.output("xwininfo", "-id", str(window))

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen, or None when it is gone."""
        info = self.window_info(window)
        values = {}
        for key, label in (("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"),
                           ("w", "Width"), ("h", "Height")):
            match = re.search(rf"^\s*{label}:\s*(-?\d+)", info, re.M)
            if not match:
                return None
            values[key] = int(match.group(1))
        return values["x"], values["y"], values["w"], values["h"]

    def frame(self, window):
        """(x, y, width, height) of the window with the frame the window manager drew around it,
        from _NET_FRAME_EXTENTS; None while it has no frame or is gone."""
        extents = re.search(r"= (\d+), (\d+), (\d+), (\d+)$",
                            self.output("xprop", "-id", str(window), "_NET_FRAME_EXTENTS"), re.M)
        geometry = self.geometry(window)
        if not extents or not geometry:
            return None
        left, right, top, bottom = (int(value) for value in extents.groups())
        x, y, width, height = geometry
        return x - left, y - top, width + left + right, height + top + bottom

    def map_state(self, window):
        match = re.search(r"Map State:\s*(\w+)", self.window_info(window))
        return match.group(1) if match else None

    def shown_window(self, title, timeout):
        """The viewable window titled exactly title, once there is one."""
        def probe():
            for window in self.search("--name", f"^{re.escape(title)}$"):
                if self.map_state(window) == "IsViewable":
                    return window
            return None

        return wait_until(f"the window \"{title}\"", probe, timeout)

    def client_list(self):
        text = self.output("xprop", "-root", "_NET_CLIENT_LIST")
        return [int(value, 16) for value in re.findall(r"0x[0-9a-f]+", text)]

    def wm_state(self, window):
        """The atoms of _NET_WM_STATE on a window."""
        text = self.output("xprop", "-id", str(window), "_NET_WM_STATE")
        return set(re.findall(r"_NET_WM_STATE_\w+", text))

    def window_types(self, window):
        text = self.output("xprop", "-id", str(window), "_NET_WM_WINDOW_TYPE")
        return set(re.findall(r"_NET_WM_WINDOW_TYPE_\w+", text))

    def window_name(self, window):
        return self.output("xdotool", "getwindowname", str(window)).strip()

    def ancestors(self, window):
        """Window ids from the parent up to the root window."""
        chain = []
        while len(chain) < 20:
            info = self.output("xwininfo", "-children", "-id", str(window))
            root = re.search(r"Root window id: (0x[0-9a-f]+)", info)
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)", info)
            if not root or not parent:
                break
            window = int(parent.group(1), 16)
            chain.append(window)
            if window == int(root.group(1), 16):
                break
        return chain

    def screenshot(self):
        self._shots += 1
        path = os.path.join(self.folder, f"shot-{self._shots}.ppm")
        self.run("import", "-silent", "-window", "root", "-depth", "8", path, timeout=20)
        return Screenshot(path)

    def screenshot_showing(self, condition, timeout=5):
        """The first screenshot for which condition(shot) holds: the screen after the windows on it
        have drawn what they were asked to. After timeout seconds, the last one taken, for the
        test's own checks to say what is wrong with it."""
        deadline = time.monotonic() + timeout * WAIT_SCALE
        while True:
            shot = self.screenshot()
            if condition(shot) or time.monotonic() >= deadline:
                return shot
            time.sleep(0.1)

    def window_image(self, window):
        """What one window shows now (the screen's pixels where it has drawn nothing), or None
        when it is gone."""
        self._shots += 1
        path = os.path.join(self.folder, f"window-{self._shots}.ppm")
        result = self.run("import", "-silent", "-window", str(window), "-depth", "8", path,
                          check=False, timeout=20)
        return Screenshot(path) if result.returncode == 0 and os.path.isfile(path) else None

    # --- the mouse and the keyboard -------------------------------------------------------

    def move(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y))

    def click(self, x, y, button=1):
        self.move(x, y)
        time.sleep(0.05)
        self.run("xdotool", "click", str(button))

    def drag(self, start, end, steps=12):
        """Press, wait, move in steps, release: a window manager loses a move that is too fast."""
        self.press_and_move(start, end, steps)
        time.sleep(0.15)
        self.run("xdotool", "mouseup", "1")
        time.sleep(0.1)

    def press_and_move(self, start, end, steps=12):
        """The first half of a drag: the left button pressed at start and held, moved to end."""
        self.move(*start)
        time.sleep(0.1)
        self.run("xdotool", "mousedown", "1")
        time.sleep(0.15)
        for step in range(1, steps + 1):
            self.move(start[0] + (end[0] - start[0]) * step // steps,
                      start[1] + (end[1] - start[1]) * step // steps)
            time.sleep(0.03)

    def key(self, *keys):
        for name in keys:
            self.run("xdotool", "key", name)
            time.sleep(0.05)

    def active_window(self):
        text = self.output("xdotool", "getactivewindow").strip()
        return int(text) if text.isdigit() else None

    def press_on(self, window, *keys):
        """Activates window, then presses and releases each key there, as a person would. A key
        aimed at a window by id (xdotool key --window) that has just closed can stay held in Xvfb
        and repeat into every later window; a press and a release at the active window cannot."""
        self.run("xdotool", "windowactivate", "--sync", str(window), check=False)
        wait_until("the window to become active", lambda: self.active_window() == window, 5)
        for key in keys:
            # One process for both halves: a loaded machine must not hold the key long enough
            # for it to repeat.
            self.run("xdotool", "keydown", key, "keyup", key)
            time.sleep(0.1)

    def raise_window(self, window):
        self.run("xdotool", "windowraise", str(window), check=False)

    # --- accessibility --------------------------------------------------------------------

    def accessible_tree(self, pid):
        """The program's accessibility tree (see a11y_dump.py), or None while it has none."""
        if not self.accessibility:
            raise AssertionError("this desktop was started without the accessibility bus")
        result = self.run(SYSTEM_PYTHON, os.path.join(HERE, "a11y_dump.py"), str(pid), check=False, timeout=20)
        if result.returncode != 0:
            raise AssertionError("reading the accessibility tree failed: " + result.stderr.strip()[-1500:])
        return json.loads(result.stdout)


class DesktopTest(unittest.TestCase):
    """A test case with one fresh desktop per test, with an XEmbed tray host by default."""

    tray = True
    accessibility = False
    slow_window_manager = False
    cores = None

    def setUp(self):
        self.desktop = Desktop(tray=self.tray, accessibility=self.accessibility,
                               slow_window_manager=self.slow_window_manager, cores=self.cores)
        self.desktop.start()
        self.addCleanup(self.desktop.stop)

    def start_program(self, executable=None, env=None):
        program = self.desktop.start_program(executable or self.desktop.install(), env)
        program.clock_window(timeout=15)
        return program

    def assertColourNear(self, actual, expected, tolerance=24, message=""):
        if max(abs(a - b) for a, b in zip(actual, expected)) > tolerance:
            self.fail(f"{message}: colour {actual}, expected about {expected}")


def main():
    """Takes the program's path as the first argument, then runs unittest with the rest."""
    global EXECUTABLE
    arguments = sys.argv[1:]
    if arguments and not arguments[0].startswith("-"):
        EXECUTABLE = os.path.abspath(arguments.pop(0))
    if not EXECUTABLE:
        sys.exit("usage: test.py PATH-TO-StopWatch [unittest options]")
    unittest.main(argv=[sys.argv[0]] + arguments, verbosity=2)
