#pragma once

#include <cstdint>
#include <string>

#include "Object.h"

namespace platform {

class RegistryHive;

// The registry-INI class on the current user's hive. Its root key is HKEY_CURRENT_USER; every key
// it opens or creates is opened with full access; closing a key does not flush it.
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
  void WriteInteger(const std::string& Section, const std::string& Name, std::int32_t Value);
  void WriteBool(const std::string& Section, const std::string& Name, bool Value);

 private:
  RegistryHive& hive_;
  // Implementation detail owned by RegIniFile.cpp (the currently open key, if any).
  std::uintptr_t currentKey_ = 0;
};

}  // namespace platform
