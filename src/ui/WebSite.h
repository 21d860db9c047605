// SPDX-License-Identifier: MIT
// The maker's web site: its address, its link text, and opening it in the browser.
#pragma once

#include <QLatin1String>
#include <string_view>

#include "platform/ShellApi.h"

class QWidget;

namespace ui {

// The maker's web site. Fixed at build time; nothing read at run time ever reaches the shell call.
inline constexpr char WebSiteAddress[] = "https://example.com";

// The address as the dialogs' links show it: without its scheme. Plain pointer arithmetic on the
// array, as GCC's UBSan checks make string_view searches unusable in constant expressions.
inline constexpr QLatin1String WebSiteLinkText(WebSiteAddress + 8, sizeof WebSiteAddress - 9);
static_assert(std::string_view(WebSiteAddress).starts_with("https://"));

// Opens WebSiteAddress in the default browser on behalf of Window. The shell's answer is not looked
// at: a failing browser start shows nothing of ours and leaves Window usable.
void OpenWebSite(QWidget& Window, platform::IShellExecute& Shell);

}  // namespace ui
