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

HKEY TRegIniFile::BaseKeyOf(const std::string& Path, std::string& Below) const {
  if (!Path.empty() && Path.front() == '\\') {
    Below = Path.substr(1);
    return HKEY_CURRENT_USER;
  }
  Below = Path;
  return currentKey_ != 0 ? currentKey_ : HKEY_CURRENT_USER;
}

bool TRegIniFile::OpenKey(const std::string& Key, bool CanCreate) {
  std::string below;
  const HKEY base = BaseKeyOf(Key, below);
  HKEY opened = 0;
  const RegStatus status =
      CanCreate ? hive_.CreateKey(base, below, opened) : hive_.OpenKey(base, below, opened);
  if (status != RegStatus::Success) return false;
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
  std::string below;
  const HKEY base = BaseKeyOf(Section, below);
  HKEY key = 0;
  if (hive_.OpenKey(base, below, key) != RegStatus::Success) return Default;
  const KeyCloser closer{hive_, key};

  RegValue value;
  if (hive_.QueryValue(key, Name, value) != RegStatus::Success) return Default;
  std::string text;
  if (!value.Data.empty()) {
    if (!IsTextType(value.Type))
      throw ERegistryException(FormatMessage("Invalid data type for '%s'", Name));
    text = value.Data.substr(0, value.Data.find('\0'));
  }
  return TryStrToInt(text).value_or(Default);
}

bool TRegIniFile::ReadBool(const std::string& Section, const std::string& Name, bool Default) {
  return ReadInteger(Section, Name, Default ? 1 : 0) != 0;
}

void TRegIniFile::WriteText(const std::string& Section, const std::string& Name,
                            const std::string& Text) {
  std::string below;
  const HKEY base = BaseKeyOf(Section, below);
  HKEY key = 0;
  if (hive_.CreateKey(base, below, key) != RegStatus::Success)
    throw ERegistryException(FormatMessage("Failed to create key %s", Section));
  const KeyCloser closer{hive_, key};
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
