// SPDX-License-Identifier: MIT
#include "ui/DesktopCentring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace ui {

QRect VirtualDesktop() {
  QRect desktop;
  for (const QScreen* screen : QGuiApplication::screens()) desktop |= screen->geometry();
  return desktop;
}

QPoint DesktopCentre(const QRect& Desktop, const QSize& WindowSize) {
  return {std::max(0, (Desktop.width() - WindowSize.width()) / 2),
          std::max(0, (Desktop.height() - WindowSize.height()) / 2)};
}

namespace {

// The outer size as the window system knows it now; the widget's own idea of its frame can lag.
QSize OuterSize(const QWidget& Window) {
  const QWindow* handle = Window.windowHandle();
  return handle ? handle->frameGeometry().size() : Window.frameGeometry().size();
}

QPoint CentredFramePosition(const QWidget& Window) {
  return DesktopCentre(VirtualDesktop(), OuterSize(Window));
}

// Asks the window manager to put the frame's corner at FramePosition itself (north-west gravity).
// QWidget::move() would send the client's corner instead, worked out from the widget's record of
// its frame margins; that record can still say "no frame" after the frame is drawn, and the window
// then lands a frame's thickness too high and too far left.
void MoveFrameTo(QWidget& Window, const QPoint& FramePosition) {
  if (QWindow* handle = Window.windowHandle()) handle->setFramePosition(FramePosition);
}

}  // namespace

QPoint PlaceAtDesktopCentre(QWidget& Window) {
  const QPoint centred = CentredFramePosition(Window);
  // Keeps the widget's own record in step, and places windows on any platform.
  Window.move(centred);
  MoveFrameTo(Window, centred);
  return centred;
}

DesktopCentring::DesktopCentring(QWidget& Window) : QObject(&Window), window_(Window) {
  Window.installEventFilter(this);
}

bool DesktopCentring::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched != &window_) return false;
  if (Event->type() == QEvent::Show) {
    placedAt_ = PlaceAtDesktopCentre(window_);
    settled_ = false;
  } else if (Event->type() == QEvent::WindowActivate && !settled_) {
    settled_ = true;
    SettleOnceFramed();
  }
  return false;
}

// By now the window manager has told the frame's size; the frame itself is wherever it was asked
// to be, so only a different outer size, or a frame found elsewhere, calls for another move.
void DesktopCentring::SettleOnceFramed() {
  const QPoint centred = CentredFramePosition(window_);
  const QWindow* handle = window_.windowHandle();
  const bool seenElsewhere = handle && handle->framePosition() != centred;
  if (centred != placedAt_ || seenElsewhere) MoveFrameTo(window_, centred);
}

}  // namespace ui
