// SPDX-License-Identifier: MIT
// The INI-file classes: TIniFile on the settings file, through the profile-file (INI) functions
// with the semantics the Windows ones have, and TRegIniFile on the hive.
// - "[" name "]" starts a section (the name trimmed, text after "]" ignored); "key = value" is an
//   entry; a line without "=" is no entry; no inline comments; CRLF, LF and CR end lines alike;
// - a UTF-8 byte-order mark at the start belongs to no line and stays when the file is rewritten;
// - section and key names are matched case-insensitively after trimming blanks; the first of
//   repeated sections and the first of repeated keys win;
// - a write rewrites only the line it concerns; every other line stays byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/IntegerText.h"
#include "platform/Object.h"
#include "platform/RegistryHive.h"

namespace platform {

// Size of the reader's buffer: a result holds at most ProfileBufferSize - 1 characters.
inline constexpr std::size_t ProfileBufferSize = 2048;

// GetPrivateProfileStringA: the value with the blanks around it and one pair of matching outer
// quotes removed; Default (without trailing blanks) when the section, the key or the file is
// missing or the file cannot be read; cut to ProfileBufferSize - 1 characters, and at the first
// NUL (the result is a C string).
std::string GetPrivateProfileString(std::string_view Section, std::string_view Key,
                                    std::string_view Default, const std::string& FileName);

// WritePrivateProfileStringA: a null Value deletes the key, a null Key the whole section; a missing
// file is created, and the file is written with WriteFileAtomicallyOrInPlace. All three null asks
// to write out cached contents: nothing is cached, so that succeeds at once. False, with nothing
// changed, when the write cannot be represented (a null Section, a line break in a name or value,
// "]" in the section name, "=" in the key name or "[" at its start), or the file (for a new file,
// its folder) refuses writing.
bool WritePrivateProfileString(const char* Section, const char* Key, const char* Value,
                               const std::string& FileName);

// The INI-file class. Creating it neither opens nor checks the file. Integers are read by
// TryStrToInt, the default when that fails; flags are any integer but 0.
//
// With a UserCopy path it maps file virtualization as Windows does it for a program folder that
// users can't write: reads take the user's copy when it exists, else FileName. A write goes to the
// copy when it exists; else to FileName when that file (or, for a new file, its folder) takes the
// write; else the copy is made, starting as a copy of FileName, and takes the write.
class TIniFile : public TObject {
 public:
  explicit TIniFile(std::string FileName, std::string UserCopy = {})
      : fileName_(std::move(FileName)), userCopy_(std::move(UserCopy)) {}

  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default) const;
  std::int32_t ReadInteger(const std::string& Section, const std::string& Ident,
                           std::int32_t Default) const {
    return TryStrToInt(ReadString(Section, Ident, "")).value_or(Default);
  }
  bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const {
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
  }
  // Raise EIniFileException "Unable to write to %s" with the full path of the file that refused.
  void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
  void WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value) {
    WriteString(Section, Ident, IntToStr(Value));
  }
  void WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
    WriteString(Section, Ident, Value ? "1" : "0");
  }

 private:
  const std::string& ReadTarget() const;
  const std::string& WriteTarget() const;

  std::string fileName_;
  std::string userCopy_;
};

// The registry-INI class on the hive: a section is a key path, a value is decimal text. A path that
// begins with "\" is taken from HKEY_CURRENT_USER (the backslash removed), any other from the key
// this object holds open, or from HKEY_CURRENT_USER when it holds none. Keys are opened with full
// access; closing one does not flush it.
class TRegIniFile : public TObject {
 public:
  explicit TRegIniFile(RegistryHive& Hive) : hive_(Hive) {}
  ~TRegIniFile() override { hive_.CloseKey(currentKey_); }

  // Opens Key and holds it open, creating it (and its missing levels) when CanCreate.
  bool OpenKey(const std::string& Key, bool CanCreate);
  // Raises ERegistryException "Invalid data type for '%s'" (Name) for data that is not text.
  std::int32_t ReadInteger(const std::string& Section, const std::string& Name,
                           std::int32_t Default);
  bool ReadBool(const std::string& Section, const std::string& Name, bool Default) {
    return ReadInteger(Section, Name, Default ? 1 : 0) != 0;
  }
  // Raise ERegistryException "Failed to create key %s" (Section as passed) or
  // "Failed to set data for '%s'" (Name).
  void WriteInteger(const std::string& Section, const std::string& Name, std::int32_t Value) {
    WriteText(Section, Name, IntToStr(Value));
  }
  void WriteBool(const std::string& Section, const std::string& Name, bool Value) {
    WriteText(Section, Name, Value ? "1" : "0");
  }

 private:
  HKEY Open(const std::string& Path, bool Create) const;  // 0 when that fails
  void WriteText(const std::string& Section, const std::string& Name, const std::string& Text);

  RegistryHive& hive_;
  HKEY currentKey_ = 0;  // 0: none held open
};

}  // namespace platform
