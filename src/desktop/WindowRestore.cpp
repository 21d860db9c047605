// SPDX-License-Identifier: MIT
#include "desktop/WindowRestore.h"

#include <QWidget>

namespace desktop {

void ShowRestored(QWidget& Window) {
  Window.showNormal();
  Window.raise();
  Window.activateWindow();
}

}  // namespace desktop
