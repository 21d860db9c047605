// SPDX-License-Identifier: MIT
// The tray icon's notification record, for tests that check what the shell was sent.
#pragma once

#include "app/TrayIcon.h"

namespace app {

struct TrayIconTestAccess {
  // The record as last sent to the shell (or as it would be sent while designing).
  static const platform::NOTIFYICONDATAA& IconData(const TTrayIcon& Tray) { return Tray.FIconData; }
};

}  // namespace app
