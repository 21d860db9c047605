// SPDX-License-Identifier: MIT
// Moving a frameless window by its surface, as a title bar would.
#pragma once

#include <QPoint>
#include <optional>

class QMouseEvent;
class QWidget;

namespace ui {

// Moves a frameless window by a left-button drag on its surface: the window manager moves it
// where it can, otherwise the window follows the mouse itself. A click too quick for the window
// manager's move leaves none running. Presses the window's controls keep
// for themselves never reach it.
class WindowDrag {
 public:
  explicit WindowDrag(QWidget& Window) : window_(Window) {}

  // Each is handed the window's mouse event and returns false when the event is none of the
  // drag's, for the window's default handling.
  bool Press(QMouseEvent& Event);
  bool Move(const QMouseEvent& Event);
  // The window's default handling follows in any case.
  void Release(const QMouseEvent& Event);

 private:
  QWidget& window_;
  std::optional<QPoint> offset_;
  bool handedOver_ = false;  // the window manager was asked to move the window at the press
};

}  // namespace ui
