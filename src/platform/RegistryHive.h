// SPDX-License-Identifier: MIT
// The user's registry hive: keys opened by handle, values read and set, kept in one text file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HiveFile.h"
#include "platform/HiveText.h"
#include "platform/WinTypes.h"

namespace platform {

// Handles of open registry keys. HKEY_CURRENT_USER is predefined and always open.
using HKEY = std::uint32_t;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;

enum class RegStatus {
  Success,
  NotFound,       // no such key or value
  InvalidName,    // an empty level inside a path, a name too long or with a line break
  InvalidHandle,  // a handle that is not open
  WriteFailed,    // the hive file could not be replaced (or a damaged one could not be kept)
};

// The current user's registry hive, kept in one HiveFile. Every call reads the file afresh and
// every change replaces it atomically, so two programs that write one after the other keep the
// later values and a crash never leaves half a file. Setting a value to what it already is
// changes nothing and writes nothing.
class RegistryHive {
 public:
  explicit RegistryHive(std::string HivePath) : file_(std::move(HivePath)) {}
  RegistryHive(const RegistryHive&) = delete;
  RegistryHive& operator=(const RegistryHive&) = delete;

  // SubKey is relative to Parent, levels separated by "\"; the empty path opens Parent again.
  // CreateKey creates every missing level.
  RegStatus CreateKey(HKEY Parent, std::string_view SubKey, HKEY& Result);
  RegStatus OpenKey(HKEY Parent, std::string_view SubKey, HKEY& Result);
  RegStatus QueryValue(HKEY Key, std::string_view Name, RegValue& Value) const;
  RegStatus SetValue(HKEY Key, std::string_view Name, DWORD Type, std::string_view Data);
  RegStatus CloseKey(HKEY Key);

 private:
  friend struct RegistryHiveProbe;  // lets tests count the keys left open
  const std::vector<std::string>* LevelsOf(HKEY Key) const;
  RegStatus WalkTo(HKEY Parent, std::string_view SubKey, bool Create, HKEY& Result);
  HKEY Remember(std::vector<std::string> Levels);

  mutable HiveFile file_;
  std::map<HKEY, std::vector<std::string>> openKeys_;
  HKEY nextHandle_ = 1;
};

}  // namespace platform
