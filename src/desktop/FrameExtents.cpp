// SPDX-License-Identifier: MIT
#include "desktop/FrameExtents.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "desktop/X11Calls.h"

namespace desktop {

namespace {

// Reads the frame sizes the X window manager publishes for a window and the place of its client
// area on the screen, both turned from device into logical pixels. Without an X11 connection the
// two readers give nullopt and WindowManagerAnnouncesFrames gives false. FrameExtentsWatch covers
// later changes: as a native event filter it picks out property changes of its own window and
// queues the callback, which can then read the extents anew.
constexpr char ExtentsName[] = "_NET_FRAME_EXTENTS";

}  // namespace

std::optional<QMargins> AnnouncedFrameExtents(const QWindow& Window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return std::nullopt;
  const xcb_atom_t extents = InternAtom(connection, ExtentsName, AtomLookup::OnlyIfExists);
  if (extents == XCB_ATOM_NONE) return std::nullopt;
  const auto reply = Property(connection, static_cast<xcb_window_t>(Window.winId()), extents,
                              XCB_ATOM_CARDINAL, 4);
  // Four 32-bit values make 16 bytes; a property of any other shape is not read, as the indexing
  // below relies on all four.
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
    return std::nullopt;
  // Left, right, top, bottom, in device pixels.
  const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  const qreal ratio = Window.devicePixelRatio();
  const auto logical = [ratio](std::uint32_t Pixels) {
    // Rounds to the nearest pixel: 37 device pixels at a ratio of 1.5 give 24.67, hence 25.
    return static_cast<int>(std::lround(Pixels / ratio));
  };
  // QMargins takes left, top, right, bottom, so the middle two change places: 1, 2, 30, 4 becomes
  // left 1, top 30, right 2, bottom 4.
  return QMargins(logical(sides[0]), logical(sides[2]), logical(sides[1]), logical(sides[3]));
}

std::optional<QPoint> ClientPositionOnScreen(const QWindow& Window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return std::nullopt;
  const xcb_window_t root = RootOf(connection);
  // Translates the window's own origin (0, 0) into root coordinates, which gives the corner of the
  // client area, not of the frame around it.
  const ReplyPointer<xcb_translate_coordinates_reply_t> reply(
      xcb_translate_coordinates_reply(
          connection,
          xcb_translate_coordinates(connection, static_cast<xcb_window_t>(Window.winId()), root, 0,
                                    0),
          nullptr),
      &std::free);
  if (!reply) return std::nullopt;
  const qreal ratio = Window.devicePixelRatio();
  return QPoint(static_cast<int>(std::lround(reply->dst_x / ratio)),
                static_cast<int>(std::lround(reply->dst_y / ratio)));
}

bool WindowManagerAnnouncesFrames() {
  xcb_connection_t* connection = X11Connection();
  return connection != nullptr && WindowManagerSupports(connection, ExtentsName);
}

FrameExtentsWatch::FrameExtentsWatch(QWidget& Window, std::function<void()> Changed)
    : QObject(&Window), window_(&Window), changed_(std::move(Changed)) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  extentsAtom_ = InternAtom(connection, ExtentsName, AtomLookup::OnlyIfExists);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameExtentsWatch::~FrameExtentsWatch() {
  if (extentsAtom_ != 0) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
  if (EventType != "xcb_generic_event_t" || window_ == nullptr) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(Message);
  // The top bit only marks events another client sent, so it is masked off before comparing.
  if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
  const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  // Looked up at each event, since the widget has no window handle until its native window is
  // created.
  const QWindow* native = window_->windowHandle();
  if (change->atom != extentsAtom_ || native == nullptr ||
      change->window != static_cast<xcb_window_t>(native->winId())) {
    return false;
  }
  // After the toolkit itself has taken the change in.
  QMetaObject::invokeMethod(this, changed_, Qt::QueuedConnection);
  // False lets the event travel on to Qt and other filters.
  return false;
}

}  // namespace desktop
