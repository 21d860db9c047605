// SPDX-License-Identifier: MIT
#include "desktop/ExportedTrayMenu.h"

#include <QAction>
#include <QEvent>

namespace desktop {

ExportedTrayMenu::ExportedTrayMenu(QObject* Parent) : QObject(Parent) {}

void ExportedTrayMenu::Export(QMenu& Menu, QWidget& Window) {
  if (window_ != nullptr) window_->removeEventFilter(this);
  Offer(false);
  trayMenu_ = &Menu;
  window_ = &Window;
  Window.installEventFilter(this);
  Offer(!Window.isVisible());
}

// The exported menu shares the tray menu's actions, so a host's click runs the same command.
void ExportedTrayMenu::Offer(bool Offered) {
  for (QAction* action : exported_.actions()) exported_.removeAction(action);
  if (Offered && trayMenu_ != nullptr) exported_.addActions(trayMenu_->actions());
}

bool ExportedTrayMenu::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == window_ && (Event->type() == QEvent::Show || Event->type() == QEvent::Hide)) {
    // A window minimized the ordinary way gets a hide event too, yet counts as visible.
    Offer(!window_->isVisible());
  }
  return QObject::eventFilter(Watched, Event);
}

}  // namespace desktop
