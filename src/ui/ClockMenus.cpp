// SPDX-License-Identifier: MIT
#include "ui/ClockMenus.h"

namespace ui {

// Makes named actions, menu items and separators, and ties items to shared actions: a change flows
// from the action to its items, a click from an item back to the action.
QAction* MakeAction(QObject* Parent, const char* Name, const QString& Caption) {
  auto* action = new QAction(Caption, Parent);
  action->setObjectName(QLatin1String(Name));
  return action;
}

QAction* AddItem(QMenu* Menu, const char* Name, const QString& Caption) {
  QAction* item = Menu->addAction(Caption);
  item->setObjectName(QLatin1String(Name));
  return item;
}

QAction* AddActionItem(QMenu* Menu, const char* Name, QAction* Action) {
  QAction* item = AddItem(Menu, Name, Action->text());
  const auto follow = [item, Action] {
    item->setText(Action->text());
    item->setEnabled(Action->isEnabled());
    item->setVisible(Action->isVisible());
  };
  // The item is the connection's context, so the lambda is dropped with the item and never writes
  // to a deleted one.
  QObject::connect(Action, &QAction::changed, item, follow);
  QObject::connect(item, &QAction::triggered, Action, &QAction::trigger);
  return item;
}

void AddSeparator(QMenu* Menu, const char* Name) {
  Menu->addSeparator()->setObjectName(QLatin1String(Name));
}

void ShowMenuFor(QWidget* Control, QMenu* Menu) {
  Control->setContextMenuPolicy(Qt::CustomContextMenu);
  // Pos is in Control's coordinates while popup wants screen coordinates.
  QObject::connect(Control, &QWidget::customContextMenuRequested, Menu,
                   [Control, Menu](const QPoint& Pos) { Menu->popup(Control->mapToGlobal(Pos)); });
}

}  // namespace ui
