// SPDX-License-Identifier: MIT
// The small text rules both settings formats share: blanks, line breaks, ASCII case, folders.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

// Blanks are spaces and tabs; line ends are not blanks.
inline std::string_view TrimLeft(std::string_view Text) {
  return Text.substr(std::min(Text.find_first_not_of(" \t"), Text.size()));
}

inline std::string_view TrimRight(std::string_view Text) {
  return Text.substr(0, Text.find_last_not_of(" \t") + 1);  // npos + 1 == 0
}

inline std::string_view Trim(std::string_view Text) {
  return TrimRight(TrimLeft(Text));
}

inline bool HasLineBreak(std::string_view Text) {
  return Text.find_first_of("\r\n") != std::string_view::npos;
}

// 'a'..'z' in upper case; every other byte as it is (no locale, no UTF-8).
inline char UpperAscii(char C) {
  return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
}

// Equal once ASCII letters are folded to one case. Folding up or down gives the same answer: the
// bytes between 'Z' and 'a' fold to themselves either way.
inline bool SameNameIgnoringCase(std::string_view A, std::string_view B) {
  return std::equal(A.begin(), A.end(), B.begin(), B.end(),
                    [](char X, char Y) { return UpperAscii(X) == UpperAscii(Y); });
}

// The folder part of a path: "." for a bare file name, "/" for a file at the root.
inline std::string FolderOf(const std::string& Path) {
  const std::size_t slash = Path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : Path.substr(0, slash);
}

}  // namespace platform
