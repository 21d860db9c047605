// SPDX-License-Identifier: MIT
// The StatusNotifierItem hosts of the session bus, followed for the whole run.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDBusServiceWatcher;

namespace desktop {

// Follows the StatusNotifierWatcher on a bus from construction on: whether a host shows the items
// registered with it, and the items of this program registered with every watcher that takes the
// name, however late it starts or often it restarts. Hosted() may change whenever the watcher's
// name changes owner, the watcher tells that a host came or went, or a host's own bus name
// (org.kde.StatusNotifierHost-...) comes or goes: KDE's watcher keeps reporting a host that
// ended, so where hosts own such names, one of them must be there. OnChange runs after each such
// news (not only on a change). A bus that cannot be reached has no host.
class StatusNotifierHosts : public QObject {
  Q_OBJECT

 public:
  StatusNotifierHosts(QDBusConnection Bus, std::function<void()> OnChange,
                      QObject* Parent = nullptr);

  // True while a watcher owns its name and reports a registered host. The first call asks the
  // watcher and waits for its answer; later ones answer from what the watcher has told since.
  bool Hosted();
  // True while some program owns the watcher's name.
  bool WatcherRuns() const;

  // Registers Item (this connection's name, or an object path on it) with the watcher there is
  // and with every later one.
  void Register(const QString& Item);

 private Q_SLOTS:
  void HostCame();
  void HostWent();

 private:
  void WatcherChanged(const QString& NewOwner);
  void HostNameChanged(const QString& Name, bool Owned);
  void ListHostNames();
  bool HostNamesAllowHost() const;
  void AskWhetherHosted();
  void RegisterWithWatcher(const QString& Item);

  QDBusConnection bus_;
  std::function<void()> onChange_;
  QDBusServiceWatcher* watcher_ = nullptr;
  QString watcherOwner_;
  std::optional<bool> hosted_;
  QStringList items_;
  QStringList hostNames_;       // the hosts' own bus names there are
  bool hostNamesSeen_ = false;  // hosts on this bus own names
  bool hostNamesListed_ = false;
};

}  // namespace desktop
