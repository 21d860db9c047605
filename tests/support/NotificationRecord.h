// SPDX-License-Identifier: MIT
// A notification record as the tray component fills it in, for the shell's tests.
#pragma once

#include <cstring>

#include "platform/Mouse.h"
#include "platform/ShellApi.h"

namespace desktop::test {

// A record for icon 0 of Window with the callback message WM_USER + 1 and icon handle 3.
inline platform::NOTIFYICONDATAA Record(platform::HWND Window, platform::UINT Flags,
                                        const char* Tip) {
  using namespace platform;
  NOTIFYICONDATAA data{};
  data.cbSize = sizeof data;
  data.hWnd = Window;
  data.uFlags = Flags;
  data.uCallbackMessage = WM_USER + 1;
  data.hIcon = 3;
  std::strncpy(data.szTip, Tip, sizeof data.szTip - 1);
  return data;
}

}  // namespace desktop::test
