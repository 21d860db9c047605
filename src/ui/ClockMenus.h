// SPDX-License-Identifier: MIT
// Named actions and menu items of the clock's menus.
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QWidget>

namespace ui {

// An action with its object name, owned by Parent.
QAction* MakeAction(QObject* Parent, const char* Name, const QString& Caption);

// A menu item with its object name.
QAction* AddItem(QMenu* Menu, const char* Name, const QString& Caption);

// A menu item of its own for an action: each menu names its items (Settings1, Settings2), so
// the menus cannot share the action itself. The item follows the action's caption and state.
QAction* AddActionItem(QMenu* Menu, const char* Name, QAction* Action);

// A separator with its object name.
void AddSeparator(QMenu* Menu, const char* Name);

// Pops Menu up where Control is right-clicked (or asked for its menu from the keyboard).
void ShowMenuFor(QWidget* Control, QMenu* Menu);

}  // namespace ui
