// SPDX-License-Identifier: MIT
#include "desktop/ExportedTrayMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

namespace desktop {

ExportedTrayMenu::ExportedTrayMenu(QObject* Parent) : QObject(Parent), toFront_(new QAction(this)) {
  connect(toFront_, &QAction::triggered, this, &ExportedTrayMenu::BringWindowToFront);
}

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
  if (Offered && trayMenu_ != nullptr) return exported_.addActions(trayMenu_->actions());
  // The application's title is set by the time the window shows.
  toFront_->setText(QCoreApplication::applicationName());
  exported_.addAction(toFront_);
}

void ExportedTrayMenu::BringWindowToFront() {
  if (window_ == nullptr) return;
  if (window_->isMinimized()) window_->showNormal();
  window_->raise();
  window_->activateWindow();
}

bool ExportedTrayMenu::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == window_ && (Event->type() == QEvent::Show || Event->type() == QEvent::Hide)) {
    // A window minimized the ordinary way gets a hide event too, yet counts as visible.
    Offer(!window_->isVisible());
  }
  return QObject::eventFilter(Watched, Event);
}

}  // namespace desktop
