// SPDX-License-Identifier: MIT
// Moving a frameless window by its surface, as a title bar would.
#pragma once

#include <QPoint>
#include <QPointF>
#include <memory>

class QMouseEvent;
class QWidget;

namespace desktop {
class SystemMove;
}

namespace ui {

// Moves a frameless window by a left-button drag on its surface: once the pointer has gone the
// desktop's drag distance from the press (on Wayland at the press), the window manager moves it
// where it can (the point pressed staying under the pointer), otherwise the window follows the
// mouse itself. A click,
// however quick, leaves no move running. Presses the window's controls keep for themselves never
// reach it.
class WindowDrag {
 public:
  explicit WindowDrag(QWidget& Window);
  ~WindowDrag();
  WindowDrag(const WindowDrag&) = delete;
  WindowDrag& operator=(const WindowDrag&) = delete;

  // Each is handed the window's mouse event and returns false when the event is none of the
  // drag's, for the window's default handling.
  bool Press(QMouseEvent& Event);
  bool Move(const QMouseEvent& Event);
  // The window's default handling follows in any case.
  void Release(const QMouseEvent& Event);

 private:
  enum class Phase {
    Idle,
    Pressed,     // the button is down and the pointer has not yet gone the drag distance
    HandedOver,  // the window manager was asked to move the window
    Following,   // the window follows the mouse itself
  };

  Phase Begin(const QMouseEvent& Event);
  Phase HandOver();

  QWidget& window_;
  Phase phase_ = Phase::Idle;
  QPointF pressedAt_;  // global, as precise as the event: the window system counts device pixels
  QPoint grip_;        // the point pressed, from the window's frame
  // The last move handed over; kept past its release, which it may itself be delivering.
  std::unique_ptr<desktop::SystemMove> handedOver_;
};

}  // namespace ui
