// SPDX-License-Identifier: MIT
// The profile-file (INI) functions: read and write one key of a settings file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The profile-file (INI) functions with the semantics the Windows ones have:
// - "[" name "]" starts a section (the name trimmed, text after "]" ignored); "key = value" is an
//   entry; a line without "=" is no entry; no inline comments; CRLF, LF and CR end lines alike;
// - a UTF-8 byte-order mark at the start belongs to no line and stays when the file is rewritten;
// - section and key names are matched case-insensitively after trimming blanks; the first of
//   repeated sections and the first of repeated keys win;
// - a write rewrites only the line it concerns; every other line stays byte for byte.

// Size of the reader's buffer: a result holds at most ProfileBufferSize - 1 characters.
inline constexpr std::size_t ProfileBufferSize = 2048;

// GetPrivateProfileStringA: the value with the blanks around it and one pair of matching outer
// quotes removed; Default (without trailing blanks) when the section, the key or the file is
// missing or the file cannot be read; cut to ProfileBufferSize - 1 characters, and at the first
// NUL (the result is a C string). Section and Key must not be null (listing names is not offered).
std::string GetPrivateProfileString(std::string_view Section, std::string_view Key,
                                    std::string_view Default, const std::string& FileName);

// WritePrivateProfileStringA: a null Value deletes the key, a null Key deletes the whole section;
// the file is written with WriteFileAtomicallyOrInPlace (so a write that changes no byte writes
// nothing); a missing file is created. All of Section, Key and Value null asks to write out cached
// contents; nothing is cached, so that succeeds at once. Returns false, with nothing changed, when
// the write cannot be represented (a name or value holding a line break, a section name holding
// "]", a key name holding "=" or starting with "[", a null Section), or the file refuses writing
// (or, for a new file, its folder), or the folder is missing.
bool WritePrivateProfileString(const char* Section, const char* Key, const char* Value,
                               const std::string& FileName);

}  // namespace platform
