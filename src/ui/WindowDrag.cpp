// SPDX-License-Identifier: MIT
#include "ui/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "desktop/SystemMove.h"

namespace ui {

bool WindowDrag::Press(QMouseEvent& Event) {
  if (Event.button() != Qt::LeftButton) return false;
  Event.accept();
  QWindow* native = window_.windowHandle();
  handedOver_ = native != nullptr && native->startSystemMove();
  if (handedOver_) return true;
  // No window manager to hand the move to: follow the mouse ourselves.
  offset_ = Event.globalPosition().toPoint() - window_.frameGeometry().topLeft();
  return true;
}

bool WindowDrag::Move(const QMouseEvent& Event) {
  if (!offset_ || !(Event.buttons() & Qt::LeftButton)) return false;
  window_.move(Event.globalPosition().toPoint() - *offset_);
  return true;
}

// A release that reaches the window after the move was handed over means the window manager never
// took the pointer: its move, should it start now, would run with no button down.
void WindowDrag::Release(const QMouseEvent& Event) {
  if (Event.button() != Qt::LeftButton) return;
  offset_.reset();
  QWindow* native = window_.windowHandle();
  if (std::exchange(handedOver_, false) && native != nullptr) desktop::CancelSystemMove(*native);
}

}  // namespace ui
