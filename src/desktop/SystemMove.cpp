// SPDX-License-Identifier: MIT
#include "desktop/SystemMove.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "desktop/XcbAtom.h"

namespace desktop {

namespace {

constexpr std::uint32_t CancelDirection = 11;   // _NET_WM_MOVERESIZE_CANCEL
constexpr std::uint32_t NormalApplication = 1;  // the request's source indication

}  // namespace

void CancelSystemMove(QWindow& Window) {
  // Other platforms (offscreen among them) may speak to an X server too, for their own ends.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
      x11->connection() == nullptr) {
    return;
  }
  xcb_connection_t* connection = x11->connection();
  const xcb_atom_t moveResize =
      InternAtom(connection, "_NET_WM_MOVERESIZE", AtomLookup::OnlyIfExists);
  if (moveResize == XCB_ATOM_NONE) return;
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = static_cast<xcb_window_t>(Window.winId());
  request.type = moveResize;
  request.data.data32[2] = CancelDirection;
  request.data.data32[3] = XCB_BUTTON_INDEX_1;
  request.data.data32[4] = NormalApplication;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
}

}  // namespace desktop
