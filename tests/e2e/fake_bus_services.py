#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Stand-ins for desktop services on a private session bus, recording every call as a JSON line.

    fake_bus_services.py LOG watcher|notifications...

watcher: a StatusNotifierWatcher with a host registered, as a panel of KDE Plasma or GNOME's
AppIndicator extension provides; the test's own SetHostRegistered(b) makes its host go or come
back while the watcher stays, as when plasmashell ends and KDE's kded5 keeps the watcher. host-name: the bus name a host of KDE Plasma owns (org.kde.StatusNotifierHost-PID), as
plasmashell does; KDE's watcher (kded5) goes on reporting a registered host after it ended.
notifications: a notification server (org.freedesktop.Notifications).
expiring-notifications: the same server, closing each notification half a second after it came,
as a server does when a notification times out.
"""

import json
import os
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

WATCHER = "org.kde.StatusNotifierWatcher"
NOTIFICATIONS = "org.freedesktop.Notifications"


class Recorder:
    def __init__(self, path):
        self._file = open(path, "a", buffering=1)

    def __call__(self, **event):
        self._file.write(json.dumps(event) + "\n")


def plain(value):
    """A D-Bus value as JSON can hold it; pictures become their size."""
    if isinstance(value, dbus.Struct) and len(value) == 7:
        width, height, stride, alpha, bits, channels, data = value
        return {"width": int(width), "height": int(height), "alpha": bool(alpha),
                "bits": int(bits), "channels": int(channels), "bytes": len(data)}
    if isinstance(value, (dbus.Dictionary, dict)):
        return {str(key): plain(item) for key, item in value.items()}
    if isinstance(value, (dbus.Array, list, dbus.Struct, tuple)):
        return [plain(item) for item in value]
    if isinstance(value, dbus.Byte):
        return {"byte": int(value)}
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (int, dbus.Int32, dbus.UInt32)):
        return int(value)
    return str(value)


class Watcher(dbus.service.Object):
    def __init__(self, bus, record):
        self._record = record
        self._items = []
        self._hosted = True
        dbus.service.Object.__init__(self, bus, "/StatusNotifierWatcher")

    @dbus.service.method(WATCHER, in_signature="b", out_signature="")
    def SetHostRegistered(self, hosted):
        self._hosted = bool(hosted)
        self._record(call="SetHostRegistered", hosted=self._hosted)
        if self._hosted:
            self.StatusNotifierHostRegistered()
        else:
            self.StatusNotifierHostUnregistered()

    @dbus.service.method(WATCHER, in_signature="s", out_signature="", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        # An item names its bus name or, as some do, only its object path.
        name = service if not service.startswith("/") else sender
        self._items.append(f"{name}/StatusNotifierItem")
        self._record(call="RegisterStatusNotifierItem", service=str(service), sender=str(sender))
        self.StatusNotifierItemRegistered(service)

    @dbus.service.method(WATCHER, in_signature="s", out_signature="")
    def RegisterStatusNotifierHost(self, service):
        self._record(call="RegisterStatusNotifierHost", service=str(service))

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="")
    def StatusNotifierHostRegistered(self):
        pass

    @dbus.service.signal(WATCHER, signature="")
    def StatusNotifierHostUnregistered(self):
        pass

    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, in_signature="", out_signature="s",
                         path_keyword="object_path", connection_keyword="connection")
    def Introspect(self, object_path, connection):
        # Clients that read properties through introspection (Qt does) must see them declared.
        xml = dbus.service.Object.Introspect(self, object_path, connection)
        properties = ('<property name="RegisteredStatusNotifierItems" type="as" access="read"/>'
                      '<property name="IsStatusNotifierHostRegistered" type="b" access="read"/>'
                      '<property name="ProtocolVersion" type="i" access="read"/>')
        marker = f'<interface name="{WATCHER}">'
        return xml.replace(marker, marker + properties)

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.GetAll(interface)[name]

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"RegisteredStatusNotifierItems": dbus.Array(self._items, signature="s"),
                "IsStatusNotifierHostRegistered": dbus.Boolean(self._hosted),
                "ProtocolVersion": dbus.Int32(0)}


class Notifications(dbus.service.Object):
    def __init__(self, bus, record, expire_ms=None):
        self._record = record
        self._next_id = 0
        self._expire_ms = expire_ms
        dbus.service.Object.__init__(self, bus, "/org/freedesktop/Notifications")

    @dbus.service.method(NOTIFICATIONS, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, timeout):
        self._next_id += 1
        self._record(call="Notify", app_name=str(app_name), replaces_id=int(replaces_id),
                     app_icon=str(app_icon), summary=str(summary), body=str(body),
                     actions=plain(actions), hints=plain(hints), timeout=int(timeout),
                     id=self._next_id)
        if self._expire_ms is not None:
            GLib.timeout_add(self._expire_ms, self._expire, self._next_id)
        return dbus.UInt32(self._next_id)

    def _expire(self, notification_id):
        self._record(call="NotificationClosed", id=notification_id)
        self.NotificationClosed(dbus.UInt32(notification_id), dbus.UInt32(1))
        return False

    @dbus.service.signal(NOTIFICATIONS, signature="uu")
    def NotificationClosed(self, notification_id, reason):
        pass

    @dbus.service.method(NOTIFICATIONS, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body"]

    @dbus.service.method(NOTIFICATIONS, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("fake", "stopwatch tests", "1", "1.2")

    @dbus.service.method(NOTIFICATIONS, in_signature="u", out_signature="")
    def CloseNotification(self, notification_id):
        self._record(call="CloseNotification", id=int(notification_id))


def main():
    log, kinds = sys.argv[1], sys.argv[2:]
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    record = Recorder(log)
    keep = []
    for kind in kinds:
        if kind == "watcher":
            keep.append((dbus.service.BusName(WATCHER, bus), Watcher(bus, record)))
        elif kind == "host-name":
            keep.append(dbus.service.BusName(f"org.kde.StatusNotifierHost-{os.getpid()}", bus))
        elif kind == "notifications":
            keep.append((dbus.service.BusName(NOTIFICATIONS, bus), Notifications(bus, record)))
        elif kind == "expiring-notifications":
            keep.append((dbus.service.BusName(NOTIFICATIONS, bus), Notifications(bus, record, 500)))
        else:
            sys.exit(f"unknown service {kind}")
    record(ready=kinds)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
