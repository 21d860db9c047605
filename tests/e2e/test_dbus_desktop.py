#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Desktops that talk D-Bus: a StatusNotifierItem tray host (KDE Plasma, GNOME with the
AppIndicator extension) and a notification server, both stood in for on a private session bus.
Desktop: Xvfb, openbox, no XEmbed tray host, a private session bus with the accessibility bus."""

import os
import time

import dbus

import harness
from harness import START

ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
TRAY_MENU = ["Restore", "Settings", "-", "Web Site", "About", "-", "Exit"]
# While the clock shows: one item that brings it to the front, since a host shows its own menu
# (XFCE's panel: Remove, which deletes the whole tray) for an item whose menu is empty.
SHOWN_MENU = ["Quorbel StopWatch"]
CLOCK_KEY = r"HKEY_CURRENT_USER\Software\Ostrel\StopWatchFrm"


class BusDesktopTest(harness.DesktopTest):
    tray = False
    accessibility = True  # its session bus carries the stand-ins too

    def install_countdown(self, seconds):
        executable = self.desktop.install()
        with open(os.path.join(os.path.dirname(executable), "StopWatch.INI"), "w") as ini:
            ini.write(f"[Setting]\nCountDownH=0\nCountDownM=0\nCountDownS={seconds}\nMode=Countdown\n")
        return executable


class StatusNotifierHostTest(BusDesktopTest):
    """Desktop: Xvfb, openbox, a stand-in StatusNotifierWatcher with a host, no XEmbed tray."""

    def test_the_tray_menu_is_exported_while_minimized_and_restore_and_exit_work_through_it(self):
        watcher = self.desktop.start_bus_services("watcher")
        program = self.start_program()
        item = self.item(watcher)
        tip = self.item_property(item, "ToolTip")  # (icon name, pictures, title, text)
        self.assertEqual(str(tip[2]), "Quorbel StopWatch")
        self.assertEqual(str(self.item_property(item, "Title")), "Quorbel StopWatch")
        menu_path = str(self.item_property(item, "Menu"))
        self.assertNotEqual(menu_path, "/NO_DBUSMENU", "the item exports no menu")
        menu = dbus.Interface(self.desktop.bus().get_object(item[0], menu_path), MENU)

        self.assertEqual(self.labels(menu), SHOWN_MENU, "the tray menu is offered while the window shows")
        place = harness.put_clock(self.desktop, program, 280, 240)
        program.click_on_clock(START)
        program.minimize_to_tray()
        entries = harness.wait_until("the menu while minimized", lambda: self.entries(menu), 5)
        self.assertEqual([label for _, label in entries], TRAY_MENU)

        self.click(menu, entries, "Restore")
        program.clock_window(timeout=5)
        self.assertEqual(program.clock_origin(), place, "Restore brought the window back elsewhere")
        harness.wait_until("the menu to be withdrawn", lambda: self.labels(menu) == SHOWN_MENU, 5)

        program.minimize_to_tray()
        entries = harness.wait_until("the menu while minimized again", lambda: self.entries(menu), 5)
        self.click(menu, entries, "Exit")
        self.assertEqual(program.wait_exit(10), 0)
        placement = harness.read_hive(self.desktop.hive_path).get(CLOCK_KEY, {})
        self.assertEqual((placement.get("Left"), placement.get("Top")), (str(place[0]), str(place[1])))

    # Found on XFCE: a right click while the clock showed opened the panel's own menu.
    def test_while_the_clock_shows_its_menu_holds_one_item_that_brings_the_clock_to_the_front(self):
        watcher = self.desktop.start_bus_services("watcher")
        program = self.start_program()
        item = self.item(watcher)
        menu = self.menu_of(item)
        entries = harness.wait_until("the menu while the clock shows", lambda: self.entries(menu), 5)
        self.assertEqual([label for _, label in entries], SHOWN_MENU)

        clock = program.clock_window()
        self.click(menu, entries, SHOWN_MENU[0])
        harness.wait_until("the clock active", lambda: self.desktop.active_window() == clock, 5)
        self.assertEqual(program.clock_window(), clock, "the clock is no longer on show")
        self.assertTrue(program.running())

    # Found on XFCE, sway and GNOME, whose panels start after the programs of the session.
    def test_a_watcher_that_starts_after_the_program_gets_the_item(self):
        program = self.start_program()
        clock = program.clock_window()
        watcher = self.desktop.start_bus_services("watcher")
        item = self.item(watcher)
        self.assertEqual(str(self.item_property(item, "Title")), "Quorbel StopWatch")

        # Now in a notification area: Minimize hides the clock into it, and its menu restores.
        program.minimize_to_tray()
        menu = self.menu_of(item)
        entries = harness.wait_until("the menu while minimized", lambda: self.labels(menu) == TRAY_MENU
                                     and self.entries(menu), 5)
        self.click(menu, entries, "Restore")
        harness.wait_until("the clock back", lambda: program.clock_window(timeout=5) == clock, 5)

    # Found on every real shell: a tray that ended while the clock was hidden in it stranded it.
    def test_a_clock_hidden_in_a_tray_whose_watcher_ends_is_iconified_and_hidden_again_in_the_next(self):
        watcher = self.desktop.start_bus_services("watcher")
        program = self.start_program()
        self.item(watcher)
        clock = program.clock_window()
        program.minimize_to_tray()

        watcher.stop()
        self.wait_iconified(clock)

        later = self.desktop.start_bus_services("watcher")
        item = self.item(later)
        self.wait_hidden(clock)
        menu = self.menu_of(item)
        entries = harness.wait_until("the menu while hidden again", lambda: self.labels(menu) == TRAY_MENU
                                     and self.entries(menu), 5)
        self.click(menu, entries, "Restore")
        program.clock_window(timeout=5)

    # As on KDE Plasma when plasmashell ends: the watcher (kded5) stays, with no host left.
    def test_a_clock_hidden_in_a_tray_whose_host_goes_is_iconified_and_hidden_again_when_it_is_back(self):
        watcher = self.desktop.start_bus_services("watcher")
        program = self.start_program()
        self.item(watcher)
        clock = program.clock_window()
        program.minimize_to_tray()
        control = self.desktop.bus().get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher")

        control.SetHostRegistered(False, dbus_interface="org.kde.StatusNotifierWatcher")
        self.wait_iconified(clock)
        control.SetHostRegistered(True, dbus_interface="org.kde.StatusNotifierWatcher")
        self.wait_hidden(clock)

    # Found on KDE Plasma: when plasmashell ended, kded5's watcher went on reporting a host.
    def test_a_clock_hidden_in_a_tray_whose_host_ends_unannounced_is_iconified_and_hidden_again(self):
        watcher = self.desktop.start_bus_services("watcher")
        host = self.desktop.start_bus_services("host-name")
        program = self.start_program()
        self.item(watcher)
        clock = program.clock_window()
        program.minimize_to_tray()

        host.stop()
        self.wait_iconified(clock)
        self.desktop.start_bus_services("host-name")
        self.wait_hidden(clock)

    # --- the host's side ---------------------------------------------------------------------

    def menu_of(self, item):
        menu_path = str(self.item_property(item, "Menu"))
        return dbus.Interface(self.desktop.bus().get_object(item[0], menu_path), MENU)

    def wait_iconified(self, clock):
        harness.wait_until("the clock minimized the ordinary way, in the window list", lambda: (
            clock in self.desktop.client_list()
            and "_NET_WM_STATE_HIDDEN" in self.desktop.wm_state(clock)), 5)

    def wait_hidden(self, clock):
        harness.wait_until("the clock hidden again, out of the window list", lambda: (
            clock not in self.desktop.client_list() and self.desktop.map_state(clock) != "IsViewable"), 5)


    def item(self, watcher):
        """(bus name, object path) of the program's registered item."""
        registered = harness.wait_until("the item's registration",
                                        lambda: watcher.calls("RegisterStatusNotifierItem"), 10)
        service = registered[0]["service"]
        if service.startswith("/"):
            return registered[0]["sender"], service
        return service, "/StatusNotifierItem"

    def item_property(self, item, name):
        proxy = self.desktop.bus().get_object(item[0], item[1])
        return proxy.Get(ITEM, name, dbus_interface=dbus.PROPERTIES_IFACE)

    def entries(self, menu):
        """(id, label) of the menu's items, separators as "-"."""
        _, (_, _, children) = menu.GetLayout(0, -1, dbus.Array([], signature="s"))
        entries = []
        for child in children:
            child_id, properties, _ = child
            if properties.get("visible", True) is False:
                continue
            separator = properties.get("type") == "separator"
            label = "-" if separator else str(properties.get("label", "")).replace("_", "")
            entries.append((int(child_id), label))
        return entries

    def labels(self, menu):
        return [label for _, label in self.entries(menu)]

    def click(self, menu, entries, label):
        item_id = next(item_id for item_id, text in entries if text == label)
        menu.AboutToShow(0)
        menu.Event(item_id, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(int(time.time())))


class NotificationTest(BusDesktopTest):
    """Desktop: Xvfb, openbox, a private session bus, with and without a notification server."""

    def test_the_end_of_a_countdown_posts_a_notification_that_replaces_the_previous_one(self):
        server = self.desktop.start_bus_services("notifications")
        program = self.start_program(self.install_countdown(2))

        for run in range(2):
            program.click_on_clock(START)
            harness.wait_until(f"notification {run + 1}", lambda: len(server.calls("Notify")) > run, 6)
            program.wait_fields("the preset after the end", lambda fields: fields == ("00", "00", "02", "00"), 3)
            time.sleep(0.3)
        first, second = server.calls("Notify")
        self.assertEqual((first["app_name"], first["summary"], first["body"]),
                         ("Quorbel StopWatch", "Countdown finished", "00:00:02 is up"))
        self.assertEqual(first["replaces_id"], 0)
        self.assertEqual(second["replaces_id"], first["id"], "the second did not replace the first")
        self.assertEqual(first["hints"]["urgency"], {"byte": 1})
        picture = first["hints"].get("image-data")
        self.assertTrue(picture, "no picture of the program's icon")
        self.assertEqual((picture["bits"], picture["channels"]), (8, 4))
        self.assertEqual(picture["bytes"], picture["height"] * picture["width"] * 4)

    # Found on KDE Plasma: every later end named the first, long-closed notification, and Plasma
    # only updated that entry in its history.
    def test_a_notification_the_server_has_closed_is_not_replaced_by_the_next_end(self):
        server = self.desktop.start_bus_services("expiring-notifications")
        program = self.start_program(self.install_countdown(2))

        for run in range(2):
            program.click_on_clock(START)
            harness.wait_until(f"notification {run + 1}", lambda: len(server.calls("Notify")) > run, 6)
            harness.wait_until(f"notification {run + 1} closed",
                               lambda: len(server.calls("NotificationClosed")) > run, 3)
            program.wait_fields("the preset after the end", lambda fields: fields == ("00", "00", "02", "00"), 3)
        first, second = server.calls("Notify")
        self.assertEqual((first["replaces_id"], second["replaces_id"]), (0, 0),
                         "the second end replaced a notification already closed")

    def test_without_a_notification_server_a_countdown_ends_as_ever(self):
        program = self.start_program(self.install_countdown(5))  # ends 4 s after Start
        program.click_on_clock(START)
        started = time.monotonic()
        harness.wait_until("the beep at the end", self.desktop.sound_bytes, 8, interval=0.05)
        self.assertLess(time.monotonic() - started, 5.5, "the end came late")
        # The clock goes on: it can run again at once, and nothing else opened.
        program.wait_fields("the preset after the end", lambda fields: fields == ("00", "00", "05", "00"), 3)
        program.click_on_clock(START)
        program.wait_fields("the clock to count again",
                            lambda fields: fields[:2] == ("00", "00") and fields[2] in ("01", "02", "03", "04"), 4)
        self.assertTrue(program.running())
        windows = [window for window in program.windows() if self.desktop.map_state(window) == "IsViewable"]
        self.assertEqual(windows, [program.clock_window()], "another window opened")


if __name__ == "__main__":
    harness.main()
