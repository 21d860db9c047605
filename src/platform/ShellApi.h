// SPDX-License-Identifier: MIT
// The shell seam: the notification record, its messages, and opening a document.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/WinTypes.h"

namespace platform {

// The shell's notification record in its version 5.0 ANSI layout (32-bit handles), 488 bytes.
struct NOTIFYICONDATAA {
  DWORD cbSize;
  HWND hWnd;
  UINT uID;
  UINT uFlags;
  UINT uCallbackMessage;
  HICON hIcon;
  char szTip[128];
  DWORD dwState;
  DWORD dwStateMask;
  char szInfo[256];
  UINT uTimeoutOrVersion;
  char szInfoTitle[64];
  DWORD dwInfoFlags;
};
static_assert(sizeof(NOTIFYICONDATAA) == 488, "the shell expects the 488-byte record");
static_assert(offsetof(NOTIFYICONDATAA, szTip) == 24);
static_assert(offsetof(NOTIFYICONDATAA, szInfo) == 160);
static_assert(offsetof(NOTIFYICONDATAA, szInfoTitle) == 420);

constexpr DWORD NIM_ADD = 0;
constexpr DWORD NIM_MODIFY = 1;
constexpr DWORD NIM_DELETE = 2;

constexpr UINT NIF_MESSAGE = 1;
constexpr UINT NIF_ICON = 2;
constexpr UINT NIF_TIP = 4;

// Posted to every hidden window when the desktop gets a notification area or loses its last one
// (a panel that ends, starts or restarts); IShell::HasNotificationArea tells which. A message of
// the range the window system hands out by name, as for a restarted task bar.
constexpr UINT NotificationAreaChanged = 0xC000;

using WindowProcedure = std::function<void(TMessage&)>;

// What the tray component needs of the window system and the shell.
class IShell {
 public:
  virtual ~IShell() = default;

  virtual bool Shell_NotifyIconA(DWORD Message, const NOTIFYICONDATAA& Data) = 0;

  // A hidden top-level window whose every message goes to WndProc.
  virtual HWND AllocateHWnd(WindowProcedure WndProc) = 0;
  virtual void DeallocateHWnd(HWND Wnd) = 0;

  // Negative while the key is down.
  virtual SHORT GetKeyState(int VirtualKey) = 0;
  virtual TPoint GetCursorPos() = 0;

  virtual bool IsWindowVisible(HWND Wnd) = 0;
  virtual bool ShowWindow(HWND Wnd, int CmdShow) = 0;

  // True while a notification area shows the icons added to it. Windows always has one; a
  // desktop may have none, get one later, or lose it (then NotificationAreaChanged is posted).
  virtual bool HasNotificationArea() { return true; }
};

// The shell's "open a document" call, behind the web-site link.
class IShellExecute {
 public:
  virtual ~IShellExecute() = default;
  // Returns a value above 32 on success, as the shell does; callers may ignore it.
  virtual std::intptr_t ShellExecuteA(HWND Wnd, const char* Operation, const char* File,
                                      const char* Parameters, const char* Directory,
                                      int ShowCmd) = 0;
};

}  // namespace platform
