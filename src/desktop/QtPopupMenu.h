// SPDX-License-Identifier: MIT
// A QMenu as the tray component's popup menu.
#pragma once

#include <QMenu>
#include <QPoint>
#include <QPointer>

#include "platform/PopupMenu.h"

namespace desktop {

// A QMenu offered as the tray component's popup menu. The menu is not owned; once it is gone,
// Popup does nothing.
class QtPopupMenu : public platform::TPopupMenu {
 public:
  explicit QtPopupMenu(QMenu* ShownMenu) : menu_(ShownMenu) {}

  // Shows the menu at the screen point and returns when it has closed.
  void Popup(int X, int Y) override {
    if (menu_ != nullptr) menu_->exec(QPoint(X, Y));
  }

 private:
  QPointer<QMenu> menu_;
};

}  // namespace desktop
