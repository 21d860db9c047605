// SPDX-License-Identifier: MIT
#include "desktop/XDisplayProbe.h"

#include <xcb/xcb.h>

namespace desktop {

bool XDisplayAnswers(const char* Display) {
  xcb_connection_t* connection = xcb_connect(Display, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

}  // namespace desktop
