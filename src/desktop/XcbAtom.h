// SPDX-License-Identifier: MIT
// X atoms by name, for the few X11 requests Qt makes no call for.
#pragma once

#include <xcb/xcb.h>

namespace desktop {

// Create makes the atom on the server if need be; OnlyIfExists answers XCB_ATOM_NONE for a name
// nobody interned, so a look-up of a property or selection that cannot exist creates nothing.
enum class AtomLookup { Create, OnlyIfExists };

// The atom, or XCB_ATOM_NONE when the server does not answer.
xcb_atom_t InternAtom(xcb_connection_t* Connection, const char* Name, AtomLookup Lookup);

}  // namespace desktop
