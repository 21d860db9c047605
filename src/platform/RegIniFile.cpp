// SPDX-License-Identifier: MIT
#include "platform/RegIniFile.h"

#include "platform/Exceptions.h"
#include "platform/IntegerText.h"

namespace platform {
namespace {

// Closes a key when it goes out of scope, also when an error leaves early.
struct KeyCloser {
  RegistryHive& Hive;
  HKEY Key;
  ~KeyCloser() { Hive.CloseKey(Key); }
};

bool IsTextType(DWORD Type) {
  return Type == REG_SZ || Type == REG_EXPAND_SZ;
}

}  // namespace

TRegIniFile::TRegIniFile(RegistryHive& Hive) : hive_(Hive) {}

TRegIniFile::~TRegIniFile() {
  CloseKey();
}

HKEY TRegIniFile::Open(const std::string& Path, bool Create) const {
  const bool fromRoot = !Path.empty() && Path.front() == '\\';
  // Zero can stand for "no key held" because RegistryHive hands out no handle of 0. With a key
  // held at "A", the path "B" opens A\B, while "\B" opens B under the root.
  const HKEY base = fromRoot || currentKey_ == 0 ? HKEY_CURRENT_USER : currentKey_;
  const std::string_view below = std::string_view(Path).substr(fromRoot ? 1 : 0);
  HKEY key = 0;
  const RegStatus status =
      Create ? hive_.CreateKey(base, below, key) : hive_.OpenKey(base, below, key);
  return status == RegStatus::Success ? key : 0;
}

bool TRegIniFile::OpenKey(const std::string& Key, bool CanCreate) {
  const HKEY opened = Open(Key, CanCreate);
  if (opened == 0) return false;
  // The new key is opened before the old one closes, because a relative Key is resolved from the
  // old one; a failed open leaves the held key in place.
  CloseKey();
  currentKey_ = opened;
  return true;
}

void TRegIniFile::CloseKey() {
  if (currentKey_ == 0) return;
  hive_.CloseKey(currentKey_);
  currentKey_ = 0;
}

std::int32_t TRegIniFile::ReadInteger(const std::string& Section, const std::string& Name,
                                      std::int32_t Default) {
  const HKEY key = Open(Section, false);
  if (key == 0) return Default;
  // Declared only once the key is open, so the early returns and the throw below all release the
  // handle.
  const KeyCloser closer{hive_, key};

  RegValue value;
  if (hive_.QueryValue(key, Name, value) != RegStatus::Success) return Default;
  // Data of zero length skips the type check and stays empty text. Other data must have a text
  // type and is cut at its first NUL, which WriteText stores as a terminator.
  std::string text;
  if (!value.Data.empty()) {
    if (!IsTextType(value.Type))
      throw ERegistryException(FormatMessage("Invalid data type for '%s'", Name));
    text = value.Data.substr(0, value.Data.find('\0'));
  }
  return TryStrToInt(text).value_or(Default);
}

bool TRegIniFile::ReadBool(const std::string& Section, const std::string& Name, bool Default) {
  // Default passes through as 1 or 0, and a stored integer other than 0 reads as true, so "5" does
  // too.
  return ReadInteger(Section, Name, Default ? 1 : 0) != 0;
}

void TRegIniFile::WriteText(const std::string& Section, const std::string& Name,
                            const std::string& Text) {
  const HKEY key = Open(Section, true);
  if (key == 0) throw ERegistryException(FormatMessage("Failed to create key %s", Section));
  const KeyCloser closer{hive_, key};
  // The terminating NUL is part of the stored data: the integer 7 is kept as the two bytes "7" and
  // NUL.
  if (hive_.SetValue(key, Name, REG_SZ, Text + '\0') != RegStatus::Success)
    throw ERegistryException(FormatMessage("Failed to set data for '%s'", Name));
}

void TRegIniFile::WriteInteger(const std::string& Section, const std::string& Name,
                               std::int32_t Value) {
  WriteText(Section, Name, IntToStr(Value));
}

void TRegIniFile::WriteBool(const std::string& Section, const std::string& Name, bool Value) {
  WriteText(Section, Name, Value ? "1" : "0");
}

}  // namespace platform
