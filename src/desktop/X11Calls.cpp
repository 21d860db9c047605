// SPDX-License-Identifier: MIT
#include "desktop/X11Calls.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstring>

namespace desktop {

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr) return nullptr;
  return x11->connection();
}

xcb_window_t RootOf(xcb_connection_t* Connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
}

xcb_atom_t InternAtom(xcb_connection_t* Connection, const char* Name, AtomLookup Lookup) {
  const ReplyPointer<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(Connection,
                            xcb_intern_atom(Connection, Lookup == AtomLookup::OnlyIfExists,
                                            static_cast<std::uint16_t>(std::strlen(Name)), Name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

ReplyPointer<xcb_get_property_reply_t> Property(xcb_connection_t* Connection, xcb_window_t Window,
                                                xcb_atom_t Name, xcb_atom_t Type,
                                                std::uint32_t Longest) {
  return ReplyPointer<xcb_get_property_reply_t>(
      xcb_get_property_reply(
          Connection, xcb_get_property(Connection, 0, Window, Name, Type, 0, Longest), nullptr),
      &std::free);
}

bool WindowManagerSupports(xcb_connection_t* Connection, const char* Name) {
  constexpr std::uint32_t LongestAtomList = 1024;
  const xcb_atom_t supported = InternAtom(Connection, "_NET_SUPPORTED", AtomLookup::OnlyIfExists);
  const xcb_atom_t wanted = InternAtom(Connection, Name, AtomLookup::OnlyIfExists);
  if (supported == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE) return false;
  const auto reply =
      Property(Connection, RootOf(Connection), supported, XCB_ATOM_ATOM, LongestAtomList);
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const auto* end = atoms + xcb_get_property_value_length(reply.get()) / 4;
  return std::find(atoms, end, wanted) != end;
}

}  // namespace desktop
