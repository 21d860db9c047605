// SPDX-License-Identifier: MIT
// A window moved by the window manager, as when its title bar is dragged.
#pragma once

#include <QPoint>

class QWindow;

namespace desktop {

// Asks the window manager to move Window with the pointer while the left button stays down, as
// if the drag had begun with the pointer at GrabbedAt (global coordinates): the window keeps the
// point under GrabbedAt under the pointer, however far the pointer went before the move was
// asked for. False when no window manager takes such moves (the caller then moves the window
// itself). On X11 the request names GrabbedAt; elsewhere the platform's own move starts where
// the pointer is.
bool StartSystemMove(QWindow& Window, const QPoint& GrabbedAt);

}  // namespace desktop
