// SPDX-License-Identifier: MIT
#include "desktop/TrayHost.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <utility>

namespace desktop {

namespace {

// Serves as the bus name, the interface name and the prefix-free name of the property's interface
// alike.
const QString WatcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString HostNamePrefix = QStringLiteral("org.kde.StatusNotifierHost-");
// A service watcher follows a pattern as the bus's namespace of whole name components (org.kde
// and below), the hosts' names among them; "org.kde.*" would name none.
const QString HostNamePattern = QStringLiteral("org.kde*");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");

// Properties.Get answers with a variant, so both callers unpack a QDBusVariant before reading the
// bool.
QDBusMessage HostRegisteredQuery() {
  QDBusMessage get = QDBusMessage::createMethodCall(
      WatcherName, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
      QStringLiteral("Get"));
  get << WatcherName << QStringLiteral("IsStatusNotifierHostRegistered");
  return get;
}

}  // namespace

StatusNotifierHosts::StatusNotifierHosts(QDBusConnection Bus, std::function<void()> OnChange,
                                         QObject* Parent)
    : QObject(Parent), bus_(std::move(Bus)), onChange_(std::move(OnChange)) {
  // Without a bus nothing is followed: watcher_ stays null, and Hosted and WatcherRuns answer
  // false.
  if (!bus_.isConnected()) return;
  watcher_ =
      new QDBusServiceWatcher(WatcherName, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString&, const QString&, const QString& NewOwner) {
            WatcherChanged(NewOwner);
          });
  auto* hostNames = new QDBusServiceWatcher(HostNamePattern, bus_,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(hostNames, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString& Name, const QString&, const QString& NewOwner) {
            // The pattern lets through every name below org.kde, so the others are dropped here.
            // An empty new owner means the name was given up.
            if (Name.startsWith(HostNamePrefix)) HostNameChanged(Name, !NewOwner.isEmpty());
          });
  // Heard from whichever program owns the name, at any path: KDE's watcher speaks from the path of
  // its daemon's module too.
  bus_.connect(QString(), QString(), WatcherName, QStringLiteral("StatusNotifierHostRegistered"),
               this, SLOT(HostCame()));
  // These connections look the slots up by name at run time, so HostCame and HostWent must stay
  // declared as slots.
  bus_.connect(QString(), QString(), WatcherName, QStringLiteral("StatusNotifierHostUnregistered"),
               this, SLOT(HostWent()));
}

// hosted_ has three states: empty until something is known, then true or false. Only the empty
// state leads to the blocking calls; after that the signal handlers keep the value current.
bool StatusNotifierHosts::Hosted() {
  if (!hosted_) {
    if (!bus_.isConnected()) return false;
    const QDBusReply<QString> owner = bus_.interface()->serviceOwner(WatcherName);
    watcherOwner_ = owner.isValid() ? owner.value() : QString();
    // With no owner the call is skipped, since a call to an unowned name could make the bus start
    // a program for it. The default reply holds an empty variant, which reads as false.
    const QDBusReply<QDBusVariant> reply =
        watcherOwner_.isEmpty() ? QDBusReply<QDBusVariant>() : bus_.call(HostRegisteredQuery());
    hosted_ = reply.isValid() && reply.value().variant().toBool();
  }
  if (!hostNamesListed_) ListHostNames();
  // The watcher's word alone is not enough: a host name seen before must still be there too.
  return *hosted_ && HostNamesAllowHost();
}

void StatusNotifierHosts::ListHostNames() {
  hostNamesListed_ = true;
  const QDBusReply<QStringList> names = bus_.interface()->registeredServiceNames();
  for (const QString& name : names.value()) {
    // HostNameChanged may have added a name before this first listing, so one already known is not
    // added twice.
    if (name.startsWith(HostNamePrefix) && !hostNames_.contains(name)) hostNames_.append(name);
  }
  // Once true it stays true, so an empty list later means that the hosts have gone, not that they
  // own no names.
  hostNamesSeen_ = hostNamesSeen_ || !hostNames_.isEmpty();
}

// With no host name ever seen, the watcher's word stands and this is true. After one host name
// came and went, the list is empty but seen, and this is false until another appears.
bool StatusNotifierHosts::HostNamesAllowHost() const {
  return !hostNamesSeen_ || !hostNames_.isEmpty();
}

void StatusNotifierHosts::HostNameChanged(const QString& Name, bool Owned) {
  // Removed first in either case, so a name passing straight from one owner to another is listed
  // once.
  hostNames_.removeAll(Name);
  if (Owned) hostNames_.append(Name);
  hostNamesSeen_ = hostNamesSeen_ || Owned;
  onChange_();
}

bool StatusNotifierHosts::WatcherRuns() const {
  // Tests whether hosted_ holds a value, not what the value is. Once it does, the owner on record
  // answers and the bus need not be asked.
  if (hosted_) return !watcherOwner_.isEmpty();
  return bus_.isConnected() && bus_.interface()->isServiceRegistered(WatcherName);
}

void StatusNotifierHosts::Register(const QString& Item) {
  // Kept even when no watcher runs, as WatcherChanged goes through this list for each one that
  // takes the name.
  items_.append(Item);
  if (WatcherRuns()) RegisterWithWatcher(Item);
}

// A watcher that starts knows no item yet, and one that ends takes its host along.
void StatusNotifierHosts::WatcherChanged(const QString& NewOwner) {
  watcherOwner_ = NewOwner;
  if (NewOwner.isEmpty()) {
    // An ended watcher is a known state, so this is false rather than empty, and Hosted does not
    // ask again.
    hosted_ = false;
    onChange_();
    return;
  }
  for (const QString& item : items_) RegisterWithWatcher(item);
  AskWhetherHosted();
}

void StatusNotifierHosts::HostCame() {
  // The signal can arrive before Hosted was ever called, with no owner on record. Asking then
  // brings both the state and the owner, and onChange_ runs when the answer is in.
  if (watcherOwner_.isEmpty()) return AskWhetherHosted();
  hosted_ = true;
  onChange_();
}

// The watcher may know more hosts than the one that went.
void StatusNotifierHosts::HostWent() {
  AskWhetherHosted();
}

// Does not block: until the answer comes, Hosted goes on with the old value. An error counts as no
// host, and onChange_ runs either way.
void StatusNotifierHosts::AskWhetherHosted() {
  auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(HostRegisteredQuery()), this);
  connect(pending, &QDBusPendingCallWatcher::finished, this,
          [this](QDBusPendingCallWatcher* Answer) {
            const QDBusPendingReply<QDBusVariant> reply = *Answer;
            Answer->deleteLater();
            // The sender of the answer is taken as the owner only where none is on record.
            if (reply.isValid() && watcherOwner_.isEmpty()) watcherOwner_ = reply.reply().service();
            hosted_ = reply.isValid() && reply.value().variant().toBool();
            onChange_();
          });
}

void StatusNotifierHosts::RegisterWithWatcher(const QString& Item) {
  QDBusMessage registration = QDBusMessage::createMethodCall(
      WatcherName, WatcherPath, WatcherName, QStringLiteral("RegisterStatusNotifierItem"));
  registration << Item;
  // Nothing waits for the answer: a watcher that refuses has no place for the icon anyway.
  bus_.asyncCall(registration);
}

}  // namespace desktop
