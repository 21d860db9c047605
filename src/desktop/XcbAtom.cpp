// SPDX-License-Identifier: MIT
#include "desktop/XcbAtom.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace desktop {

xcb_atom_t InternAtom(xcb_connection_t* Connection, const char* Name, AtomLookup Lookup) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(Connection,
                            xcb_intern_atom(Connection, Lookup == AtomLookup::OnlyIfExists,
                                            static_cast<std::uint16_t>(std::strlen(Name)), Name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace desktop
