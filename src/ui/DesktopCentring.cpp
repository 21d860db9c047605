// SPDX-License-Identifier: MIT
#include "ui/DesktopCentring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "desktop/FrameExtents.h"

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

// The window's own size with the frame the window manager announces now: the widget's and the
// toolkit's records of the frame can lag, still saying "no frame" after it is drawn. A fixed-size
// window's size is its fixed one: while the window manager takes the window in hand it can report
// a passing size of a few pixels (KWin does), which put the window's corner at the centre.
// Before a window manager that announces its frames has announced this one, the window has none
// yet: the toolkit's own guess then, from the frame window still being set up, can be far off.
QMargins FrameOf(const QWindow& Handle) {
  if (const auto announced = desktop::AnnouncedFrameExtents(Handle)) return *announced;
  return desktop::WindowManagerAnnouncesFrames() ? QMargins() : Handle.frameMargins();
}

QSize OuterSize(const QWidget& Window) {
  const QWindow* handle = Window.windowHandle();
  if (handle == nullptr) return Window.frameGeometry().size();
  return Window.size().expandedTo(Window.minimumSize()).grownBy(FrameOf(*handle));
}

// Where the frame's corner is now, by the window's place on the screen and the frame announced.
QPoint SeenFramePosition(const QWindow& Handle) {
  const QMargins frame = FrameOf(Handle);
  const QPoint client =
      desktop::ClientPositionOnScreen(Handle).value_or(Handle.geometry().topLeft());
  return client - QPoint(frame.left(), frame.top());
}

// How often a frame the window manager placed elsewhere is put back at the centre.
constexpr int LongestCorrections = 6;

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

DesktopCentring::DesktopCentring(QWidget& Window)
    : QObject(&Window), window_(Window), frameWatch_(new desktop::FrameExtentsWatch(Window, [this] {
        // KWin may announce an empty frame first and the real one later, after the window was
        // seen at the centre its own size made: a frame that grows moves the centre.
        if (settled_ && window_.windowHandle() != nullptr &&
            SeenFramePosition(*window_.windowHandle()) == requested_) {
          settled_ = false;
        }
        if (!settled_) SettleOnceFramed();
      })) {
  Window.installEventFilter(this);
}

bool DesktopCentring::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched != &window_) return false;
  switch (Event->type()) {
    case QEvent::Show:
      askedBefore_.clear();
      requested_ = PlaceAtDesktopCentre(window_);
      missedBy_.reset();
      corrections_ = 0;
      settled_ = false;
      break;
    case QEvent::Move:
      // A window manager can carry out one of the earlier requests after the place was seen right.
      if (settled_ && window_.windowHandle() != nullptr &&
          AskedEarlier(SeenFramePosition(*window_.windowHandle()))) {
        settled_ = false;
      }
      if (!settled_) SettleOnceFramed();
      break;
    case QEvent::Resize:
    case QEvent::WindowActivate:
      if (!settled_) SettleOnceFramed();
      break;
    default:
      break;
  }
  return false;
}

// The window manager frames and places the window after it is shown, and tells of each step with
// a move or resize, or the activation; a frame seen elsewhere than the centre (KWin puts it at
// its own place now and then, before or after the activation) is put back, a few times at most,
// so that a window manager that never places it as asked is not asked for ever. Once the active
// window's frame is seen at the centre, later moves are the user's.
void DesktopCentring::SettleOnceFramed() {
  const QWindow* handle = window_.windowHandle();
  if (handle == nullptr || !window_.isVisible()) return;
  const QPoint centred = CentredFramePosition(window_);
  const QPoint seen = SeenFramePosition(*handle);
  if (seen == centred) {
    // A frame the window manager will still announce may call for one more move.
    const bool framed = desktop::AnnouncedFrameExtents(*handle).has_value() ||
                        !desktop::WindowManagerAnnouncesFrames();
    settled_ = framed && window_.isActiveWindow();
    return;
  }
  if (corrections_ >= LongestCorrections) {
    settled_ = true;
    return;
  }
  ++corrections_;
  // A window manager that announces no frames and puts the window off by the same amount twice,
  // or puts the client where the frame was asked for (i3 does), is asked for a place off by as
  // much the other way. The second sign is seen at once: asking again for a place the window
  // manager already answered brings no event when the answer is the same, and a place seen on
  // the way (before the window manager has dealt with the last request) spoils the first sign.
  // One that announces frames (KWin) can miss by the same amount on its way, then obey.
  const QPoint missedBy = seen - requested_;
  const QMargins frame = FrameOf(*handle);
  const bool clientWhereFrameAsked =
      !frame.isNull() && missedBy == -QPoint(frame.left(), frame.top());
  const bool steadyMiss =
      (missedBy == missedBy_ || clientWhereFrameAsked) && !desktop::WindowManagerAnnouncesFrames();
  missedBy_ = missedBy;
  AskFor(steadyMiss ? centred - missedBy : centred);
}

void DesktopCentring::AskFor(const QPoint& FramePosition) {
  if (FramePosition != requested_) askedBefore_.push_back(requested_);
  requested_ = FramePosition;
  MoveFrameTo(window_, requested_);
}

// The place seen is one asked for before the last request, and so not where the user put it.
bool DesktopCentring::AskedEarlier(const QPoint& FramePosition) const {
  return FramePosition != requested_ &&
         std::find(askedBefore_.begin(), askedBefore_.end(), FramePosition) != askedBefore_.end();
}

}  // namespace ui
