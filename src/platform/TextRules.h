// The small text rules the file formats share: blanks, line breaks, letter case, hex digits,
// folders.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A blank is a space or a tab; line ends are not blanks.
bool IsBlank(char C);
std::string_view TrimLeft(std::string_view Text);
std::string_view TrimRight(std::string_view Text);
std::string_view Trim(std::string_view Text);

// Whether Text holds a CR or an LF.
bool HasLineBreak(std::string_view Text);

// The letter in upper case for 'a'..'z'; every other byte as it is (no locale, no UTF-8).
char UpperAscii(char C);

// Whether two names are equal once ASCII letters are folded to one case; every other byte must
// match exactly. Equality only: folding to upper or to lower case gives the same answer here, since
// the bytes between 'Z' and 'a' ('[', '^', '_' ...) fold to themselves either way; only an ordering
// of names would tell the two foldings apart.
bool SameNameIgnoringCase(std::string_view A, std::string_view B);

// The value of one hexadecimal digit, either case; nothing for any other byte.
std::optional<int> HexDigitValue(char C);

// The folder part of a path: "." for a bare file name, "/" for a file at the root.
std::string FolderOf(const std::string& Path);

}  // namespace platform
