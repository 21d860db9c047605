// SPDX-License-Identifier: MIT
#include "ui/WebSite.h"

#include <QWidget>

namespace ui {

void OpenWebSite(QWidget& Window, platform::IShellExecute& Shell) {
  // winId() gives Window a native handle if it has none yet, so the call always names an owner.
  Shell.ShellExecuteA(static_cast<platform::HWND>(Window.winId()), "Open", WebSiteAddress, nullptr,
                      nullptr, platform::SW_SHOWNORMAL);
}

}  // namespace ui
