// SPDX-License-Identifier: MIT
// The application icon at every size and scale it is shown at.
#pragma once

#include <QIcon>

namespace ui {

// The stopwatch icon: at a ratio of 1 and the stored sizes (16, 22, 32, 48 and 64 pixels) the
// stored pictures, at any other size, or at a window's or notification area's device pixel
// ratio, drawn for that many device pixels, so that no one sees a picture scaled up or down.
QIcon ApplicationIcon();

}  // namespace ui
