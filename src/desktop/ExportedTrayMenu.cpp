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
  const QEvent::Type type = Event->type();
  // A window minimized the ordinary way gets a hide event too, yet counts as visible; one hidden
  // while minimized gets no second hide event, only the one to its parent.
  if (Watched == window_ && (type == QEvent::Show || type == QEvent::Hide ||
                             type == QEvent::ShowToParent || type == QEvent::HideToParent)) {
    Offer(!window_->isVisible());
  }
  return QObject::eventFilter(Watched, Event);
}

}  // namespace desktop
