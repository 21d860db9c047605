// SPDX-License-Identifier: MIT
// The small text rules the file formats share: blanks, line breaks, letter case, hex digits,
// folders.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A blank is a space or a tab; line ends are not blanks.
// Inline, like the rest of the per-byte rules: the file parsers call them on every byte and name.
inline bool IsBlank(char C) {
  return C == ' ' || C == '\t';
}

inline std::string_view TrimLeft(std::string_view Text) {
  while (!Text.empty() && IsBlank(Text.front())) Text.remove_prefix(1);
  return Text;
}

inline std::string_view TrimRight(std::string_view Text) {
  while (!Text.empty() && IsBlank(Text.back())) Text.remove_suffix(1);
  return Text;
}

inline std::string_view Trim(std::string_view Text) {
  return TrimRight(TrimLeft(Text));
}

// Whether Text holds a CR or an LF.
inline bool HasLineBreak(std::string_view Text) {
  return Text.find_first_of("\r\n") != std::string_view::npos;
}

// The letter in upper case for 'a'..'z'; every other byte as it is (no locale, no UTF-8).
inline char UpperAscii(char C) {
  return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
}

// Whether two names are equal once ASCII letters are folded to one case; every other byte must
// match exactly. Equality only: folding to upper or to lower case gives the same answer here, since
// the bytes between 'Z' and 'a' ('[', '^', '_' ...) fold to themselves either way; only an ordering
// of names would tell the two foldings apart.
inline bool SameNameIgnoringCase(std::string_view A, std::string_view B) {
  return std::equal(A.begin(), A.end(), B.begin(), B.end(),
                    [](char X, char Y) { return UpperAscii(X) == UpperAscii(Y); });
}

// The value of one hexadecimal digit, either case; nothing for any other byte.
inline std::optional<int> HexDigitValue(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return std::nullopt;
}

// The folder part of a path: "." for a bare file name, "/" for a file at the root.
inline std::string FolderOf(const std::string& Path) {
  const std::size_t slash = Path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : Path.substr(0, slash);
}

}  // namespace platform
