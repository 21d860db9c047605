// SPDX-License-Identifier: MIT
// The tray menu for D-Bus tray hosts: the com.canonical.dbusmenu object over its actions.
#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMenu>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

namespace desktop {

// An item of the menu with its properties and, for the root (id 0), its items.
struct MenuLayout {
  int Id = 0;
  QVariantMap Properties;
  std::vector<MenuLayout> Children;
};

// An item's id and properties, as a host asks for a group of items.
using MenuItemProperties = QPair<int, QVariantMap>;

// One of a group of events a host sends at once.
struct MenuEvent {
  int Id = 0;
  QString EventId;
  QDBusVariant Data;
  uint Timestamp = 0;
};

QDBusArgument& operator<<(QDBusArgument& Argument, const MenuLayout& Layout);
const QDBusArgument& operator>>(const QDBusArgument& Argument, MenuLayout& Layout);
QDBusArgument& operator<<(QDBusArgument& Argument, const MenuEvent& Event);
const QDBusArgument& operator>>(const QDBusArgument& Argument, MenuEvent& Event);

// The tray menu as D-Bus tray hosts (StatusNotifierItem) read it: the tray menu's items while its
// window is hidden, as the tray component offers its popup menu; while the window shows (also
// minimized the ordinary way), one item named by the application that brings the window to the
// front, since a host shows its own menu for an item whose menu is empty (a panel's, with
// commands that remove the tray). Nothing before Export. The items are a root (id 0) whose
// children are the actions (labels with "_" before the mnemonic, separators, enabled and
// visible), numbered for as long as the action lives. A host's "clicked" triggers the action once
// the event loop runs, so a command that opens a modal dialog does not hold up the host's call.
// Any change of the items raises the revision, announced once per turn of the event loop by
// LayoutUpdated. Register it on a bus connection with ExportAllContents.
class DBusMenu : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
  Q_PROPERTY(uint Version READ Version)
  Q_PROPERTY(QString TextDirection READ TextDirection)
  Q_PROPERTY(QString Status READ Status)
  Q_PROPERTY(QStringList IconThemePath READ IconThemePath)

 public:
  explicit DBusMenu(QObject* Parent = nullptr);

  // Once: offers Menu's items while Window is hidden.
  void Export(QMenu& Menu, QWidget& Window);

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
  // The shell's tests look at the items offered through a peer of their own.
  friend struct QtShellTestPeer;

  QList<QAction*> Offered() const;
  bool TrayMenuOffered() const;
  void BringWindowToFront();
  QAction* ActionOf(int Id) const;
  int IdOf(QAction* Action);
  // The root's or an item's properties; none for an id that names nothing.
  std::optional<QVariantMap> PropertiesOf(int Id) const;
  void Changed();
  bool eventFilter(QObject* Watched, QEvent* Happened) override;

  QAction* toFront_ = nullptr;  // owned by this object
  QPointer<QMenu> trayMenu_;
  QPointer<QWidget> window_;
  std::vector<std::pair<QPointer<QAction>, int>> ids_;
  int nextId_ = 1;
  uint revision_ = 1;
  bool announcing_ = false;
};

// Makes the menu's types known to the D-Bus marshaller; once, before a menu is registered.
void RegisterMenuTypes();

}  // namespace desktop

Q_DECLARE_METATYPE(desktop::MenuLayout)
Q_DECLARE_METATYPE(desktop::MenuEvent)
