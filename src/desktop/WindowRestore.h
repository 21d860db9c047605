// SPDX-License-Identifier: MIT
// The window-level steps of minimizing and restoring, which the application, the shell and the
// dialogs share.
#pragma once

class QWidget;

namespace desktop {

// Shows a minimized or hidden window in its normal state, in front of the others and active.
void ShowRestored(QWidget& Window);

}  // namespace desktop
