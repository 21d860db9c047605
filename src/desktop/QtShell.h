// SPDX-License-Identifier: MIT
// The shell on Qt: the notification area, hidden windows, keys, cursor and showing windows.
#pragma once

#include <QDBusConnection>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "desktop/ExportedTrayMenu.h"
#include "desktop/MessageWindows.h"
#include "desktop/NotificationArea.h"
#include "desktop/SessionEnd.h"
#include "desktop/WindowTable.h"
#include "platform/ShellApi.h"

namespace desktop {

// The shell and window-system calls of the tray component, on Qt: the icons of the
// NotificationArea, the hidden windows of MessageWindows, the session's end, and the windows of
// WindowTable for showing and hiding.
class QtShell : public QObject, public platform::IShell {
  Q_OBJECT

 public:
  // The icons go to StatusNotifierItem hosts on Bus (a connection that is not connected has
  // none) and to an XEmbed tray of the X display.
  QtShell(WindowTable& Windows, QDBusConnection Bus, QObject* Parent = nullptr);
  ~QtShell() override;

  // Makes Icon known under a new handle for notification records.
  platform::HICON RegisterIcon(const QIcon& Icon);

  bool Shell_NotifyIconA(platform::DWORD Message, const platform::NOTIFYICONDATAA& Data) override;
  platform::HWND AllocateHWnd(platform::WindowProcedure WndProc) override;
  void DeallocateHWnd(platform::HWND Wnd) override;
  platform::SHORT GetKeyState(int VirtualKey) override;
  platform::TPoint GetCursorPos() override;
  bool IsWindowVisible(platform::HWND Wnd) override;
  bool ShowWindow(platform::HWND Wnd, int CmdShow) override;
  bool HasNotificationArea() override;

  // The menu that D-Bus tray hosts (StatusNotifierItem) show for the icons themselves: Menu's
  // items while Window is hidden, as the tray component offers its popup menu, else one item that
  // brings Window to the front. XEmbed icons keep reporting their clicks instead. Menu and Window
  // must outlive the shell's icons. Icons added while Window is on its way to the screen wait until
  // it is there (or hidden, or a second has passed).
  void ExportTrayMenu(QMenu& Menu, QWidget& Window);

 private:
  // Tests reach the icons, the exported menu, the hidden windows and the session's end through a
  // peer of their own; the program reaches them through IShell and Qt's signals.
  friend struct QtShellTestPeer;

  WindowTable& windows_;
  MessageWindows messageWindows_;
  SessionEnd session_;
  desktop::ExportedTrayMenu exportedMenu_;
  NotificationArea notificationArea_;
};

}  // namespace desktop
