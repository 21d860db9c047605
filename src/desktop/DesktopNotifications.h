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
 public:
  DesktopNotifications(QString ApplicationName, QIcon Icon,
                       QDBusConnection Bus = QDBusConnection::sessionBus());

  // Shows Summary and Body with normal urgency, in place of this object's previous notification
  // if the server still shows it.
  void Notify(const QString& Summary, const QString& Body);

  // The hints sent with every notification: urgency, the icon's picture and, if the program has
  // one, its desktop entry.
  QVariantMap Hints() const;

 private:
  QString applicationName_;
  QIcon icon_;
  QDBusConnection bus_;
  std::uint32_t lastId_ = 0;
};

}  // namespace desktop
