// SPDX-License-Identifier: MIT
// The notification area on Qt: the shell's icon records shown through QSystemTrayIcon.
#pragma once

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
  explicit QtShell(WindowTable& Windows, QObject* Parent = nullptr);
  ~QtShell() override;

  // Makes Icon known under a new handle for notification records.
  platform::HICON RegisterIcon(const QIcon& Icon);
  QIcon IconOf(platform::HICON Handle) const;

  bool Shell_NotifyIconA(platform::DWORD Message, const platform::NOTIFYICONDATAA& Data) override;
  platform::HWND AllocateHWnd(platform::WindowProcedure WndProc) override;
  void DeallocateHWnd(platform::HWND Wnd) override;
  platform::SHORT GetKeyState(int VirtualKey) override;
  platform::TPoint GetCursorPos() override;
  bool IsWindowVisible(platform::HWND Wnd) override;
  bool ShowWindow(platform::HWND Wnd, int CmdShow) override;
  bool HasNotificationArea() override;

  // The menu that D-Bus tray hosts (StatusNotifierItem) show for the icons themselves, offered
  // only while Window is hidden, as the tray component offers its popup menu. XEmbed icons keep
  // reporting their clicks instead. Menu and Window must outlive the shell's icons. Icons added
  // while Window is on its way to the screen wait until it is there (or hidden, or a second
  // has passed).
  void ExportTrayMenu(QMenu& Menu, QWidget& Window);

  // Queues a message for a hidden window; it is dropped if the window is gone by then.
  void PostMessage(platform::HWND Wnd, platform::UINT Msg, std::uintptr_t WParam,
                   std::intptr_t LParam);
  // Delivers a message to a hidden window now and returns its result (0 for unknown windows).
  std::intptr_t SendMessage(platform::HWND Wnd, platform::UINT Msg, std::uintptr_t WParam,
                            std::intptr_t LParam);

  // Asks every hidden window whether the session may end; true when none objects.
  bool QueryEndSession();
  // Tells every hidden window whether the session really ends.
  void EndSession(bool Ending);
  // The session manager asks to save (a checkpoint, or the start of a logout that another
  // program may still cancel): the hidden windows are asked whether the session may end, and
  // nothing ends yet; that happens only when the manager ends the program. Returns true when a
  // refusal is to cancel the logout, which needs the manager's leave to interact.
  bool AnswerSessionSave(const std::function<bool()>& AllowsInteraction);

 private:
  // Tests look at the icons and the exported menu through a peer of their own.
  friend struct QtShellTestPeer;

  WindowTable& windows_;
  MessageWindows messageWindows_;
  SessionEnd session_;
  desktop::ExportedTrayMenu exportedMenu_;
  NotificationArea notificationArea_;
};

}  // namespace desktop
