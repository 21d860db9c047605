// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QObject>
#include <QTest>
#include <QVariantMap>
#include <memory>
#include <vector>

#include "desktop/DesktopNotifications.h"
#include "support/PrivateSessionBus.h"

namespace {

const QString ServerName = QStringLiteral("org.freedesktop.Notifications");
const QString ServerPath = QStringLiteral("/org/freedesktop/Notifications");
constexpr int LongestWaitMs = 5000;

// A notification server that records each Notify's replaces_id and hands out ids from 1, as a
// freshly started one does; Close() reports a notification closed as a server does when it
// expires or the user dismisses it.
class RecordingNotificationServer : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  explicit RecordingNotificationServer(QDBusConnection Bus) : bus_(std::move(Bus)) {
    bus_.registerObject(ServerPath, this, QDBusConnection::ExportAllSlots);
    bus_.registerService(ServerName);
  }
  ~RecordingNotificationServer() override {
    bus_.unregisterService(ServerName);
    bus_.unregisterObject(ServerPath);
  }

  void Close(uint Id) {
    QDBusMessage closed =
        QDBusMessage::createSignal(ServerPath, ServerName, QStringLiteral("NotificationClosed"));
    closed << Id << 1u;
    bus_.send(closed);
  }

  std::vector<uint> ReplacedIds;

 public Q_SLOTS:
  uint Notify(const QString&, uint ReplacesId, const QString&, const QString&, const QString&,
              const QStringList&, const QVariantMap&, int) {
    ReplacedIds.push_back(ReplacesId);
    return ReplacesId != 0 ? ReplacesId : ++lastId_;
  }

 private:
  QDBusConnection bus_;
  uint lastId_ = 0;
};

class DesktopNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!bus_.IsRunning()) GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    StartServer();
    client_ = bus_.Connect();
    notifications_ = std::make_unique<desktop::DesktopNotifications>(
        QStringLiteral("Quorbel StopWatch"), QIcon(), client_);
  }

  void StartServer() {
    serverBus_ = bus_.Connect();
    server_ = std::make_unique<RecordingNotificationServer>(serverBus_);
  }

  // Posts one notification and waits until its answer has reached the notifications.
  void NotifyAndWait() {
    const std::size_t before = server_->ReplacedIds.size();
    notifications_->Notify(QStringLiteral("Countdown finished"), QStringLiteral("00:00:02 is up"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return server_->ReplacedIds.size() > before; }, LongestWaitMs));
    Deliver();
  }

  void CloseAndWait(uint Id) {
    server_->Close(Id);
    Deliver();
  }

  // Whatever the server has sent is in the client's hands once both have made a round trip to
  // the bus, which keeps each connection's messages in order; the loop then hands it over.
  void Deliver() {
    serverBus_.interface()->isServiceRegistered(ServerName);
    client_.interface()->isServiceRegistered(ServerName);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  support::PrivateSessionBus bus_;
  QDBusConnection serverBus_{QString()};
  QDBusConnection client_{QString()};
  std::unique_ptr<RecordingNotificationServer> server_;
  std::unique_ptr<desktop::DesktopNotifications> notifications_;
};

TEST_F(DesktopNotificationsTest, ANotificationStillOpenIsReplacedByTheNextOne) {
  NotifyAndWait();
  NotifyAndWait();
  EXPECT_EQ(server_->ReplacedIds, (std::vector<uint>{0, 1}));
}

// Found on KDE Plasma: a later end replaced the long-closed first one, silently, in the history.
TEST_F(DesktopNotificationsTest, ANotificationTheServerClosedIsNotReplaced) {
  NotifyAndWait();
  CloseAndWait(1);
  NotifyAndWait();
  EXPECT_EQ(server_->ReplacedIds, (std::vector<uint>{0, 0}));
}

TEST_F(DesktopNotificationsTest, AnotherNotificationClosingLeavesTheOpenOneReplaced) {
  NotifyAndWait();
  CloseAndWait(7);
  NotifyAndWait();
  EXPECT_EQ(server_->ReplacedIds, (std::vector<uint>{0, 1}));
}

// Found on KDE Plasma: a restarted server counts from 1 again, so the old id names another's.
TEST_F(DesktopNotificationsTest, ARestartedServerGetsANewNotification) {
  NotifyAndWait();
  server_.reset();
  StartServer();
  Deliver();
  NotifyAndWait();
  EXPECT_EQ(server_->ReplacedIds, (std::vector<uint>{0}));
}

}  // namespace

#include "DesktopNotificationsTest.moc"
