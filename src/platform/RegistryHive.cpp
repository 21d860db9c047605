// SPDX-License-Identifier: MIT
#include "platform/RegistryHive.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <utility>

#include "platform/TextRules.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr unsigned long long CopiesKept = 5;  // of a damaged hive

// A copy under the next number ("<file>.damaged" is 1, "<file>.damaged.<n>" is n), unless one of
// the newest copies already holds these bytes; then the oldest go, so that repeated damage never
// fills the folder.
void KeepDamagedCopy(const std::string& Path, const std::string& Bytes) {
  const std::string file = fs::path(Path).filename();
  // At most 17 digits are accepted, so std::stoull below cannot overflow; a name with a longer
  // number is not counted as a copy.
  const std::regex copy(R"(\.damaged(\.([0-9]{1,17}))?)");
  std::vector<std::pair<unsigned long long, std::string>> copies;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(FolderOf(Path), error)) {
    const std::string name = entry.path().filename();
    // The min keeps substr from throwing on a name shorter than the hive's; such a name then fails
    // starts_with.
    const std::string rest = name.substr(std::min(name.size(), file.size()));
    if (std::smatch number; name.starts_with(file) && std::regex_match(rest, number, copy))
      copies.emplace_back(number[2].matched ? std::stoull(number[2]) : 1, entry.path());
  }
  // Sorting by number, not by name, puts copy 10 after copy 9, so the newest are at the back.
  std::sort(copies.begin(), copies.end());
  // Starts at the fifth copy from the end, or at 0 when there are fewer: with 7 copies, indexes 2
  // to 6 are compared.
  for (std::size_t i = copies.size() - std::min<std::size_t>(copies.size(), CopiesKept);
       i < copies.size(); ++i)
    if (FileHolds(copies[i].second, Bytes)) return;
  const unsigned long long number = copies.empty() ? 1 : copies.back().first + 1;
  const std::string made = Path + ".damaged" + (number == 1 ? "" : "." + std::to_string(number));
  if (!WriteFileAtomically(made, Bytes)) return;
  // Old copies go only after the new one is written, so a failed write costs none. When number is
  // 7, copies 1 and 2 are removed and 3 to 7 stay.
  for (const auto& [old, oldPath] : copies)
    if (old + CopiesKept <= number) ::unlink(oldPath.c_str());
}

}  // namespace

// Keeps the parsed tree while the file still holds bytes_, or while a missing or unreadable file
// gives the same result again. Otherwise the tree is replaced, so a HiveKey pointer must not be
// kept across a later Load.
HiveKey& RegistryHive::Load() const {
  std::string none;
  if (read_ == FileReadResult::Read ? FileHolds(path_, bytes_)
                                    : read_ && ReadFileIfExists(path_, none) == *read_)
    return parsed_.Root;
  read_ = ReadFileIfExists(path_, bytes_);
  parsed_ = read_ == FileReadResult::Read ? ParseHiveText(bytes_) : HiveParseResult();
  return parsed_.Root;
}

// Expects a Load before the change, because read_ tells whether the file was readable. On each
// failing path read_ stays empty, which makes the next Load discard the changed tree.
bool RegistryHive::Store() {
  const bool readable = read_ != FileReadResult::Failed;
  read_.reset();  // the keys hold a change the file may not: unless it is written, parse again
  if (!readable) return false;
  const std::string folder = FolderOf(path_);
  // Creates the parents from the top down: for "/a/b/c" the loop makes "/a" and "/a/b", and the
  // call after it makes the folder itself. Results are ignored because mkdir also fails for a
  // folder that exists; a folder still absent shows up when the write fails.
  for (std::size_t slash = folder.find('/', 1); slash != folder.npos;
       slash = folder.find('/', slash + 1))
    ::mkdir(folder.substr(0, slash).c_str(), 0700);
  ::mkdir(folder.c_str(), 0700);
  // Must come before bytes_ is emptied, since those bytes are what the copy holds. Problems is
  // cleared only after a successful write, so later changes to the rewritten file make no further
  // copy.
  if (!parsed_.Problems.empty()) KeepDamagedCopy(path_, bytes_);
  std::string().swap(bytes_);  // the old text goes first: a large hive is not held twice
  bytes_ = HiveToText(parsed_.Root);
  if (!WriteFileAtomically(path_, bytes_)) return false;
  parsed_.Problems.clear();
  read_ = FileReadResult::Read;
  return true;
}

const std::vector<std::string>* RegistryHive::LevelsOf(HKEY Key) const {
  static const std::vector<std::string> root;
  if (Key == HKEY_CURRENT_USER) return &root;
  const auto open = openKeys_.find(Key);
  return open != openKeys_.end() ? &open->second : nullptr;
}

HiveKey* RegistryHive::Find(HKEY Key) const {
  const auto* levels = LevelsOf(Key);
  if (levels == nullptr) return nullptr;
  // Walks from the root by name on each call, so a handle stays usable after Load has replaced the
  // tree.
  HiveKey* key = &Load();
  for (auto level = levels->begin(); key != nullptr && level != levels->end(); ++level)
    key = key->FindSubKey(*level);
  return key;
}

// Resolves the parent, walks or creates the levels below it, stores once if something was created,
// and only then assigns a handle. Result is set on success alone.
RegStatus RegistryHive::WalkTo(HKEY Parent, std::string_view SubKey, bool Create, HKEY& Result) {
  const auto* parent = LevelsOf(Parent);
  if (parent == nullptr) return RegStatus::InvalidHandle;
  const auto below = SplitKeyPath(SubKey);
  // The limit applies to the whole depth from the root, not just to the part in SubKey.
  if (!below || parent->size() + below->size() > MaxKeyDepth) return RegStatus::InvalidName;

  std::vector<std::string> levels = *parent;
  HiveKey* key = Find(Parent);
  bool created = false;
  for (auto level = below->begin(); key != nullptr && level != below->end(); ++level) {
    HiveKey* next = key->FindSubKey(*level);
    // Stays true once one level was missing, so several new levels cost one Store and creating an
    // existing key writes nothing.
    created = created || (Create && next == nullptr);
    key = next == nullptr && Create ? &key->SubKey(*level) : next;
    // Records the hive's own spelling of the level, not the caller's.
    if (key != nullptr) levels.push_back(key->Name);
  }
  if (key == nullptr) return RegStatus::NotFound;
  if (created && !Store()) return RegStatus::WriteFailed;
  // Skips 0, which TRegIniFile uses for "none", the predefined root handle, and handles still open
  // once the counter has wrapped around.
  while (nextHandle_ == 0 || nextHandle_ == HKEY_CURRENT_USER || openKeys_.contains(nextHandle_))
    ++nextHandle_;
  Result = nextHandle_++;
  openKeys_.emplace(Result, std::move(levels));
  return RegStatus::Success;
}

RegStatus RegistryHive::QueryValue(HKEY Key, std::string_view Name, RegValue& Value) const {
  // Checked apart from Find, which returns null both for a handle that is not open and for a key
  // that has gone.
  if (LevelsOf(Key) == nullptr) return RegStatus::InvalidHandle;
  HiveKey* key = Find(Key);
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
  // Type and data must both match to skip the write; the same text under another type is still
  // stored.
  if (const HiveValue* existing = key->FindValue(Name); existing && existing->Value == value)
    return RegStatus::Success;
  key->Put(Name, std::move(value));
  return Store() ? RegStatus::Success : RegStatus::WriteFailed;
}

RegStatus RegistryHive::CloseKey(HKEY Key) {
  if (Key == HKEY_CURRENT_USER) return RegStatus::Success;
  return openKeys_.erase(Key) != 0 ? RegStatus::Success : RegStatus::InvalidHandle;
}

}  // namespace platform
