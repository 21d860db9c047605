#pragma once

#include <string_view>

#include "platform/ShellApi.h"

class QImage;
class QString;
class QWidget;

namespace ui {

// The maker's web site. Fixed at build time; nothing read at run time ever reaches the shell call.
inline constexpr char WebSiteAddress[] = "https://example.com";

// The address as the dialogs' links show it: without its scheme. Plain pointer arithmetic on the
// array, as GCC's UBSan checks make string_view searches unusable in constant expressions.
inline constexpr std::string_view WebSiteLinkText(WebSiteAddress + 8, sizeof WebSiteAddress - 9);
static_assert(std::string_view(WebSiteAddress).starts_with("https://"));

// Opens WebSiteAddress in the default browser on behalf of Window. The shell's answer is not looked
// at: a failing browser start shows nothing of ours and leaves Window usable.
void OpenWebSite(QWidget& Window, platform::IShellExecute& Shell);

// Reads an embedded picture (":/" + Name) with the reader of the format its name ends in, alone.
// Left to guess, Qt tries every image plugin there is on it, which loads them all and their
// libraries for good. A null image when the picture is missing or unreadable.
QImage EmbeddedImage(const QString& Name);

}  // namespace ui
