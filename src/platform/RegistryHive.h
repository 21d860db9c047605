// SPDX-License-Identifier: MIT
// The user's registry hive: keys opened by handle, values read and set, kept in one text file.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/HiveText.h"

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

// The current user's registry hive, kept in one file. Every call reads the file afresh (parsing it
// again only when its bytes changed) and every change replaces it atomically, so two programs that
// write one after the other keep the later values and a crash never leaves half a file. Setting a
// value to what it already is writes nothing. A missing file is an empty hive, and so is one that
// cannot be read, which is never replaced. A file with lines that cannot be understood is copied
// beside itself ("<file>.damaged", then ".damaged.2" and up, the highest the newest) before it is
// first replaced; only the newest five copies are kept, and a copy that cannot be made does not
// stop the change. A change makes the missing folders above the file, private to the user.
class RegistryHive {
 public:
  explicit RegistryHive(std::string HivePath) : path_(std::move(HivePath)) {}
  RegistryHive(const RegistryHive&) = delete;
  RegistryHive& operator=(const RegistryHive&) = delete;

  // SubKey is relative to Parent, levels separated by "\"; the empty path opens Parent again.
  // CreateKey creates every missing level.
  RegStatus CreateKey(HKEY Parent, std::string_view SubKey, HKEY& Result) {
    return WalkTo(Parent, SubKey, true, Result);
  }
  RegStatus OpenKey(HKEY Parent, std::string_view SubKey, HKEY& Result) {
    return WalkTo(Parent, SubKey, false, Result);
  }
  RegStatus QueryValue(HKEY Key, std::string_view Name, RegValue& Value) const;
  RegStatus SetValue(HKEY Key, std::string_view Name, DWORD Type, std::string_view Data);
  RegStatus CloseKey(HKEY Key);

 private:
  friend struct RegistryHiveProbe;                           // lets tests count the keys left open
  const std::vector<std::string>* LevelsOf(HKEY Key) const;  // null for a handle not open
  HiveKey* Find(HKEY Key) const;  // null also when another writer removed the key
  RegStatus WalkTo(HKEY Parent, std::string_view SubKey, bool Create, HKEY& Result);
  HiveKey& Load() const;
  bool Store();  // false, the change forgotten, when the file cannot be replaced

  std::string path_;
  mutable std::optional<FileReadResult> read_;  // nothing: to be parsed again
  mutable std::string bytes_;                   // the file as last read or written
  mutable HiveParseResult parsed_;
  std::map<HKEY, std::vector<std::string>> openKeys_;  // each key's levels, as the hive spells them
  HKEY nextHandle_ = 1;
};

}  // namespace platform
