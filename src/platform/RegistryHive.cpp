// SPDX-License-Identifier: MIT
#include "platform/RegistryHive.h"

#include <utility>

namespace platform {
namespace {

const std::vector<std::string> RootLevels;

HiveKey* Find(HiveKey& Root, const std::vector<std::string>& Levels) {
  HiveKey* key = &Root;
  for (auto level = Levels.begin(); key != nullptr && level != Levels.end(); ++level)
    key = key->FindSubKey(*level);
  return key;
}

}  // namespace

const std::vector<std::string>* RegistryHive::LevelsOf(HKEY Key) const {
  if (Key == HKEY_CURRENT_USER) return &RootLevels;
  const auto open = openKeys_.find(Key);
  return open != openKeys_.end() ? &open->second : nullptr;
}

HKEY RegistryHive::Remember(std::vector<std::string> Levels) {
  while (nextHandle_ == 0 || nextHandle_ == HKEY_CURRENT_USER || openKeys_.count(nextHandle_) != 0)
    ++nextHandle_;
  const HKEY handle = nextHandle_++;
  openKeys_.emplace(handle, std::move(Levels));
  return handle;
}

RegStatus RegistryHive::CreateKey(HKEY Parent, std::string_view SubKey, HKEY& Result) {
  return WalkTo(Parent, SubKey, true, Result);
}

RegStatus RegistryHive::OpenKey(HKEY Parent, std::string_view SubKey, HKEY& Result) {
  return WalkTo(Parent, SubKey, false, Result);
}

// The handle remembers the levels as the hive spells them.
RegStatus RegistryHive::WalkTo(HKEY Parent, std::string_view SubKey, bool Create, HKEY& Result) {
  const auto* parent = LevelsOf(Parent);
  if (parent == nullptr) return RegStatus::InvalidHandle;
  const auto below = SplitKeyPath(SubKey);
  if (!below || parent->size() + below->size() > MaxKeyDepth) return RegStatus::InvalidName;

  std::vector<std::string> levels = *parent;
  HiveKey* key = Find(file_.Load(), levels);
  bool created = false;
  for (auto level = below->begin(); key != nullptr && level != below->end(); ++level) {
    HiveKey* next = key->FindSubKey(*level);
    created = created || (Create && next == nullptr);
    key = next == nullptr && Create ? &key->SubKey(*level) : next;
    if (key != nullptr) levels.push_back(key->Name);
  }
  if (key == nullptr) return RegStatus::NotFound;
  if (created && !file_.Store()) return RegStatus::WriteFailed;
  Result = Remember(std::move(levels));
  return RegStatus::Success;
}

RegStatus RegistryHive::QueryValue(HKEY Key, std::string_view Name, RegValue& Value) const {
  const auto* levels = LevelsOf(Key);
  if (levels == nullptr) return RegStatus::InvalidHandle;
  const HiveKey* key = Find(file_.Load(), *levels);
  const HiveValue* value = key != nullptr ? key->FindValue(Name) : nullptr;
  if (value == nullptr) return RegStatus::NotFound;
  Value = value->Value;
  return RegStatus::Success;
}

RegStatus RegistryHive::SetValue(HKEY Key, std::string_view Name, DWORD Type,
                                 std::string_view Data) {
  const auto* levels = LevelsOf(Key);
  if (levels == nullptr) return RegStatus::InvalidHandle;
  if (!IsValidValueName(Name)) return RegStatus::InvalidName;

  HiveKey* key = Find(file_.Load(), *levels);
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

}  // namespace platform
