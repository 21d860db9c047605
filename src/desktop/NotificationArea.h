// SPDX-License-Identifier: MIT
// The notification area on Qt: the shell's icon records shown through QSystemTrayIcon.
#pragma once

#include <QDBusConnection>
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

#include "desktop/DBusMenu.h"
#include "desktop/MessageWindows.h"
#include "desktop/StatusNotifierItem.h"
#include "desktop/TrayHost.h"
#include "desktop/XEmbedTray.h"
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

// One icon per (hidden window, icon id); mouse activity is posted to the hidden window as its
// record asks. Each icon is a StatusNotifierItem on Bus, with DBusMenu (which must outlive this
// object) as its menu, registered with every StatusNotifierWatcher that starts; while no
// StatusNotifierItem host shows it, a QSystemTrayIcon docks it in an XEmbed tray on X11. Qt
// settles once per run whether its tray icons go by D-Bus: they are made only after Qt settled
// for XEmbed, while no watcher ran, so that an icon is never shown twice. An icon is accepted
// even while the desktop has no notification area; it appears as soon as one starts. When the
// desktop gets a notification area or loses its last one, NotificationAreaChanged is posted to
// every hidden window. An added icon is shown once the event loop runs and the window of
// WaitForWindow, if it is being shown, is on screen.
class NotificationArea : public QObject {
 public:
  NotificationArea(MessageWindows& Windows, QMenu& DBusMenu, QDBusConnection Bus,
                   QObject* Parent = nullptr);
  ~NotificationArea() override;

  // Makes Icon known under a new handle for notification records.
  platform::HICON RegisterIcon(const QIcon& Icon);
  QIcon IconOf(platform::HICON Handle) const;

  // Adds, modifies or deletes the icon of a record; false when the message does not fit the
  // icons there are, or is none of the three.
  bool Notify(platform::DWORD Message, const platform::NOTIFYICONDATAA& Data);

  // Icons added while Window is on its way to the screen wait until it is there (or hidden, or a
  // second has passed). Window must outlive this object.
  void WaitForWindow(QWidget& Window);

  // True while a StatusNotifierItem host or an XEmbed tray shows the icons.
  bool HasNotificationArea();

 private:
  // The shell's tests look at the icons shown through a peer of their own.
  friend struct QtShellTestPeer;

  using TrayKey = std::pair<platform::HWND, platform::UINT>;
  struct Tray {
    TrayAppearance Appearance;
    bool Shown = false;  // its showing has come, after the window
    QPointer<StatusNotifierItem> Item;
    QString ItemPath;
    QPointer<QSystemTrayIcon> Docked;  // while no StatusNotifierItem host shows the item
  };

  void ShowTrayIconAfterWindow(TrayKey Key);
  bool WindowOnItsWay() const;
  void ShowIconsAfterWindow();
  void ShowTrayIcon(TrayKey Key);
  void ExportItem(TrayKey Key, Tray& Target);
  void Dock(TrayKey Key, Tray& Target);
  bool QtIconsDock();
  void AreasChanged();
  void Remove(Tray& Target);
  void Apply(Tray& Target, const TrayAppearance& Appearance);
  void Activated(TrayKey Key, QSystemTrayIcon::ActivationReason Reason);
  bool eventFilter(QObject* Watched, QEvent* Event) override;

  MessageWindows& windows_;
  QDBusConnection bus_;
  DBusMenu menu_;
  bool menuExported_ = false;
  StatusNotifierHosts hosts_;
  XEmbedTray xembed_;
  std::map<TrayKey, Tray> trays_;
  std::map<platform::HICON, QIcon> icons_;
  platform::HICON nextIcon_ = 1;
  int nextItem_ = 1;
  std::optional<bool> qtIconsDock_;  // unknown until Qt settled its choice
  std::optional<bool> toldArea_;
  QPointer<QWidget> window_;
  std::vector<TrayKey> iconsAfterWindow_;  // added while the window was on its way
};

}  // namespace desktop
