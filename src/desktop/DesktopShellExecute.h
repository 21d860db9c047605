// SPDX-License-Identifier: MIT
// The shell's open verb on Linux: web addresses go to the desktop's browser.
#pragma once

#include <QUrl>
#include <functional>

#include "platform/ShellApi.h"

namespace desktop {

// Hands a web address to the desktop's browser without waiting for it; true when handed on.
using UrlLauncher = std::function<bool(const QUrl&)>;

// Starts xdg-open detached, so the calling window stays usable whatever the browser does.
bool StartDefaultBrowser(const QUrl& Address);

// The shell's "open a document", for web addresses only: the verb "Open" (any case) with an
// absolute http or https address goes to the browser; everything else is refused. Never blocks and
// reports nothing; the answer follows the shell's convention (above 32 on success).
class DesktopShellExecute final : public platform::IShellExecute {
 public:
  explicit DesktopShellExecute(UrlLauncher Launch = StartDefaultBrowser);

  std::intptr_t ShellExecuteA(platform::HWND Wnd, const char* Operation, const char* File,
                              const char* Parameters, const char* Directory, int ShowCmd) override;

 private:
  UrlLauncher launch_;
};

}  // namespace desktop
