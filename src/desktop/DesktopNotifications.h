// SPDX-License-Identifier: MIT
// Desktop notifications over the session bus, for messages that have no window to show in.
#pragma once

#include <QDBusConnection>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <cstdint>

namespace desktop {

// Posts desktop notifications through the notification server of the session bus
// (org.freedesktop.Notifications). Posting never waits for the server: without one, or without a
// session bus, nothing is shown and nothing else happens.
class DesktopNotifications : public QObject {
  Q_OBJECT

 public:
  DesktopNotifications(QString ApplicationName, QIcon Icon,
                       QDBusConnection Bus = QDBusConnection::sessionBus());

  // Shows Summary and Body with normal urgency, in place of this object's previous notification
  // while the server still shows it (it has not reported it closed, and the server is the one that
  // showed it); otherwise as a new one.
  void Notify(const QString& Summary, const QString& Body);

 private:
  // The hints sent with every notification: urgency, the icon's picture and, if the program has
  // one, its desktop entry.
  QVariantMap Hints() const;

  QString applicationName_;
  QIcon icon_;
  QDBusConnection bus_;
  // The notification still open, 0 for none: a server updates a closed one silently, in its
  // history only, and a restarted server hands out the same ids again for others.
  std::uint32_t openId_ = 0;

 private Q_SLOTS:
  void NotificationClosed(uint Id, uint Reason);
};

}  // namespace desktop
