// SPDX-License-Identifier: MIT
// The registry-INI class on the current user's hive.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Object.h"
#include "platform/RegistryHive.h"

namespace platform {

// The registry-INI class on the current user's hive. Its root key is HKEY_CURRENT_USER; every key
// it opens or creates is opened with full access; closing a key does not flush it.
//
// Key paths: one that begins with "\" is taken from the root key (the backslash removed); any other
// is taken from the key this object holds open, or from the root key when it holds none.
class TRegIniFile : public TObject {
 public:
  explicit TRegIniFile(RegistryHive& Hive);
  ~TRegIniFile() override;  // closes the key it holds open

  // Opens Key by the key-path rule, creating it (and its missing levels) when CanCreate.
  bool OpenKey(const std::string& Key, bool CanCreate);
  void CloseKey();

  std::int32_t ReadInteger(const std::string& Section, const std::string& Name,
                           std::int32_t Default);
  bool ReadBool(const std::string& Section, const std::string& Name, bool Default);
  // Raise ERegistryException "Failed to create key %s" (Section as passed) or
  // "Failed to set data for '%s'" (Name).
  void WriteInteger(const std::string& Section, const std::string& Name, std::int32_t Value);
  void WriteBool(const std::string& Section, const std::string& Name, bool Value);

 private:
  // The key Path names by the key-path rule, opened (created when Create); 0 when that fails.
  HKEY Open(const std::string& Path, bool Create) const;
  void WriteText(const std::string& Section, const std::string& Name, const std::string& Text);

  RegistryHive& hive_;
  HKEY currentKey_ = 0;  // 0: none held open
};

}  // namespace platform
