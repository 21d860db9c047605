// SPDX-License-Identifier: MIT
// The notification area on Qt: the shell's icon records shown through QSystemTrayIcon.
#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/MessageWindows.h"
#include "platform/ShellApi.h"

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

// One QSystemTrayIcon per (hidden window, icon id); mouse activity is posted to the hidden window
// as its record asks. An icon is accepted even while the desktop has no notification area; it
// appears as soon as one starts. An added icon is shown once the event loop runs and the window
// of WaitForWindow, if it is being shown, is on screen. Icons that a D-Bus host shows carry
// DBusMenu, which must outlive them.
class NotificationArea : public QObject {
 public:
  NotificationArea(MessageWindows& Windows, QMenu& DBusMenu, QObject* Parent = nullptr);

  // Makes Icon known under a new handle for notification records.
  platform::HICON RegisterIcon(const QIcon& Icon);
  QIcon IconOf(platform::HICON Handle) const;

  // Adds, modifies or deletes the icon of a record; false when the message does not fit the
  // icons there are, or is none of the three.
  bool Notify(platform::DWORD Message, const platform::NOTIFYICONDATAA& Data);

  // Icons added while Window is on its way to the screen wait until it is there (or hidden, or a
  // second has passed). Window must outlive this object.
  void WaitForWindow(QWidget& Window);

 private:
  // The shell's tests look at the icons shown through a peer of their own.
  friend struct QtShellTestPeer;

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
  bool eventFilter(QObject* Watched, QEvent* Event) override;

  MessageWindows& windows_;
  QMenu& dbusMenu_;
  std::map<TrayKey, Tray> trays_;
  std::map<platform::HICON, QIcon> icons_;
  platform::HICON nextIcon_ = 1;
  std::optional<bool> iconsUseDBus_;
  QPointer<QWidget> window_;
  std::vector<TrayKey> iconsAfterWindow_;  // added while the window was on its way
};

}  // namespace desktop
