// SPDX-License-Identifier: MIT
// A menu for D-Bus tray hosts: the com.canonical.dbusmenu object over a QMenu's actions.
#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMenu>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <utility>
#include <vector>

namespace desktop {

// An item of the menu with its properties and, for the root (id 0), its items.
struct MenuLayout {
  int Id = 0;
  QVariantMap Properties;
  std::vector<MenuLayout> Children;
};

// An item's properties, as a host asks for a group of items.
struct MenuItemProperties {
  int Id = 0;
  QVariantMap Properties;
};

// One of a group of events a host sends at once.
struct MenuEvent {
  int Id = 0;
  QString EventId;
  QDBusVariant Data;
  uint Timestamp = 0;
};

QDBusArgument& operator<<(QDBusArgument& Argument, const MenuLayout& Layout);
const QDBusArgument& operator>>(const QDBusArgument& Argument, MenuLayout& Layout);
QDBusArgument& operator<<(QDBusArgument& Argument, const MenuItemProperties& Item);
const QDBusArgument& operator>>(const QDBusArgument& Argument, MenuItemProperties& Item);
QDBusArgument& operator<<(QDBusArgument& Argument, const MenuEvent& Event);
const QDBusArgument& operator>>(const QDBusArgument& Argument, MenuEvent& Event);

// The items of a flat QMenu as hosts read them: a root (id 0) whose children are the menu's
// actions (labels with "_" before the mnemonic, separators, enabled and visible), numbered for
// as long as the action lives. A host's "clicked" triggers the action once the event loop runs,
// so a command that opens a modal dialog does not hold up the host's call. Any change of the
// menu's actions raises the revision, announced once per turn of the event loop by
// LayoutUpdated. Register it on a bus connection with ExportAllContents; Menu must outlive it.
class DBusMenu : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
  Q_PROPERTY(uint Version READ Version)
  Q_PROPERTY(QString TextDirection READ TextDirection)
  Q_PROPERTY(QString Status READ Status)
  Q_PROPERTY(QStringList IconThemePath READ IconThemePath)

 public:
  explicit DBusMenu(QMenu& Menu, QObject* Parent = nullptr);

  uint Version() const { return 3; }
  QString TextDirection() const { return QStringLiteral("ltr"); }
  QString Status() const { return QStringLiteral("normal"); }
  QStringList IconThemePath() const { return {}; }

 public Q_SLOTS:
  uint GetLayout(int ParentId, int RecursionDepth, const QStringList& PropertyNames,
                 desktop::MenuLayout& Layout);
  QList<desktop::MenuItemProperties> GetGroupProperties(const QList<int>& Ids,
                                                        const QStringList& PropertyNames);
  QDBusVariant GetProperty(int Id, const QString& Name);
  void Event(int Id, const QString& EventId, const QDBusVariant& Data, uint Timestamp);
  QList<int> EventGroup(const QList<desktop::MenuEvent>& Events);
  bool AboutToShow(int Id);
  QList<int> AboutToShowGroup(const QList<int>& Ids, QList<int>& IdErrors);

 Q_SIGNALS:
  void LayoutUpdated(uint Revision, int Parent);

 private:
  QAction* ActionOf(int Id) const;
  int IdOf(QAction* Action);
  QVariantMap PropertiesOf(QAction* Action) const;
  void Changed();
  bool eventFilter(QObject* Watched, QEvent* Happened) override;

  QPointer<QMenu> menu_;
  std::vector<std::pair<QPointer<QAction>, int>> ids_;
  int nextId_ = 1;
  uint revision_ = 1;
  bool announcing_ = false;
};

// Makes the menu's types known to the D-Bus marshaller; once, before a menu is registered.
void RegisterMenuTypes();

}  // namespace desktop

Q_DECLARE_METATYPE(desktop::MenuLayout)
Q_DECLARE_METATYPE(desktop::MenuItemProperties)
Q_DECLARE_METATYPE(desktop::MenuEvent)
