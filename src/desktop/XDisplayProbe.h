// SPDX-License-Identifier: MIT
// Whether an X display accepts the program, asked before the toolkit starts.
#pragma once

namespace desktop {

// True when a connection to Display (a $DISPLAY value) is accepted now: the server runs and lets
// this user in. The connection is closed again at once.
bool XDisplayAnswers(const char* Display);

}  // namespace desktop
