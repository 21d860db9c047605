// SPDX-License-Identifier: MIT
// The few X11 requests Qt makes no call for: the program's connection, atoms by name, properties
// and what the window manager supports.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace desktop {

// The program's X connection; null off X11. Other platforms (offscreen among them) may speak to
// an X server too, for their own ends.
xcb_connection_t* X11Connection();

xcb_window_t RootOf(xcb_connection_t* Connection);

// Create makes the atom on the server if need be; OnlyIfExists answers XCB_ATOM_NONE for a name
// nobody interned, so a look-up of a property or selection that cannot exist creates nothing.
enum class AtomLookup { Create, OnlyIfExists };

// The atom, or XCB_ATOM_NONE when the server does not answer.
xcb_atom_t InternAtom(xcb_connection_t* Connection, const char* Name, AtomLookup Lookup);

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Up to Longest 32-bit units of Window's property Name of Type; null when the server has none.
ReplyPointer<xcb_get_property_reply_t> Property(xcb_connection_t* Connection, xcb_window_t Window,
                                                xcb_atom_t Name, xcb_atom_t Type,
                                                std::uint32_t Longest);

// Whether the window manager lists Name in _NET_SUPPORTED on the root window.
bool WindowManagerSupports(xcb_connection_t* Connection, const char* Name);

}  // namespace desktop
