// SPDX-License-Identifier: MIT
#include "desktop/SystemMove.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace desktop {

namespace {

constexpr std::uint32_t MoveDirection = 8;       // _NET_WM_MOVERESIZE_MOVE
constexpr std::uint32_t NormalApplication = 1;   // the request's source indication
constexpr std::uint32_t LongestAtomList = 1024;  // _NET_SUPPORTED entries read

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t AtomNamed(xcb_connection_t* Connection, const char* Name) {
  const ReplyPointer<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          Connection,
          xcb_intern_atom(Connection, 0, static_cast<std::uint16_t>(std::strlen(Name)), Name),
          nullptr),
      &std::free);
  return reply ? reply->atom : XCB_ATOM_NONE;
}

// The window manager lists the requests it takes in _NET_SUPPORTED on the root window.
bool WindowManagerTakes(xcb_connection_t* Connection, xcb_window_t Root, xcb_atom_t Request) {
  const xcb_atom_t supported = AtomNamed(Connection, "_NET_SUPPORTED");
  const ReplyPointer<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          Connection,
          xcb_get_property(Connection, 0, Root, supported, XCB_ATOM_ATOM, 0, LongestAtomList),
          nullptr),
      &std::free);
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int index = 0; index < count; ++index) {
    if (atoms[index] == Request) return true;
  }
  return false;
}

bool StartX11Move(xcb_connection_t* Connection, QWindow& Window, const QPoint& GrabbedAt) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
  const xcb_atom_t moveResize = AtomNamed(Connection, "_NET_WM_MOVERESIZE");
  if (moveResize == XCB_ATOM_NONE || !WindowManagerTakes(Connection, root, moveResize))
    return false;
  // The window system counts device pixels.
  const qreal ratio = Window.devicePixelRatio();
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = static_cast<xcb_window_t>(Window.winId());
  request.type = moveResize;
  request.data.data32[0] = static_cast<std::uint32_t>(std::lround(GrabbedAt.x() * ratio));
  request.data.data32[1] = static_cast<std::uint32_t>(std::lround(GrabbedAt.y() * ratio));
  request.data.data32[2] = MoveDirection;
  request.data.data32[3] = XCB_BUTTON_INDEX_1;
  request.data.data32[4] = NormalApplication;
  // The window manager can take the pointer only once this program lets go of it.
  xcb_ungrab_pointer(Connection, XCB_CURRENT_TIME);
  xcb_send_event(Connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(Connection);
  return true;
}

}  // namespace

bool StartSystemMove(QWindow& Window, const QPoint& GrabbedAt) {
  // Other platforms (offscreen among them) may speak to an X server too, for their own ends.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
      x11->connection() == nullptr) {
    return Window.startSystemMove();
  }
  return StartX11Move(x11->connection(), Window, GrabbedAt);
}

}  // namespace desktop
