// SPDX-License-Identifier: MIT
// The notification area on Qt: the shell's icon records shown through QSystemTrayIcon.
#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/WindowTable.h"
#include "platform/ShellApi.h"

class QSessionManager;

namespace desktop {

// What a notification record asks the notification area to show.
struct TrayAppearance {
  QString ToolTip;           // empty: no tip
  platform::HICON Icon = 0;  // 0: no picture
  bool Notifies = false;     // mouse activity is reported with the callback message
  platform::UINT CallbackMessage = 0;
  bool operator==(const TrayAppearance&) const = default;
};
TrayAppearance AppearanceOf(const platform::NOTIFYICONDATAA& Data);

// The mouse notifications the shell reports for one activation of a tray icon, in order.
std::vector<platform::UINT> NotificationsFor(QSystemTrayIcon::ActivationReason Reason);

// The shell and window-system calls of the tray component, on Qt: one QSystemTrayIcon per
// (hidden window, icon id), hidden windows as handles with a message procedure, and the windows
// of WindowTable for showing and hiding. An icon is accepted even while the desktop has no
// notification area; it appears as soon as one starts. An added icon is shown once the event loop
// runs and the tray menu's window, if it is being shown, is on screen.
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
  // The menu D-Bus tray hosts see right now (empty while the window shows); for tests.
  const QMenu& ExportedTrayMenu() const { return *exportedMenu_; }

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

  // The tray icon shown for (Wnd, ID), or null (also until the loop has shown it); for tests.
  QSystemTrayIcon* TrayIconOf(platform::HWND Wnd, platform::UINT ID) const;

 private:
  using TrayKey = std::pair<platform::HWND, platform::UINT>;
  struct Tray {
    QPointer<QSystemTrayIcon> Icon;
    TrayAppearance Appearance;
    bool OnDBus = false;  // shown by a StatusNotifierItem host rather than docked by XEmbed
  };

  void ShowTrayIconAfterWindow(TrayKey Key);
  bool WindowOnItsWay() const;
  void ShowIconsAfterWindow();
  void ShowTrayIcon(TrayKey Key);
  void Apply(Tray& Target, const TrayAppearance& Appearance);
  void Activated(TrayKey Key, QSystemTrayIcon::ActivationReason Reason);
  void SaveSession(QSessionManager& Manager);
  std::vector<platform::HWND> HiddenWindows() const;
  void OfferTrayMenu(bool Offered);
  bool eventFilter(QObject* Watched, QEvent* Event) override;

  WindowTable& windows_;
  std::map<platform::HWND, std::shared_ptr<platform::WindowProcedure>> hiddenWindows_;
  std::map<TrayKey, Tray> trays_;
  std::map<platform::HICON, QIcon> icons_;
  platform::HICON nextIcon_ = 1;
  std::optional<bool> iconsUseDBus_;
  std::unique_ptr<QMenu> exportedMenu_;
  QPointer<QMenu> trayMenu_;
  QPointer<QWidget> trayMenuWindow_;
  std::vector<TrayKey> iconsAfterWindow_;  // added while the window was on its way
};

}  // namespace desktop
