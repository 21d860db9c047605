// SPDX-License-Identifier: MIT
#include "platform/RegistryHive.h"

#include <utility>

#include "platform/Exceptions.h"

namespace platform {
namespace {

// Closes a key when it goes out of scope, also when an error leaves early.
struct KeyCloser {
  RegistryHive& Hive;
  HKEY Key;
  ~KeyCloser() { Hive.CloseKey(Key); }
};

}  // namespace

const std::vector<std::string>* RegistryHive::LevelsOf(HKEY Key) const {
  static const std::vector<std::string> root;
  if (Key == HKEY_CURRENT_USER) return &root;
  const auto open = openKeys_.find(Key);
  return open != openKeys_.end() ? &open->second : nullptr;
}

// Null also for a key another writer has removed since it was opened.
HiveKey* RegistryHive::Find(HKEY Key) const {
  const auto* levels = LevelsOf(Key);
  if (levels == nullptr) return nullptr;
  HiveKey* key = &file_.Load();
  for (auto level = levels->begin(); key != nullptr && level != levels->end(); ++level)
    key = key->FindSubKey(*level);
  return key;
}

RegStatus RegistryHive::WalkTo(HKEY Parent, std::string_view SubKey, bool Create, HKEY& Result) {
  const auto* parent = LevelsOf(Parent);
  if (parent == nullptr) return RegStatus::InvalidHandle;
  const auto below = SplitKeyPath(SubKey);
  if (!below || parent->size() + below->size() > MaxKeyDepth) return RegStatus::InvalidName;

  std::vector<std::string> levels = *parent;
  HiveKey* key = Find(Parent);
  bool created = false;
  for (auto level = below->begin(); key != nullptr && level != below->end(); ++level) {
    HiveKey* next = key->FindSubKey(*level);
    created = created || (Create && next == nullptr);
    key = next == nullptr && Create ? &key->SubKey(*level) : next;
    if (key != nullptr) levels.push_back(key->Name);
  }
  if (key == nullptr) return RegStatus::NotFound;
  if (created && !file_.Store()) return RegStatus::WriteFailed;
  while (nextHandle_ == 0 || nextHandle_ == HKEY_CURRENT_USER || openKeys_.contains(nextHandle_))
    ++nextHandle_;
  Result = nextHandle_++;
  openKeys_.emplace(Result, std::move(levels));
  return RegStatus::Success;
}

RegStatus RegistryHive::QueryValue(HKEY Key, std::string_view Name, RegValue& Value) const {
  if (LevelsOf(Key) == nullptr) return RegStatus::InvalidHandle;
  const HiveKey* key = Find(Key);
  const HiveValue* value = key != nullptr ? key->FindValue(Name) : nullptr;
  if (value == nullptr) return RegStatus::NotFound;
  Value = value->Value;
  return RegStatus::Success;
}

RegStatus RegistryHive::SetValue(HKEY Key, std::string_view Name, DWORD Type,
                                 std::string_view Data) {
  if (LevelsOf(Key) == nullptr) return RegStatus::InvalidHandle;
  if (!IsValidValueName(Name)) return RegStatus::InvalidName;
  HiveKey* key = Find(Key);
  if (key == nullptr) return RegStatus::NotFound;
  RegValue value{Type, std::string(Data)};
  if (const HiveValue* existing = key->FindValue(Name); existing && existing->Value == value)
    return RegStatus::Success;
  key->Put(Name, std::move(value));
  return file_.Store() ? RegStatus::Success : RegStatus::WriteFailed;
}

RegStatus RegistryHive::CloseKey(HKEY Key) {
  if (Key == HKEY_CURRENT_USER) return RegStatus::Success;
  return openKeys_.erase(Key) != 0 ? RegStatus::Success : RegStatus::InvalidHandle;
}

HKEY TRegIniFile::Open(const std::string& Path, bool Create) const {
  const bool fromRoot = Path.starts_with('\\');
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
  hive_.CloseKey(currentKey_);
  currentKey_ = opened;
  return true;
}

std::int32_t TRegIniFile::ReadInteger(const std::string& Section, const std::string& Name,
                                      std::int32_t Default) {
  const KeyCloser key{hive_, Open(Section, false)};
  RegValue value;
  if (key.Key == 0 || hive_.QueryValue(key.Key, Name, value) != RegStatus::Success) return Default;
  if (!value.Data.empty() && value.Type != REG_SZ && value.Type != REG_EXPAND_SZ)
    throw ERegistryException(FormatMessage("Invalid data type for '%s'", Name));
  return TryStrToInt(value.Data.substr(0, value.Data.find('\0'))).value_or(Default);
}

void TRegIniFile::WriteText(const std::string& Section, const std::string& Name,
                            const std::string& Text) {
  const KeyCloser key{hive_, Open(Section, true)};
  if (key.Key == 0) throw ERegistryException(FormatMessage("Failed to create key %s", Section));
  if (hive_.SetValue(key.Key, Name, REG_SZ, Text + '\0') != RegStatus::Success)
    throw ERegistryException(FormatMessage("Failed to set data for '%s'", Name));
}

}  // namespace platform
