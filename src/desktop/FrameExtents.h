// SPDX-License-Identifier: MIT
// The frame a window manager draws around a window, as it announces it.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class QWindow;

namespace desktop {

// The frame's thickness on each side (in the toolkit's pixels), read from the window system now,
// as the window manager announced it (_NET_FRAME_EXTENTS on X11); nothing when it has announced
// none yet, or off X11. Unlike QWindow::frameMargins(), never a value kept from before the frame
// was drawn.
std::optional<QMargins> AnnouncedFrameExtents(const QWindow& Window);

// Where Window's client area is on the screen now, as the window system has it (X11: asked of the
// server, in the toolkit's pixels); nothing off X11. The toolkit's own record can still hold a
// place it asked for that the window manager did not grant.
std::optional<QPoint> ClientPositionOnScreen(const QWindow& Window);

// True when the window manager says it announces the frames it draws (X11: _NET_FRAME_EXTENTS in
// _NET_SUPPORTED), so that a window without an announced frame has not been framed yet.
bool WindowManagerAnnouncesFrames();

// Calls Changed on a later turn of the event loop each time the window manager announces a new
// frame for Window's native window; the toolkit sends no event of its own for it. Nothing off
// X11.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  FrameExtentsWatch(QWidget& Window, std::function<void()> Changed);
  ~FrameExtentsWatch() override;

  bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

 private:
  QPointer<QWidget> window_;
  std::function<void()> changed_;
  std::uint32_t extentsAtom_ = 0;
};

}  // namespace desktop
