// SPDX-License-Identifier: MIT
// Ending a window manager's move of a window that the pointer no longer drives.
#pragma once

class QWindow;

namespace desktop {

// Tells the window manager to drop a move of Window it was asked for on a button press
// (QWindow::startSystemMove) and has not carried out: the button came up before it took the
// pointer. KWin otherwise starts such a move late and keeps it running with no button down, and
// the window follows the pointer until the next click. A move already under way is not the
// caller's to see: its release goes to the window manager. Nothing off X11.
void CancelSystemMove(QWindow& Window);

}  // namespace desktop
