#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The desktop matrix: one compact scenario run on a real shell (see shells.py), a row of the
matrix per shell. Each check passes, fails, or is not offered by the shell (then the check of what
the shell does instead runs). A check that fails through a known fault of the program is expected
to fail and named with the fault; it must fail, so that its mark goes once the fault is fixed.

    /usr/bin/python3 tests/e2e/test_shell.py build/src/ui/StopWatch i3|xfce|sway|gnome|kde

Writes shell-matrix-SHELL.json (the row) into the working folder; shell_matrix.py makes the table.
"""

import contextlib
import json
import os
import re
import sys
import time
import traceback
import unittest

import dbus

import harness
import shells
from harness import FREE_SKIN, SEE_THROUGH_CORNER, START, wait_until

ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
SUMMARY = "Countdown finished"
COUNTDOWN_SECONDS = 3
STORED_PLACE = (360, 300)
BELOW = (300, 240, "#00ff00")  # x, y, colour of the normal window under the clock
GREEN = (0, 255, 0)
QUICK_CLICKS = 10  # quick clicks on the inactive clock's surface, each of which must move nothing

# The checks, in the order the scenario runs them; their names read as sentences about the clock.
CHECKS = (
    "maps at its stored place",
    "moves when dragged by its surface",
    "has see-through corners",
    "stays on top of a normal window",
    "stays put after a quick click on its surface while inactive",
    "shows its icon in the shell's tray",
    "names its tray item by the program's title",
    "opens only its own harmless menu from its tray icon while it shows",
    "hides on Minimize and Restore from the tray menu brings it back in place",
    "comes back when a countdown ends while minimized",
    "has the end shown by the shell's notification daemon",
    "requests the end sound",
    "opens Settings centred and modal",
    "opens About centred and modal",
    "keeps a dialog open when the shell minimizes it",
    "keeps Settings from the tray above the clock a countdown brings back",
    "has a second countdown's end shown too",
    "can be reached when its tray goes away while minimized",
    "shows its icon again in a tray that comes back",
    "ends by the tray menu's Exit",
    "shows its icon in a tray that starts after it",
    "runs on Wayland alone with see-through corners",
    "stays on Wayland when the X display does not answer",
)
TRAY_MENU = ("Restore", "Settings", "Web Site", "About", "Exit")  # separators left out

# Checks a shell does not offer: what it does instead is checked under the same row.
MUTTER_DIALOGS = "mutter centres a modal dialog on its parent; checked: centred on the clock"
NO_ICON_PLACE = ("the test cannot click the icon in this panel; checked: while the clock shows the item "
                 "exports only the item that brings the clock to the front")
X_SESSION = "an X11 session: no Wayland display"
NOT_OFFERED = {
    "kde": {
        "runs on Wayland alone with see-through corners": X_SESSION,
        "stays on Wayland when the X display does not answer": X_SESSION,
        "opens only its own harmless menu from its tray icon while it shows": NO_ICON_PLACE,
    },
    "i3": {
        "runs on Wayland alone with see-through corners": X_SESSION,
        "stays on Wayland when the X display does not answer": X_SESSION,
        "names its tray item by the program's title": "an XEmbed icon has no title",
    },
    "gnome": {
        "runs on Wayland alone with see-through corners": X_SESSION,
        "stays on Wayland when the X display does not answer": X_SESSION,
        "opens only its own harmless menu from its tray icon while it shows": NO_ICON_PLACE,
        "opens Settings centred and modal": MUTTER_DIALOGS,
        "opens About centred and modal": MUTTER_DIALOGS,
    },
    "sway": {
        "opens only its own harmless menu from its tray icon while it shows": "XTEST does not reach waybar, a Wayland client; "
                                                            "checked: while the clock shows the item exports "
                                                            "only the item that brings the clock to the front",
        "maps at its stored place": "sway centres floating X windows on map",
        "moves when dragged by its surface": "XTEST does not move sway's own pointer, which would carry "
                                             "the move out; checked: the drag leaves the clock in place, "
                                             "and a move by sway itself stays",
        "stays on top of a normal window": "sway ignores _NET_WM_STATE_ABOVE; floating windows stay over tiled ones",
        "stays put after a quick click on its surface while inactive": "sway's move follows sway's own pointer, "
                                                                        "which XTEST does not move; checked: "
                                                                        "the clock stays put",
    },
    "xfce": {
        "runs on Wayland alone with see-through corners": X_SESSION,
        "stays on Wayland when the X display does not answer": X_SESSION,
    },
}

# Checks that fail on today's program, each with the fault that makes it fail. Faults seen only
# now and then are marked "sometimes": then a pass is no news either.
MUTTER_MOVE = ("sometimes: twice on a loaded two-core machine mutter's move ended at once or stopped short "
               "(the clock moved 1 to 30 px of 50), while the move still started on the press; not seen "
               "since, in 28 tries, and kept to be watched")
KNOWN_FAULTS = {
    "kde": {},
    "sway": {},
    "xfce": {},
    "gnome": {
        "moves when dragged by its surface": MUTTER_MOVE,
    },
    "i3": {},
}


# The program's menu while the clock shows has one item; a panel's own menu is several rows high.
ONE_ROW_MENU_HEIGHT = 60

# A point of the screen far from the clock and the windows the scenario opens.
IDLE_POINT = (60, harness.SCREEN[1] // 2)


def near(colour, expected, tolerance=40):
    return max(abs(a - b) for a, b in zip(colour, expected)) <= tolerance


class Outcome:
    PASS, FAIL, KNOWN, NOT_OFFERED, FIXED = "pass", "FAIL", "known fault", "not offered", "FIXED?"


class Matrix:
    """The row of one shell: each check's outcome and what was seen."""

    def __init__(self, shell):
        self.shell = shell
        self.row = {}

    @contextlib.contextmanager
    def check(self, name):
        if name not in CHECKS:
            raise AssertionError(f"no check named {name!r}")
        known = KNOWN_FAULTS.get(self.shell, {}).get(name)
        instead = NOT_OFFERED.get(self.shell, {}).get(name)
        started = time.monotonic()
        seen = ""
        try:
            yield
            failed = False
        except AssertionError as error:
            failed, seen = True, str(error)
        except Exception as error:  # a broken step is a failure of its check, not of the run
            failed, seen = True, "".join(traceback.format_exception_only(type(error), error)).strip()
        if instead:
            outcome = Outcome.FAIL if failed else Outcome.NOT_OFFERED
            seen = seen or instead
        elif known:
            sometimes = known.startswith("sometimes: ")
            outcome = Outcome.KNOWN if failed or sometimes else Outcome.FIXED
            seen = seen or ("passed this time" if sometimes else known)
        else:
            outcome = Outcome.FAIL if failed else Outcome.PASS
        self.row[name] = {"outcome": outcome, "seen": seen, "known": known or "", "instead": instead or "",
                          "seconds": round(time.monotonic() - started, 1)}
        sys.stderr.write(f"[{self.shell}] {name}: {outcome}{' - ' + seen if seen else ''}\n")

    def problems(self):
        return [f"{name}: {result['outcome']}: {result['seen']}" for name, result in self.row.items()
                if result["outcome"] in (Outcome.FAIL, Outcome.FIXED)]


class Tray:
    """The program's tray icon as the shell hosts it, and its menu."""

    def __init__(self, shell, program):
        self.shell = shell
        self.program = program

    def wait_shown(self):
        raise NotImplementedError

    def choose(self, label):
        raise NotImplementedError


class XEmbedTray(Tray):
    """An icon window of the program docked in the panel; its menu is the program's own popup."""

    def wait_shown(self, timeout=10):
        panels = set(self.shell.panel_windows())

        def probe():
            for window in self.program.windows():
                geometry = self.shell.geometry(window)
                if (geometry and geometry[2] <= 48 and geometry[3] <= 48
                        and self.shell.map_state(window) == "IsViewable"
                        and panels & set(self.shell.ancestors(window))):
                    return window
            return None

        self.icon = wait_until("the icon docked in the panel", probe, timeout)
        return self.icon

    def choose(self, label):
        """Opens the menu with a right click and picks the item with the keyboard, as the menu's
        rows differ in height between styles."""
        x, y, width, height = self.shell.geometry(self.icon)
        self.shell.click(x + width // 2, y + height // 2, button=3)
        menu = wait_until("the tray menu", self.program.popup_menus, 5)[0]
        time.sleep(0.3)
        for _ in range(TRAY_MENU.index(label) + 1):
            self.shell.run("xdotool", "keydown", "Down", "keyup", "Down")
        self.shell.run("xdotool", "keydown", "Return", "keyup", "Return")
        wait_until("the tray menu to close", lambda: menu not in self.program.popup_menus(), 5)

    def title(self):
        raise AssertionError("an XEmbed icon has no title")

    def right_click(self):
        x, y, width, height = self.shell.geometry(self.icon)
        self.shell.click(x + width // 2, y + height // 2, button=3)


class ItemTray(Tray):
    """A StatusNotifierItem registered with the shell's own watcher; its menu is exported over
    D-Bus and chosen from as the shell's panel does (AboutToShow, then a "clicked" event)."""

    def wait_shown(self, timeout=10):
        bus = self.shell.bus()
        watcher = bus.get_object(shells.WATCHER, "/StatusNotifierWatcher")

        def registered():
            items = watcher.Get(shells.WATCHER, "RegisteredStatusNotifierItems",
                                dbus_interface=dbus.PROPERTIES_IFACE)
            return [str(item) for item in items]

        items = wait_until("the item registered with the shell's watcher", registered, timeout, 0.2)
        owner = self.shell.bus_name_owner(shells.WATCHER)
        if not re.fullmatch(self.shell.watcher_owner, owner or ""):
            raise AssertionError(f"the watcher is {owner}, not {self.shell.watcher_owner}")
        # Hosts write an item as "service/path", or "service@path" (the AppIndicator extension).
        service, path = re.fullmatch(r"([^/@]+)@?(/.*)?", items[0]).groups()
        self.item = (service, path or "/StatusNotifierItem")
        proxy = bus.get_object(*self.item)
        self._title = str(proxy.Get(ITEM, "Title", dbus_interface=dbus.PROPERTIES_IFACE))
        menu_path = str(proxy.Get(ITEM, "Menu", dbus_interface=dbus.PROPERTIES_IFACE))
        self.menu = dbus.Interface(bus.get_object(service, menu_path), MENU)
        return self.item

    def title(self):
        return self._title

    def right_click(self):
        """A right click on the icon in the panel, where the test knows its place."""
        x, y = self.shell.tray_icon_point()
        self.shell.click(x, y, button=3)

    def entries(self):
        _, (_, _, children) = self.menu.GetLayout(0, -1, dbus.Array([], signature="s"))
        entries = []
        for child_id, properties, _ in children:
            if properties.get("visible", True) is not False and properties.get("type") != "separator":
                entries.append((int(child_id), str(properties.get("label", "")).replace("_", "")))
        return entries

    def choose(self, label):
        try:
            entries = wait_until(f"{label} in the tray menu",
                                 lambda: label in [text for _, text in self.entries()] and self.entries(), 5)
        except AssertionError:
            raise AssertionError(f"no {label} in the tray menu: {self.entries()}") from None
        item_id = next(item_id for item_id, text in entries if text == label)
        self.menu.AboutToShow(0)
        self.menu.Event(item_id, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(int(time.time())))


class ShellScenario(unittest.TestCase):
    shell_name = ""
    maxDiff = None

    def setUp(self):
        self.shell = SHELLS[self.shell_name]()
        started = time.monotonic()
        self.shell.start()
        self.addCleanup(self.shell.stop)
        sys.stderr.write(f"[{self.shell_name}] up in {time.monotonic() - started:.1f} s\n")
        self.matrix = Matrix(self.shell_name)

    def test_the_scenario(self):
        started = time.monotonic()
        try:
            self._scenario()
        finally:
            path = os.path.join(os.getcwd(), f"shell-matrix-{self.shell_name}.json")
            with open(path, "w") as row:
                json.dump({"shell": self.shell_name, "checks": self.matrix.row,
                           "seconds": round(time.monotonic() - started, 1)}, row, indent=1)
        self.assertEqual(self.matrix.problems(), [])

    # --- the scenario ---------------------------------------------------------------------

    def _scenario(self):
        shell, check = self.shell, self.matrix.check
        below = shell.start_window_below(BELOW[0], BELOW[1], BELOW[2])
        below.window = self.below_window()
        program = self._start_program()
        self.program = program
        shell.leave_overview()
        clock = program.clock_window(timeout=15)

        with check("maps at its stored place"):
            if self._not_offered("maps at its stored place"):
                self._wait_centred(clock, "the clock")
            else:
                self._wait_place(STORED_PLACE)
        place = program.clock_origin()

        with check("moves when dragged by its surface"):
            target = (place[0] + 40, place[1] + 30)
            if self._not_offered("moves when dragged by its surface"):
                # What can be checked: a drag the shell does not carry out leaves the clock as it was.
                grip = program.at(FREE_SKIN)
                shell.drag(grip, (grip[0] + 40, grip[1] + 30))
                self._wait_place(place)
                # As when the user moves it: the program must not put it back where it asked to be.
                shell.run("swaymsg", f"[id={clock}] move absolute position {target[0]} {target[1]}")
                self._wait_place(target)
                self._stays_at(target)
                # Back where sway centres it: sway centres it again on every map (a Restore).
                shell.run("swaymsg", f"[id={clock}] move absolute position {place[0]} {place[1]}")
                self._wait_place(place)
            else:
                shell.activate(program.clock_window())
                place = self._drag_clock(place, target)

        with check("has see-through corners"):
            self._over_green(program)
            x, y = program.at(SEE_THROUGH_CORNER)
            seen = []

            def corner_shows_through():
                # A compositor may draw the end of a move a few frames late.
                shot = shell.screenshot()
                seen[:] = [shot.pixel(x, y), shot.pixel(*program.at(FREE_SKIN))]
                return near(seen[0], GREEN) and not near(seen[1], GREEN)

            try:
                wait_until("the corner to show the window below", corner_shows_through, 3, 0.2)
            except AssertionError:
                raise AssertionError(f"corner at {x},{y} is {seen[0]}, the skin {seen[1]}; the window "
                                     f"below is green") from None

        with check("stays on top of a normal window"):
            if not self._not_offered("stays on top of a normal window"):
                wait_until("_NET_WM_STATE_ABOVE on the clock",
                           lambda: "_NET_WM_STATE_ABOVE" in shell.wm_state(program.clock_window()), 3)
            shell.activate(below.window)
            time.sleep(0.5)  # a stacking change has no event to wait for from here
            if near(shell.screenshot().pixel(*program.at(FREE_SKIN)), GREEN):
                raise AssertionError("the normal window covers the clock")

        with check("stays put after a quick click on its surface while inactive"):
            # A move that outlives the click is a race with the window manager: a single click
            # showed it in most runs, ten in every run.
            for attempt in range(1, QUICK_CLICKS + 1):
                shell.activate(below.window)
                self._quick_click_leaves_clock_in_place(attempt)
        shell.activate(program.clock_window())

        tray = self.tray = (XEmbedTray if shell.tray_kind == "xembed" else ItemTray)(shell, program)
        with check("shows its icon in the shell's tray"):
            tray.wait_shown()

        with check("names its tray item by the program's title"):
            if not self._not_offered("names its tray item by the program's title"):
                self.assertEqual(tray.title(), harness.APP_TITLE)

        with check("opens only its own harmless menu from its tray icon while it shows"):
            if self._not_offered("opens only its own harmless menu from its tray icon while it shows"):
                labels = [label for _, label in tray.entries()]
                if labels != [harness.APP_TITLE]:
                    raise AssertionError(f"the item exports {labels} while the clock shows")
            else:
                self._only_a_harmless_menu_on_right_click(tray)

        with check("hides on Minimize and Restore from the tray menu brings it back in place"):
            place = program.clock_origin()
            program.minimize_to_tray()
            time.sleep(0.3)
            tray.choose("Restore")
            program.clock_window(timeout=5)
            self._wait_place(place)

        with check("comes back when a countdown ends while minimized"):
            sound_before = shell.sound_bytes()
            program.click_on_clock(START)
            program.minimize_to_tray()
            program.clock_window(timeout=COUNTDOWN_SECONDS + 5)
            wait_until("the clock back in the window list",
                       lambda: program.clock_window() in shell.client_list(), 5)

        with check("has the end shown by the shell's notification daemon"):
            self._notification_shown()

        with check("requests the end sound"):
            wait_until("the end sound", lambda: shell.sound_bytes() > sound_before, 3, 0.1)

        for title, key, close in (("Stopwatch Settings", "s", "Escape"), ("About", "F1", "space")):
            name = "opens Settings centred and modal" if title != "About" else "opens About centred and modal"
            with check(name):
                self._dialog(title, key, close)

        with check("keeps a dialog open when the shell minimizes it"):
            for title, key, close in (("Stopwatch Settings", "s", "Escape"), ("About", "F1", "space")):
                self._outlasts_minimize(title, key, close)

        with check("keeps Settings from the tray above the clock a countdown brings back"):
            self._wait_notifications_gone()
            shell.press_on(program.clock_window(), "space")
            program.minimize_to_tray()
            tray.choose("Settings")
            dialog = shell.shown_window("Stopwatch Settings", 5)
            try:
                clock = program.clock_window(timeout=COUNTDOWN_SECONDS + 5)
                time.sleep(0.5)  # the window manager restacks after the map
                order = self._stacking()
                if shell.map_state(dialog) != "IsViewable":
                    raise AssertionError("Settings closed when the clock came back")
                if clock in order and dialog in order and order.index(dialog) < order.index(clock):
                    shot = shell.screenshot()
                    raise AssertionError(f"the clock {clock:#x} came back above its modal Settings, transient "
                                         f"for {self._transient_for(dialog)} (stacking order; screen in "
                                         f"{os.path.basename(shot.path)})")
            finally:
                with check("has a second countdown's end shown too"):
                    self._notification_shown()
                self._close(dialog, "Escape")

        with check("can be reached when its tray goes away while minimized"):
            program.minimize_to_tray()
            clock = program.clock_window(viewable=False)
            shell.stop_tray()
            wait_until("the clock on show or in the window list", lambda: (
                shell.map_state(clock) == "IsViewable" or clock in shell.client_list()), 5)

        with check("shows its icon again in a tray that comes back"):
            # KWin maps the clock on show rather than iconified; a clock still minimized goes back
            # into the tray, out of the window list.
            iconified = shell.map_state(clock) != "IsViewable" and clock in shell.client_list()
            shell.start_tray()
            tray = self.tray = (XEmbedTray if shell.tray_kind == "xembed" else ItemTray)(shell, program)
            tray.wait_shown()
            if iconified:
                wait_until("the clock hidden in the tray again", lambda: (
                    shell.map_state(clock) != "IsViewable" and clock not in shell.client_list()), 10)
            self._bring_back(clock)

        with check("ends by the tray menu's Exit"):
            program.minimize_to_tray()
            time.sleep(0.3)
            tray.choose("Exit")
            self.assertEqual(program.wait_exit(10), 0)

        with check("shows its icon in a tray that starts after it"):
            # As when the session starts the program before its panel.
            shell.stop_tray()
            later = self._start_program()
            later.clock_window(timeout=15)
            shell.start_tray()
            try:
                (XEmbedTray if shell.tray_kind == "xembed" else ItemTray)(shell, later).wait_shown(timeout=5)
            finally:
                self._end(later)  # a second start would hand over to it and end

        with check("runs on Wayland alone with see-through corners"):
            if not self._not_offered("runs on Wayland alone with see-through corners"):
                native = self._start_program(display=None)
                self.addCleanup(self._end, native)
                x, y, _, _ = self._wayland_window(native)
                seen = []

                def corner_shows_through():
                    shot = shell.screenshot()
                    seen[:] = [shot.pixel(x + SEE_THROUGH_CORNER[0], y + SEE_THROUGH_CORNER[1]),
                               shot.pixel(x + FREE_SKIN[0], y + FREE_SKIN[1])]
                    return near(seen[0], GREEN) and not near(seen[1], GREEN)

                try:
                    wait_until("the corner to show the window below", corner_shows_through, 3, 0.2)
                except AssertionError:
                    raise AssertionError(f"corner is {seen[0]}, the skin {seen[1]}; the window below is green") from None

        with check("stays on Wayland when the X display does not answer"):
            if not self._not_offered("stays on Wayland when the X display does not answer"):
                for earlier in shell.programs:
                    self._end(earlier)
                self._wayland_window(self._start_program(display=self._unused_display()))

    # --- steps ----------------------------------------------------------------------------

    @staticmethod
    def _end(program):
        """Ends a run of the program as the session would (SIGTERM); it must end well."""
        fault = program.finish()
        if fault:
            raise AssertionError(fault)

    def _wayland_window(self, program):
        """(x, y, width, height) of the program's own Wayland window, once sway shows it."""
        def probe():
            if not program.running():
                raise AssertionError(f"the program ended: {program.log().strip()[-300:]}")
            return self.shell.wayland_window_of(program.pid)

        return wait_until("the program's Wayland window", probe, 10, 0.1)

    @staticmethod
    def _unused_display():
        number = 150
        while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            number += 1
        return f":{number}"

    def _start_program(self, display=""):
        """The program with the scenario's options; display None starts it with no DISPLAY at all
        (and no platform asked for), any other text with that DISPLAY."""
        shell = self.shell
        executable = shell.install()
        with open(os.path.join(os.path.dirname(executable), "StopWatch.INI"), "w") as ini:
            ini.write("[AlwaysOnTopCheckBox]\nChecked=1\n[Setting]\n"
                      f"CountDownH=0\nCountDownM=0\nCountDownS={COUNTDOWN_SECONDS}\nMode=Countdown\n")
        os.makedirs(os.path.dirname(shell.hive_path), exist_ok=True)
        with open(shell.hive_path, "w") as hive:
            hive.write('REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Ostrel\\StopWatchFrm]\n'
                       f'"Top"="{STORED_PLACE[1]}"\n"Left"="{STORED_PLACE[0]}"\n"InitMax"="0"\n')
        if display == "":
            return shell.start_program(executable, env=shell.program_env())
        saved = shell.env.pop("DISPLAY")
        try:
            return shell.start_program(executable, env={"DISPLAY": display} if display else {})
        finally:
            shell.env["DISPLAY"] = saved

    def _drag_clock(self, place, target):
        """Drags the clock by its skin from place to target, holding the button until it is there: a
        loaded compositor moves the window a frame behind the pointer and ends the move at the
        release."""
        shell, program = self.shell, self.program
        grip = (place[0] + FREE_SKIN[0], place[1] + FREE_SKIN[1])
        end = (grip[0] + target[0] - place[0], grip[1] + target[1] - place[1])
        shell.move(*grip)
        time.sleep(0.1)
        shell.run("xdotool", "mousedown", "1")
        try:
            time.sleep(0.15)
            for step in range(1, 13):
                shell.move(grip[0] + (end[0] - grip[0]) * step // 12, grip[1] + (end[1] - grip[1]) * step // 12)
                time.sleep(0.03)
            def arrived():
                if program.clock_origin() == target:
                    return True
                # A compositor that dropped the last motion gets a new one, as from a hand held still.
                shell.move(end[0] + 1, end[1])
                shell.move(*end)
                return False

            try:
                wait_until(f"the clock at {target}", arrived, 3, 0.1)
            except AssertionError:
                stopped = program.clock_origin()
                shell.run("xdotool", "mouseup", "1")
                self._end_window_manager_move()
                raise AssertionError(f"the clock went from {place} to {stopped}, not to {target}") from None
        finally:
            shell.run("xdotool", "mouseup", "1")
        time.sleep(0.1)
        self._wait_place(target)
        return target

    def _quick_click_leaves_clock_in_place(self, attempt):
        shell, program = self.shell, self.program
        place = program.clock_origin()
        shell.click(*program.at(FREE_SKIN))
        for step in range(1, 6):  # the pointer goes on, as after any click
            shell.move(place[0] - 30 * step, place[1] + 40 * step)
            time.sleep(0.05)
        time.sleep(0.3)  # a move that the click started would follow the pointer by now
        moved = program.clock_origin()
        if moved != place:
            self._end_window_manager_move()
            raise AssertionError(f"the clock followed the pointer from {place} to {moved} after click {attempt}")

    def _popups(self):
        """Override-redirect windows on show that are the size of a menu."""
        popups = set()
        for line in self.shell.output("xwininfo", "-root", "-children").splitlines():
            match = re.match(r"\s+(0x[0-9a-f]+) ", line)
            if not match:
                continue
            window = int(match.group(1), 16)
            info = self.shell.window_info(window)
            geometry = self.shell.geometry(window)
            if ("Map State: IsViewable" in info and "Override Redirect State: yes" in info
                    and geometry and geometry[2] > 40 and geometry[3] > 40):
                popups.add(window)
        return popups

    def _only_a_harmless_menu_on_right_click(self, tray):
        """Nothing, or the program's own one-item menu, opens: not a panel's menu of several rows."""
        before = self._popups()
        tray.right_click()
        time.sleep(0.8)  # a menu maps within this; nothing tells that none will
        opened = {window: self.shell.geometry(window) for window in self._popups() - before}
        if opened:
            self.shell.key("Escape")
            try:
                wait_until("the menu to close", lambda: not (self._popups() - before), 3)
            except AssertionError:
                self.shell.click(*IDLE_POINT)
                wait_until("the menu to close", lambda: not (self._popups() - before), 3)
        tall = {self.shell.window_name(window): geometry for window, geometry in opened.items()
                if geometry[3] > ONE_ROW_MENU_HEIGHT}
        if tall:
            raise AssertionError(f"a right click on the icon opened a menu of several rows: {tall}")

    def _end_window_manager_move(self):
        """Ends a move that follows the pointer with a click, else with Escape, so the next checks run."""
        shell, program = self.shell, self.program
        for end in (lambda: shell.click(*IDLE_POINT), lambda: shell.key("Escape")):
            end()
            before = program.clock_origin()
            shell.move(before[0] + 50, before[1] + 20)
            time.sleep(0.3)
            if program.clock_origin() == before:
                return

    def _bring_back(self, clock):
        """The clock on show again, however it was left: hidden, iconified or shown."""
        if self.shell.map_state(clock) != "IsViewable":
            if clock in self.shell.client_list():
                self.shell.activate(clock)
            else:
                self.tray.choose("Restore")
        self.program.clock_window(timeout=5)

    def _not_offered(self, check):
        return check in NOT_OFFERED.get(self.shell_name, {})

    def _stays_at(self, place):
        """The clock does not leave place over the next moments: a move back has no event to wait for."""
        try:
            moved = wait_until("the clock to leave its place",
                               lambda: self.program.clock_origin() != place and self.program.clock_origin(), 1)
        except AssertionError:
            return
        raise AssertionError(f"the clock went from {place} to {moved} by itself")

    def _wait_place(self, place):
        try:
            wait_until(f"the clock at {place}", lambda: self.program.clock_origin() == place, 3)
        except AssertionError:
            raise AssertionError(f"the clock is at {self.program.clock_origin()}, not at {place}") from None

    def _over_green(self, program):
        """The clock over the green window: both corners of the clock's row lie inside it."""
        x, y = program.clock_origin()
        area = self.shell.geometry(self.below_window())
        if not (area[0] <= x and x + harness.CLOCK_SIZE[0] <= area[0] + area[2]
                and area[1] <= y and y + harness.CLOCK_SIZE[1] <= area[1] + area[3]):
            raise AssertionError(f"the clock at {x},{y} is not over the window below at {area}")

    def below_window(self):
        for window in self.shell.search("--classname", "^xmessage$"):
            if self.shell.map_state(window) == "IsViewable":
                return window
        raise AssertionError("the window below is gone")

    def _is_centred(self, window, what):
        x, y, width, height = self.shell.frame_or_geometry(window)
        areas = [(0, 0) + harness.SCREEN, self.shell.work_area()]
        for ax, ay, aw, ah in areas:
            if abs(x - (ax + (aw - width) // 2)) <= 2 and abs(y - (ay + (ah - height) // 2)) <= 2:
                return
        raise AssertionError(f"{what} at {x},{y} ({width}x{height}) is not centred on {areas}")

    def _wait_centred(self, window, what):
        """The window centred once the shell has placed it: sway places an X window only when its
        surface is first drawn, after the X server has mapped it."""
        def centred():
            try:
                self._is_centred(window, what)
                return True
            except AssertionError:
                return False

        try:
            wait_until(f"{what} centred", centred, 3)
        except AssertionError:
            self._is_centred(window, what)  # says where it is

    def _is_centred_on(self, window, what, area):
        x, y, width, height = self.shell.frame_or_geometry(window)
        ax, ay, aw, ah = area
        if abs(x + width / 2 - (ax + aw / 2)) > 2 or abs(y + height / 2 - (ay + ah / 2)) > 2:
            raise AssertionError(f"{what} at {x},{y} ({width}x{height}) is not centred on {area}")

    def _dialog(self, title, key, close):
        shell, program = self.shell, self.program
        clock = program.clock_window()
        shell.press_on(clock, key)
        dialog = shell.shown_window(title, 5)
        try:
            wait_until(f"{title} to become active", lambda: shell.active_window() == dialog, 5)
            time.sleep(0.5)  # the window manager's own placement comes after the map
            if self._not_offered(f"opens {title.split()[-1]} centred and modal"):
                self._is_centred_on(dialog, title, shell.frame_or_geometry(clock))
            else:
                self._is_centred(dialog, title)
            if "_NET_WM_STATE_MODAL" not in shell.wm_state(dialog):
                raise AssertionError(f"{title} is not modal: {shell.wm_state(dialog)}")
            stacking = self._stacking()
            if clock in stacking and dialog in stacking and stacking.index(dialog) < stacking.index(clock):
                raise AssertionError(f"{title} is below its clock")
        finally:
            self._close(dialog, close)

    def _outlasts_minimize(self, title, key, close, tries=3):
        """The shell's Minimize on a dialog, a few times as it races the program's answer: the
        dialog and its clock stay on show, and the dialog ends only by its own key."""
        shell, program = self.shell, self.program
        clock = program.clock_window()
        shell.press_on(clock, key)
        dialog = shell.shown_window(title, 5)
        try:
            for attempt in range(1, tries + 1):
                shell.run("xdotool", "windowminimize", str(dialog))  # what a Minimize button asks
                try:
                    wait_until(f"{title} and the clock on show", lambda: (
                        shell.map_state(dialog) == "IsViewable" and shell.map_state(clock) == "IsViewable"), 5)
                except AssertionError:
                    raise AssertionError(f"{title} is {shell.map_state(dialog)}, the clock "
                                         f"{shell.map_state(clock)} after Minimize {attempt}") from None
                time.sleep(0.5)  # an end of the dialog would show by now
                if shell.map_state(dialog) != "IsViewable":
                    raise AssertionError(f"{title} ended when the shell minimized it (try {attempt})")
        finally:
            self._close(dialog, close)

    def _close(self, dialog, key):
        if self.shell.map_state(dialog) == "IsViewable":
            self.shell.press_on(dialog, key)
            wait_until("the dialog to close", lambda: self.shell.map_state(dialog) != "IsViewable", 5)

    def _transient_for(self, window):
        match = re.search(r"window id # (0x[0-9a-f]+)", self.shell.output("xprop", "-id", str(window),
                                                                         "WM_TRANSIENT_FOR"))
        return match.group(1) if match else "nothing"

    def _stacking(self):
        """Managed windows, bottom first."""
        text = self.shell.output("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [int(value, 16) for value in re.findall(r"0x[0-9a-f]+", text)]

    def _notification_shown(self):
        def shown():
            return [summary for summary in self.shell.shown_notifications() if SUMMARY in summary
                    or summary == shells.SHOWN]

        wait_until("the notification on show", shown, COUNTDOWN_SECONDS + 5, 0.2)
        owner = self.shell.bus_name_owner(shells.NOTIFICATIONS)
        if owner != self.shell.notification_daemon:
            raise AssertionError(f"notifications answered by {owner}, not {self.shell.notification_daemon}")

    def _wait_notifications_gone(self):
        self.shell.dismiss_notifications()
        wait_until("no notification on show", lambda: not self.shell.shown_notifications(), 15, 0.2)


SHELLS = {"i3": shells.I3, "xfce": shells.Xfce, "sway": shells.Sway, "gnome": shells.Gnome, "kde": shells.Kde}


def main():
    arguments = sys.argv[1:]
    if len(arguments) < 2:
        sys.exit("usage: test_shell.py PATH-TO-StopWatch SHELL [unittest options]")
    harness.EXECUTABLE = os.path.abspath(arguments.pop(0))
    ShellScenario.shell_name = arguments.pop(0)
    if ShellScenario.shell_name not in SHELLS:
        sys.exit(f"no shell {ShellScenario.shell_name!r}; known: {', '.join(SHELLS)}")
    unittest.main(argv=[sys.argv[0]] + arguments, verbosity=2)


if __name__ == "__main__":
    main()
