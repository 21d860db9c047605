# SPDX-License-Identifier: MIT
"""Real desktop shells, each started in a virtual session of its own for one test: its own display
(Xvfb, or a headless Wayland compositor with XWayland), its own session and system buses, its own
HOME, XDG folders and a 0700 XDG_RUNTIME_DIR. Everything runs as started here and is stopped by
process id: the process groups started here, then any process left over that carries this
session's mark in its environment (the shells start helpers in sessions of their own).

Each shell names the process that must answer notifications: the session bus sees only the
service files of the system but other notification servers, so no stray daemon is activated.
"""

import glob
import json
import os
import re
import signal
import subprocess
import tempfile
import time

import harness
from harness import wait_until

NOTIFICATIONS = "org.freedesktop.Notifications"
WATCHER = "org.kde.StatusNotifierWatcher"
SESSION_MARK = "STOPWATCH_SHELL_SESSION"
SYSTEM_SERVICES = "/usr/share/dbus-1/services"
SHOWN = "(a notification on show)"


def _bus_config(kind, service_folder):
    services = f"<servicedir>{service_folder}</servicedir>" if service_folder else ""
    return (f"<busconfig><type>{kind}</type><listen>unix:tmpdir=/tmp</listen>"
            "<auth>EXTERNAL</auth>" + services +
            "<policy context=\"default\"><allow user=\"*\"/><allow own=\"*\"/>"
            "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
            "<allow receive_sender=\"*\"/></policy></busconfig>\n")


def _service_name(path):
    try:
        with open(path, errors="replace") as service:
            match = re.search(r"^Name=(.*)$", service.read(), re.M)
    except OSError:
        return None
    return match.group(1).strip() if match else None


class Shell(harness.Desktop):
    """One shell in a virtual X session. Subclasses start the shell's own processes."""

    name = ""
    # The command name (/proc/PID/comm) of the process that must own the notification service.
    notification_daemon = ""
    # Service files (their file names) that may start a notification server on demand.
    notification_services = ()
    # "xembed": the icon docks in an X window of the panel; "sni": the panel hosts it over D-Bus.
    tray_kind = "sni"
    # A pattern for the command name of the process that must own the StatusNotifierWatcher.
    watcher_owner = ""
    # The tray panel's process, whose X window the XEmbed icon docks into.
    panel_process = ""

    def __init__(self):
        super().__init__(tray=False, accessibility=False, background="#3050a0", session_bus=True)
        self.system_bus = None

    # --- bring-up -------------------------------------------------------------------------

    def start(self):
        self.folder = os.path.realpath(tempfile.mkdtemp(prefix=f"stopwatch-{self.name}-"))
        os.chmod(self.folder, 0o755)  # sway's user in its namespace reads the session's files
        try:
            self._make_environment()
            self._make_xdg_folders()
            self._start_display_and_buses()
            self._start_shell()
        except BaseException:
            self.stop()
            raise

    def _start_display_and_buses(self):
        # The display first: services the session bus starts on demand need its DISPLAY.
        self._start_x()
        self._start_buses()

    def _make_xdg_folders(self):
        for name, sub in (("XDG_DATA_HOME", "home/.local/share"), ("XDG_CACHE_HOME", "home/.cache"),
                          ("XDG_STATE_HOME", "home/.local/state")):
            path = os.path.join(self.folder, sub)
            os.makedirs(path, exist_ok=True)
            self.env[name] = path
        self.env.update(XDG_DATA_DIRS="/usr/local/share:/usr/share", XDG_CONFIG_DIRS="/etc/xdg",
                        NO_AT_BRIDGE="1", GTK_A11Y="none", **{SESSION_MARK: self.folder})
        self.env.pop("QT_QPA_PLATFORM", None)  # the shells pick their own; the program gets xcb

    def _start_buses(self):
        """A private system bus and a session bus that activates only this shell's services."""
        services = os.path.join(self.folder, "services")
        os.makedirs(services)
        for path in sorted(glob.glob(os.path.join(SYSTEM_SERVICES, "*.service"))):
            if _service_name(path) == NOTIFICATIONS and os.path.basename(path) not in self.notification_services:
                continue
            os.symlink(path, os.path.join(services, os.path.basename(path)))
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = self._start_bus("system", None)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_bus("session", services)

    def _start_bus(self, kind, services):
        config = os.path.join(self.folder, f"{kind}-bus.conf")
        with open(config, "w") as conf:
            conf.write(_bus_config(kind, services))
        address_path = os.path.join(self.folder, f"{kind}-bus.address")
        with open(address_path, "wb") as address:
            process = subprocess.Popen(
                ["dbus-daemon", f"--config-file={config}", "--nofork", "--nopidfile", "--print-address=1"],
                env=self.env, stdin=subprocess.DEVNULL, stdout=address, stderr=subprocess.DEVNULL,
                start_new_session=True)
        self._processes.append(process)

        def address():
            with open(address_path) as text:
                line = text.read()
            return line.strip() if line.endswith("\n") else None

        return wait_until(f"the {kind} bus", address, 10)

    def _start_shell(self):
        raise NotImplementedError

    def spawn(self, argv, log_name, env=None):
        return self._spawn(argv, log_name, env=dict(self.env, **(env or {})))

    def wait_for_bus_name(self, name, owner, timeout=20):
        """Waits until name has an owner on the session bus whose command is owner."""
        return wait_until(f"{owner} to own {name}", lambda: self.bus_name_owner(name) == owner, timeout, 0.1)

    def bus_name_owner(self, name):
        """The command name of the process that owns name on the session bus, or None."""
        result = self.run("dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                          "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                          f"string:{name}", check=False)
        match = re.search(r"uint32 (\d+)", result.stdout)
        if not match:
            return None
        try:
            with open(f"/proc/{match.group(1)}/comm") as comm:
                return comm.read().strip()
        except OSError:
            return None

    def wait_for_window_manager(self, what, timeout=20):
        def ready():
            root = self.output("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")
            match = re.search(r"window id # (0x[0-9a-f]+)", root)
            return match and self.map_state(int(match.group(1), 16)) is not None

        wait_until(what, ready, timeout, 0.1)

    def activate(self, window):
        """Gives window the focus and raises it, as a click on it in the task bar would."""
        self.run("xdotool", "windowactivate", str(window), check=False)
        wait_until("the window to become active", lambda: self.active_window() == window, 5)
        self.raise_window(window)

    def stop_tray(self):
        """Ends the panel that hosts tray icons, as when it crashes."""
        self.end_processes(self.panel_process or self.watcher_owner)

    def start_tray(self):
        """Starts the panel again."""
        raise NotImplementedError

    def end_processes(self, pattern):
        """Ends this session's processes whose command name matches pattern, by id."""
        pids = [pid for pid in self._session_pids() if re.fullmatch(pattern, self._comm(pid) or "")]
        if not pids:
            raise AssertionError(f"no {pattern} runs")
        for pid in pids:
            os.kill(pid, signal.SIGKILL)
        wait_until(f"{pattern} to end", lambda: not any(
            re.fullmatch(pattern, self._comm(pid) or "") for pid in self._session_pids()), 5)

    def pids_of(self, command):
        """Processes of this session whose command name is command."""
        return [pid for pid in self._session_pids() if self._comm(pid) == command]

    def panel_windows(self):
        """The X windows of the panel that docks XEmbed icons."""
        return self.search("--class", f"^{self.panel_process}$")

    def windows_of(self, command):
        windows = []
        for pid in self.pids_of(command):
            windows.extend(self.search("--pid", str(pid)))
        return windows

    # --- what the shell shows -------------------------------------------------------------

    def shown_notifications(self):
        """The notifications the shell's daemon shows now: their summaries where the daemon tells
        them, else SHOWN for each."""
        raise NotImplementedError

    def work_area(self):
        text = self.output("xprop", "-root", "_NET_WORKAREA")
        values = [int(value) for value in re.findall(r"\d+", text.split("=", 1)[-1])][:4]
        return tuple(values) if len(values) == 4 else (0, 0) + harness.SCREEN

    def frame_or_geometry(self, window):
        """The window with the frame the window manager drew around it: from _NET_FRAME_EXTENTS, else
        the window's parent when that is a frame (i3 sets no extents), else the window alone."""
        framed = self.frame(window)
        if framed:
            return framed
        geometry = self.geometry(window)
        parents = self.ancestors(window)
        if geometry and len(parents) >= 2:
            parent = self.geometry(parents[0])
            if parent and parent[2:] != harness.SCREEN and parent[2] >= geometry[2] and parent[3] >= geometry[3]:
                return parent
        return geometry

    def leave_overview(self):
        """Nothing to do but on GNOME."""

    def program_env(self):
        """The program's environment on this shell, beyond the session's."""
        return {"QT_QPA_PLATFORM": "xcb"}

    def dismiss_notifications(self):
        """Closes the notifications on show, as a person clicking them away."""
        for window in self.notification_windows():
            x, y, width, height = self.geometry(window) or (0, 0, 0, 0)
            self.click(x + width // 2, y + height // 2)

    def notification_windows(self):
        return []

    # --- tear-down ------------------------------------------------------------------------

    def stop(self):
        folder = self.folder
        super().stop()
        if folder:
            self._end_stragglers(folder)

    def _session_pids(self):
        marker = f"{SESSION_MARK}={self.folder}".encode()
        pids = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if marker in environ.read().split(b"\0"):
                        pids.append(int(entry))
            except OSError:
                continue
        return pids

    @staticmethod
    def _comm(pid):
        try:
            with open(f"/proc/{pid}/comm") as comm:
                return comm.read().strip()
        except OSError:
            return None

    def _end_stragglers(self, folder):
        """Ends, by id, every process left that carries this session's mark."""
        self.folder = folder
        for sig in (signal.SIGTERM, signal.SIGKILL):
            pids = self._session_pids()
            if not pids:
                break
            for pid in pids:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            deadline = time.monotonic() + 2
            while self._session_pids() and time.monotonic() < deadline:
                time.sleep(0.05)
        self.folder = None


class I3(Shell):
    """i3 4.22 with i3bar (an XEmbed tray) and dunst for notifications."""

    name = "i3"
    notification_daemon = "dunst"
    tray_kind = "xembed"
    panel_process = "i3bar"

    def _start_shell(self):
        config = os.path.join(self.folder, "i3.conf")
        with open(config, "w") as conf:
            conf.write("# i3 config file (v4)\nfont pango:DejaVu Sans 8\n"
                       "bar {\n  position top\n  status_command exec sleep 1000000\n}\n")
        self.spawn(["i3", "-c", config], "i3.log")
        self.wait_for_window_manager("i3")
        self.spawn(["dunst"], "dunst.log")
        self.wait_for_bus_name(NOTIFICATIONS, "dunst")
        wait_until("i3bar", lambda: any(self.map_state(window) == "IsViewable"
                                        for window in self.panel_windows()), 10)

    def start_tray(self):
        self.spawn(["i3bar", "--bar_id=bar-0"], "i3bar.log")
        wait_until("i3bar", lambda: any(self.map_state(window) == "IsViewable"
                                        for window in self.panel_windows()), 10)

    def dismiss_notifications(self):
        self.run("dunstctl", "close-all", check=False)

    def shown_notifications(self):
        result = self.run("dunstctl", "count", "displayed", check=False)
        count = int(result.stdout.strip() or 0) if result.stdout.strip().isdigit() else 0
        if not count:
            return []
        return [SHOWN] * count


class Xfce(Shell):
    """XFCE 4.18: xfce4-session (an XSMP manager) starting xfwm4, xfce4-panel, xfdesktop and
    xfce4-notifyd; the panel's status tray hosts StatusNotifierItems."""

    name = "xfce"
    notification_daemon = "xfce4-notifyd"
    notification_services = ("org.xfce.xfce4-notifyd.Notifications.service",)
    watcher_owner = r"panel-\d+-systray"  # the panel's status tray plugin, a process of its own

    def _start_shell(self):
        self.env.update(XDG_CURRENT_DESKTOP="XFCE", XDG_SESSION_DESKTOP="xfce", DESKTOP_SESSION="xfce")
        self.spawn(["xfce4-session"], "xfce4-session.log")
        self.wait_for_window_manager("xfwm4", 30)
        wait_until("the panel's status tray", lambda: self.bus_name_owner(WATCHER), 30, 0.1)

    def program_env(self):
        """The program joins the session as if the session had started it: its XSMP address is the
        one xfce4-session gave the window manager."""
        env = super().program_env()
        for pid in self.pids_of("xfwm4"):
            with open(f"/proc/{pid}/environ", "rb") as environ:
                for entry in environ.read().split(b"\0"):
                    if entry.startswith(b"SESSION_MANAGER="):
                        env["SESSION_MANAGER"] = entry.split(b"=", 1)[1].decode()
        if "SESSION_MANAGER" not in env:
            raise AssertionError("xfce4-session gave xfwm4 no SESSION_MANAGER")
        return env

    def stop_tray(self):
        # The session manager would start a panel that died at once: the panel quits instead.
        self.run("xfce4-panel", "--quit")
        wait_until("the panel's status tray to go", lambda: self.bus_name_owner(WATCHER) is None, 10, 0.1)

    def start_tray(self):
        self.spawn(["xfce4-panel"], "xfce4-panel.log")
        wait_until("the panel's status tray", lambda: self.bus_name_owner(WATCHER), 30, 0.1)

    def notification_windows(self):
        shown = []
        for window in self.windows_of("xfce4-notifyd"):
            geometry = self.geometry(window)
            if self.map_state(window) == "IsViewable" and geometry and geometry[2] > 100:
                shown.append(window)
        return shown

    def shown_notifications(self):
        return [SHOWN] * len(self.notification_windows())

    def tray_icon_point(self):
        """The middle of the status tray plugin's window: the program's item is its only one."""
        for pid in self._session_pids():
            if re.fullmatch(self.watcher_owner, self._comm(pid) or ""):
                for window in self.search("--pid", str(pid)):
                    geometry = self.geometry(window)
                    if geometry and self.map_state(window) == "IsViewable" and geometry[2] < 100:
                        return geometry[0] + geometry[2] // 2, geometry[1] + geometry[3] // 2
        raise AssertionError("no status tray plugin on show")


class Sway(Shell):
    """sway 1.7 (wlroots) on a headless output, with XWayland for the program, waybar (its tray
    module a StatusNotifierItem host and watcher) and mako. sway refuses to run as root, so it runs
    in a user namespace as user 1000; the folders it uses are ours, which it sees as its own.
    XTEST reaches XWayland clients only: the program can be driven, sway's own pointer cannot."""

    name = "sway"
    notification_daemon = "mako"
    watcher_owner = "waybar"

    def _start_display_and_buses(self):
        # The buses only: sway makes the display, and it and what it starts use the buses.
        self._start_buses()

    def _start_shell(self):
        ready = os.path.join(self.folder, "session")
        config = os.path.join(self.folder, "sway.conf")
        with open(config, "w") as conf:
            conf.write("output HEADLESS-1 resolution 1024x768 position 0 0\n"
                       "xwayland enable\n"
                       "bar {\n  swaybar_command waybar\n}\n"
                       "exec mako\n"
                       f"exec sh -c 'echo \"$DISPLAY $WAYLAND_DISPLAY $SWAYSOCK\" > {ready}.part && "
                       f"mv {ready}.part {ready}'\n")
        waybar = os.path.join(self.config_home, "waybar")
        os.makedirs(waybar)
        with open(os.path.join(waybar, "config"), "w") as conf:
            json.dump({"layer": "top", "position": "top", "height": 24, "modules-right": ["tray"],
                       "tray": {"spacing": 4}}, conf)
        self.env.pop("DISPLAY", None)
        self.env.update(WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman",
                        XDG_CURRENT_DESKTOP="sway", XDG_SESSION_TYPE="wayland")
        self.spawn(["unshare", "--user", "--map-user=1000", "--map-group=1000", "sway", "-c", config],
                   "sway.log")

        def session():
            try:
                with open(ready) as text:
                    return text.read().split()
            except OSError:
                return None

        display, wayland, sock = wait_until("sway", session, 20)
        self.display = display
        self.env.update(DISPLAY=display, WAYLAND_DISPLAY=wayland, SWAYSOCK=sock)
        self.wait_for_bus_name(NOTIFICATIONS, "mako")
        wait_until("waybar's tray", lambda: self.bus_name_owner(WATCHER) == "waybar", 20, 0.1)
        # XWayland starts on the first X client; these settings are what Xvfb got elsewhere.
        self.run("xset", "r", "off", timeout=20)

    def start_tray(self):
        self.run("swaymsg", "exec waybar")
        wait_until("waybar's tray", lambda: self.bus_name_owner(WATCHER) == "waybar", 20, 0.1)

    def activate(self, window):
        self.run("swaymsg", f"[id={window}] focus")
        wait_until("the window to become active", lambda: self.active_window() == window, 5)

    def press_on(self, window, *keys):
        self.activate(window)
        for key in keys:
            self.run("xdotool", "keydown", key, "keyup", key)
            time.sleep(0.1)

    def wayland_window_of(self, pid):
        """(x, y, width, height) of the Wayland (xdg-shell) window of process pid, or None."""
        nodes = [json.loads(self.run("swaymsg", "-t", "get_tree", "-r").stdout)]
        while nodes:
            node = nodes.pop()
            if node.get("pid") == pid and node.get("shell") == "xdg_shell":
                rect = node["rect"]
                return rect["x"], rect["y"], rect["width"], rect["height"]
            nodes.extend(node.get("nodes", []) + node.get("floating_nodes", []))
        return None

    def work_area(self):
        """The focused workspace: the output less waybar (XWayland tells no work area)."""
        workspaces = json.loads(self.run("swaymsg", "-t", "get_workspaces", "-r").stdout)
        rect = next(workspace["rect"] for workspace in workspaces if workspace["focused"])
        return rect["x"], rect["y"], rect["width"], rect["height"]

    def screenshot(self):
        self._shots += 1
        path = os.path.join(self.folder, f"shot-{self._shots}.ppm")
        self.run("grim", "-t", "ppm", path, timeout=20)
        return harness.Screenshot(path)

    def _mako(self):
        return self.bus().get_object("org.freedesktop.Notifications", "/fr/emersion/Mako")

    def shown_notifications(self):
        listed = self._mako().ListNotifications(dbus_interface="fr.emersion.Mako")
        return [str(notification["summary"]) for notification in listed]

    def dismiss_notifications(self):
        self._mako().DismissAllNotifications(dbus_interface="fr.emersion.Mako")


class Gnome(Shell):
    """GNOME Shell 43 on X11 (mutter), with the AppIndicator extension as the StatusNotifierItem
    host. The shell draws its notification banners itself: a small extension of ours
    (gnome-probe/) tells which are on show. Settings live in a key file of the session's own."""

    name = "gnome"
    # The shell's own helper (org.gnome.Shell.Notifications, a gjs script) owns the name and hands
    # every notification to the shell.
    notification_daemon = "gjs"
    watcher_owner = "gnome-shell"
    PROBE = "stopwatch-probe@quorbel"

    def _start_shell(self):
        self._install_probe()
        settings = os.path.join(self.config_home, "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as keyfile:
            keyfile.write("[org/gnome/shell]\n"
                          f"enabled-extensions=['ubuntu-appindicators@ubuntu.com', '{self.PROBE}']\n"
                          "disable-user-extensions=false\nwelcome-dialog-last-shown-version='999'\n"
                          "[org/gnome/desktop/interface]\nenable-animations=false\n")
        self.env.update(XDG_SESSION_TYPE="x11", XDG_CURRENT_DESKTOP="GNOME", XDG_SESSION_DESKTOP="gnome",
                        LIBGL_ALWAYS_SOFTWARE="1", GSETTINGS_BACKEND="keyfile")
        self.spawn(["gnome-shell", "--x11", "--replace"], "gnome-shell.log")
        self.wait_for_window_manager("mutter", 30)
        self.wait_for_bus_name(NOTIFICATIONS, "gjs", 30)
        wait_until("the AppIndicator extension's watcher",
                   lambda: self.bus_name_owner(WATCHER) == "gnome-shell", 30, 0.1)
        wait_until("the probe extension", self._probe_answers, 30, 0.2)
        self.leave_overview()

    def _install_probe(self):
        folder = os.path.join(self.env["XDG_DATA_HOME"], "gnome-shell", "extensions", self.PROBE)
        os.makedirs(folder)
        with open(os.path.join(folder, "metadata.json"), "w") as metadata:
            json.dump({"uuid": self.PROBE, "name": "StopWatch test probe", "shell-version": ["43"],
                       "description": "Tells the desktop matrix what the shell shows."}, metadata)
        with open(os.path.join(harness.HERE, "gnome-probe", "extension.js")) as source, \
                open(os.path.join(folder, "extension.js"), "w") as target:
            target.write(source.read())

    def _probe(self, method):
        import dbus
        proxy = self.bus().get_object("org.gnome.Shell", "/org/quorbel/ShellProbe")
        return getattr(proxy, method)(dbus_interface="org.quorbel.ShellProbe")

    def _probe_answers(self):
        try:
            self._probe("Banners")
            return True
        except Exception:  # not yet exported
            return False

    def stop_tray(self):
        self.run("gnome-extensions", "disable", "ubuntu-appindicators@ubuntu.com")
        wait_until("the AppIndicator watcher to go", lambda: self.bus_name_owner(WATCHER) is None, 10, 0.1)

    def start_tray(self):
        self.run("gnome-extensions", "enable", "ubuntu-appindicators@ubuntu.com")
        wait_until("the AppIndicator extension's watcher",
                   lambda: self.bus_name_owner(WATCHER) == "gnome-shell", 10, 0.1)

    def leave_overview(self):
        self._probe("HideOverview")

    def shown_notifications(self):
        return [str(title) for title in self._probe("Banners")]

    def dismiss_notifications(self):
        self._probe("DismissBanners")


class Kde(Shell):
    """KDE Plasma 5.27 on X11: kwin_x11, kded5 (the StatusNotifierWatcher) and plasmashell (the
    panel's system tray and the notification server; plasma-pa must be there for the popups)."""

    name = "kde"
    notification_daemon = "plasmashell"
    watcher_owner = "kded5"

    def _start_shell(self):
        self.env.update(XDG_CURRENT_DESKTOP="KDE", KDE_FULL_SESSION="true", KDE_SESSION_VERSION="5",
                        XDG_SESSION_TYPE="x11", LIBGL_ALWAYS_SOFTWARE="1", QT_QPA_PLATFORM="xcb")
        self.spawn(["kwin_x11", "--replace"], "kwin.log")
        self.wait_for_window_manager("kwin", 30)
        self.spawn(["kded5"], "kded5.log")
        wait_until("kded5's watcher", lambda: self.bus_name_owner(WATCHER) == "kded5", 30, 0.1)
        self.spawn(["plasmashell", "--no-respawn"], "plasmashell.log")
        self.wait_for_bus_name(NOTIFICATIONS, "plasmashell", 60)
        wait_until("the panel's system tray as a host", self._host_registered, 60, 0.2)

    def stop_tray(self):
        # kded5 keeps the watcher; the host (and the notification server) is plasmashell.
        self.end_processes("plasmashell")

    def start_tray(self):
        self.spawn(["plasmashell", "--no-respawn"], "plasmashell-2.log")
        self.wait_for_bus_name(NOTIFICATIONS, "plasmashell", 60)
        wait_until("the panel's system tray as a host", self._host_registered, 60, 0.2)

    def _host_registered(self):
        """kded5 reports a host registered even after plasmashell ended: the host's own bus name
        (org.kde.StatusNotifierHost-PID) tells that plasmashell's tray is there."""
        result = self.run("dbus-send", "--session", "--print-reply", "--dest=" + WATCHER,
                          "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties.Get",
                          "string:" + WATCHER, "string:IsStatusNotifierHostRegistered", check=False)
        names = self.run("dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                         "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames", check=False)
        return "boolean true" in result.stdout and "org.kde.StatusNotifierHost-" in names.stdout

    def notification_windows(self):
        shown = []
        for window in self.windows_of("plasmashell"):
            if (self.map_state(window) == "IsViewable"
                    and "_NET_WM_WINDOW_TYPE_NOTIFICATION" in self.window_types(window)):
                shown.append(window)
        return shown

    def shown_notifications(self):
        return [SHOWN] * len(self.notification_windows())

    def dismiss_notifications(self):
        """Lets the popups time out, as when nobody looks: Plasma then keeps them in its history,
        which a later notification that names one of them as the one to replace only updates."""
