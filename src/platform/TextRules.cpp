// SPDX-License-Identifier: MIT
#include "platform/TextRules.h"

namespace platform {

// Cuts the path before its last slash, so "/a/b.ini" gives "/a" and "a/" gives "a".
std::string FolderOf(const std::string& Path) {
  const std::size_t slash = Path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : Path.substr(0, slash);
}

}  // namespace platform
