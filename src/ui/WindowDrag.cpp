// SPDX-License-Identifier: MIT
#include "ui/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

bool WindowDrag::Press(QMouseEvent& Event) {
  if (Event.button() != Qt::LeftButton) return false;
  Event.accept();
  QWindow* native = window_.windowHandle();
  if (native != nullptr && native->startSystemMove()) return true;
  // No window manager to hand the move to: follow the mouse ourselves.
  offset_ = Event.globalPosition().toPoint() - window_.frameGeometry().topLeft();
  return true;
}

bool WindowDrag::Move(const QMouseEvent& Event) {
  if (!offset_ || !(Event.buttons() & Qt::LeftButton)) return false;
  window_.move(Event.globalPosition().toPoint() - *offset_);
  return true;
}

void WindowDrag::Release(const QMouseEvent& Event) {
  if (Event.button() == Qt::LeftButton) offset_.reset();
}

}  // namespace ui
