// SPDX-License-Identifier: MIT
// An icon for D-Bus tray hosts: the org.kde.StatusNotifierItem object on the session bus.
#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <functional>

namespace desktop {

// One picture of an icon as the hosts read it: ARGB32 pixels in network byte order.
struct ItemPixmap {
  int Width = 0;
  int Height = 0;
  QByteArray Pixels;
};
using ItemPixmaps = QList<ItemPixmap>;

// The tip: an icon name and pictures (none here), a title and a text.
struct ItemToolTip {
  QString IconName;
  ItemPixmaps Pixmaps;
  QString Title;
  QString Text;
};

QDBusArgument& operator<<(QDBusArgument& Argument, const ItemPixmap& Pixmap);
const QDBusArgument& operator>>(const QDBusArgument& Argument, ItemPixmap& Pixmap);
QDBusArgument& operator<<(QDBusArgument& Argument, const ItemToolTip& Tip);
const QDBusArgument& operator>>(const QDBusArgument& Argument, ItemToolTip& Tip);

// The object a StatusNotifierItem host reads and calls: the icon, its tip and the path of its
// menu (com.canonical.dbusmenu), with the host's clicks reported as the activations a tray icon
// has. Left click (Activate) is a Trigger, middle click (SecondaryActivate) a MiddleClick, and a
// host that shows no menu itself asks for a Context; scrolling does nothing. Register it on a bus
// connection with ExportAllContents; it announces a new picture or tip by its signals (the
// title and status never change).
class StatusNotifierItem : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
  Q_PROPERTY(QString Category READ Category)
  Q_PROPERTY(QString Id READ Id)
  Q_PROPERTY(QString Title READ Title)
  Q_PROPERTY(QString Status READ Status)
  Q_PROPERTY(QString IconName READ IconName)
  Q_PROPERTY(QList<desktop::ItemPixmap> IconPixmap READ IconPixmap)
  Q_PROPERTY(desktop::ItemToolTip ToolTip READ ToolTip)
  Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
  Q_PROPERTY(QDBusObjectPath Menu READ Menu)

 public:
  using Activation = std::function<void(QSystemTrayIcon::ActivationReason)>;

  // Title names the item in the hosts' lists and its tip; MenuPath is where its menu is exported.
  // Heard tells whether a watcher may hear the item's signals now: without one nobody listens,
  // and a tip that changes every second would cost a wakeup each time (a host that comes later
  // reads the properties afresh).
  StatusNotifierItem(QString Title, QDBusObjectPath MenuPath, Activation OnActivated,
                     std::function<bool()> Heard, QObject* Parent = nullptr);

  void SetIcon(const QIcon& Icon);
  void SetToolTip(const QString& Text);

  QString Category() const { return QStringLiteral("ApplicationStatus"); }
  QString Id() const { return title_; }
  QString Title() const { return title_; }
  QString Status() const { return QStringLiteral("Active"); }
  // No themed name: the hosts draw the pictures.
  QString IconName() const { return {}; }
  ItemPixmaps IconPixmap() const { return pixmaps_; }
  ItemToolTip ToolTip() const { return {{}, {}, tip_, {}}; }
  bool ItemIsMenu() const { return false; }
  QDBusObjectPath Menu() const { return menuPath_; }

 public Q_SLOTS:
  void Activate(int X, int Y);
  void SecondaryActivate(int X, int Y);
  void ContextMenu(int X, int Y);
  void Scroll(int Delta, const QString& Orientation);

 Q_SIGNALS:
  void NewIcon();
  void NewToolTip();

 private:
  QString title_;
  QDBusObjectPath menuPath_;
  Activation onActivated_;
  std::function<bool()> heard_;
  ItemPixmaps pixmaps_;
  QString tip_;
};

// Makes the item's types known to the D-Bus marshaller; once, before an item is registered.
void RegisterItemTypes();

}  // namespace desktop

Q_DECLARE_METATYPE(desktop::ItemPixmap)
Q_DECLARE_METATYPE(desktop::ItemToolTip)
