// SPDX-License-Identifier: MIT
#include "desktop/Compositing.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>

#include "desktop/XcbAtom.h"

namespace desktop {

namespace {

// Answers whether a compositor blends the windows, from the Qt platform name, the session's
// environment and the X display. ProbeCompositing gets the X question as a callback, which
// X11CompositorSelectionOwned fits: it asks SelectionOwner over Qt's own connection and turns the
// owner into a yes or no.
xcb_window_t SelectionOwner(xcb_connection_t* Connection, const char* Name) {
  // Only-if-exists: an atom nobody interned has no owner either.
  const xcb_atom_t name = InternAtom(Connection, Name, AtomLookup::OnlyIfExists);
  if (name == XCB_ATOM_NONE) return XCB_WINDOW_NONE;
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(Connection, xcb_get_selection_owner(Connection, name), nullptr);
  // A failed request yields a null reply, read as no owner. The window is copied out before the
  // reply, which xcb leaves to the caller, is freed.
  const xcb_window_t window = owner != nullptr ? owner->owner : xcb_window_t{XCB_WINDOW_NONE};
  std::free(owner);
  return window;
}

}  // namespace

Compositing ProbeCompositing(const QString& PlatformName, const EnvironmentFunction& Environment,
                             const std::function<bool()>& CompositorSelectionOwned) {
  // A prefix match, so "wayland-egl" counts too.
  if (PlatformName.startsWith(QLatin1String("wayland"))) return Compositing::Present;
  if (PlatformName != QLatin1String("xcb")) return Compositing::Absent;
  return IsWaylandSession(Environment) || CompositorSelectionOwned() ? Compositing::Present
                                                                     : Compositing::Absent;
}

bool X11CompositorSelectionOwned() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // Other platforms may offer the interface too, without a connection.
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  return connection != nullptr && SelectionOwner(connection, "_NET_WM_CM_S0") != XCB_WINDOW_NONE;
}

}  // namespace desktop
