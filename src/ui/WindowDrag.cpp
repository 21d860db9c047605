// SPDX-License-Identifier: MIT
#include "ui/WindowDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "desktop/SystemMove.h"

namespace ui {

bool WindowDrag::Press(QMouseEvent& Event) {
  if (Event.button() != Qt::LeftButton) return false;
  Event.accept();
  pressedAt_ = Event.globalPosition().toPoint();
  offset_.reset();
  return true;
}

bool WindowDrag::Move(const QMouseEvent& Event) {
  if (!pressedAt_ || !(Event.buttons() & Qt::LeftButton)) return false;
  if (!offset_ && !StartsMoving(Event)) return true;
  window_.move(Event.globalPosition().toPoint() - *offset_);
  return true;
}

// A window manager's move started on the press itself can outlive a quick click (KWin's does, on
// an inactive window): the move starts only once the pointer has gone the drag distance, from the
// point pressed, so the window does not lag behind by that distance.
bool WindowDrag::StartsMoving(const QMouseEvent& Event) {
  const QPoint travelled = Event.globalPosition().toPoint() - *pressedAt_;
  if (travelled.manhattanLength() < QApplication::startDragDistance()) return false;
  QWindow* native = window_.windowHandle();
  if (native != nullptr && desktop::StartSystemMove(*native, *pressedAt_)) {
    pressedAt_.reset();
    return false;
  }
  // No window manager to hand the move to: follow the mouse ourselves.
  offset_ = *pressedAt_ - window_.frameGeometry().topLeft();
  return true;
}

void WindowDrag::Release(const QMouseEvent& Event) {
  if (Event.button() != Qt::LeftButton) return;
  pressedAt_.reset();
  offset_.reset();
}

}  // namespace ui
