// SPDX-License-Identifier: MIT
// The menu that D-Bus tray hosts show for the program's icons.
#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace desktop {

// The menu that D-Bus tray hosts (StatusNotifierItem) show for the icons themselves: the tray
// menu's items, offered only while its window is hidden, as the tray component offers its popup
// menu. While the window shows it holds one item, named by the application, that brings the
// window to the front: a host shows its own menu for an item whose menu is empty (a panel's,
// with commands that remove the tray). The exported menu lives as long as this object.
class ExportedTrayMenu : public QObject {
 public:
  explicit ExportedTrayMenu(QObject* Parent = nullptr);

  // Offers Menu's items while Window is hidden. Menu and Window must outlive the icons that show
  // the exported menu.
  void Export(QMenu& Menu, QWidget& Window);

  // The menu the icons hand to D-Bus hosts.
  QMenu& Exported() { return exported_; }
  const QMenu& Exported() const { return exported_; }

 private:
  void Offer(bool Offered);
  void BringWindowToFront();
  bool eventFilter(QObject* Watched, QEvent* Event) override;

  QMenu exported_;
  QAction* toFront_ = nullptr;  // owned by this object
  QPointer<QMenu> trayMenu_;
  QPointer<QWidget> window_;
};

}  // namespace desktop
