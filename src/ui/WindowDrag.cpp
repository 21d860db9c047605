// SPDX-License-Identifier: MIT
#include "ui/WindowDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "desktop/SystemMove.h"

namespace ui {

WindowDrag::WindowDrag(QWidget& Window) : window_(Window) {}

WindowDrag::~WindowDrag() = default;

bool WindowDrag::Press(QMouseEvent& Event) {
  if (Event.button() != Qt::LeftButton) return false;
  Event.accept();
  phase_ = Phase::Pressed;
  pressedAt_ = Event.globalPosition();
  grip_ = pressedAt_.toPoint() - window_.frameGeometry().topLeft();
  if (desktop::HandOverOnPress()) phase_ = HandOver();
  return true;
}

bool WindowDrag::Move(const QMouseEvent& Event) {
  if (phase_ == Phase::Idle || !(Event.buttons() & Qt::LeftButton)) return false;
  if (phase_ == Phase::Pressed) phase_ = Begin(Event);
  if (phase_ == Phase::Following) window_.move(Event.globalPosition().toPoint() - grip_);
  return true;
}

// A window manager's move asked for on the press itself can start after a quick click's release
// and then run with no button down (KWin, xfwm4 and i3 do so on an inactive window): the move is
// asked for only once the pointer has gone the drag distance with the button held, and from the
// point pressed, so the window does not lag behind by that distance.
WindowDrag::Phase WindowDrag::Begin(const QMouseEvent& Event) {
  const QPoint travelled = (Event.globalPosition() - pressedAt_).toPoint();
  if (travelled.manhattanLength() < QApplication::startDragDistance()) return Phase::Pressed;
  return HandOver();
}

WindowDrag::Phase WindowDrag::HandOver() {
  QWindow* native = window_.windowHandle();
  if (native == nullptr) return Phase::Following;
  handedOver_ = std::make_unique<desktop::SystemMove>(*native);
  switch (handedOver_->Start(pressedAt_)) {
    case desktop::SystemMoveStart::Started:
      return Phase::HandedOver;
    case desktop::SystemMoveStart::ButtonUp:
      return Phase::Idle;
    case desktop::SystemMoveStart::NotOffered:
      break;
  }
  return Phase::Following;
}

void WindowDrag::Release(const QMouseEvent& Event) {
  if (Event.button() == Qt::LeftButton) phase_ = Phase::Idle;
}

}  // namespace ui
