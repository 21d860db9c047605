// SPDX-License-Identifier: MIT
// Which kind of notification-area host shows the program's tray icons.
#pragma once

namespace desktop {

// True when Qt shows its tray icons through a StatusNotifierItem host on the session bus: always
// off X11, and on X11 when, as the first icon is made, a watcher on the session bus reports a
// registered host. Otherwise Qt docks them by XEmbed, for the rest of the run. Asks the bus each
// time it is called; a bus that cannot be reached counts as no host.
bool TrayIconsUseDBus();

}  // namespace desktop
