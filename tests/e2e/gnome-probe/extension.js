// SPDX-License-Identifier: MIT
// A GNOME Shell extension for the desktop matrix only: it tells the test over D-Bus what the
// shell draws itself and X cannot show (the notification banner), and leaves the overview.
/* exported init */
const { Gio } = imports.gi;
const Main = imports.ui.main;

const PROBE_XML = `<node><interface name="org.quorbel.ShellProbe">
  <method name="Banners"><arg type="as" direction="out"/></method>
  <method name="DismissBanners"/>
  <method name="HideOverview"/>
</interface></node>`;

class Probe {
    // Titles of the notifications on show as banners now (GNOME shows one at a time).
    Banners() {
        const tray = Main.messageTray;
        const onShow = tray._notification && tray._notificationState !== 0;
        return onShow ? [tray._notification.title] : [];
    }

    // What a click on a banner's close button does.
    DismissBanners() {
        if (Main.messageTray._notification)
            Main.messageTray._notification.destroy();
    }

    HideOverview() {
        Main.overview.hide();
    }
}

class Extension {
    enable() {
        this._object = Gio.DBusExportedObject.wrapJSObject(PROBE_XML, new Probe());
        this._object.export(Gio.DBus.session, '/org/quorbel/ShellProbe');
    }

    disable() {
        this._object.unexport();
        this._object = null;
    }
}

function init() {
    return new Extension();
}
