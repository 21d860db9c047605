// SPDX-License-Identifier: MIT
// The small text rules both settings formats share: blanks (spaces and tabs; line ends are not
// blanks), line breaks, ASCII case, folders.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

inline std::string_view TrimLeft(std::string_view Text) {
  while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t')) Text.remove_prefix(1);
  return Text;
}

inline std::string_view TrimRight(std::string_view Text) {
  while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t')) Text.remove_suffix(1);
  return Text;
}

inline std::string_view Trim(std::string_view Text) {
  return TrimRight(TrimLeft(Text));
}

inline bool HasLineBreak(std::string_view Text) {
  return Text.find_first_of("\r\n") != std::string_view::npos;
}

// ASCII letters in upper case; every other byte as it is (no locale, no UTF-8). Folding down
// instead would match the same names: the bytes between 'Z' and 'a' fold to themselves.
inline std::string UpperCase(std::string_view Text) {
  std::string upper(Text);
  for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return upper;
}

inline bool SameNameIgnoringCase(std::string_view A, std::string_view B) {
  return A.size() == B.size() && UpperCase(A) == UpperCase(B);
}

// "." for a bare file name, "/" for a file at the root.
inline std::string FolderOf(const std::string& Path) {
  const std::size_t slash = Path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : Path.substr(0, slash);
}

}  // namespace platform
