// SPDX-License-Identifier: MIT
#include "platform/HiveFile.h"

#include <pwd.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/TextRules.h"

namespace platform {
namespace {

constexpr std::string_view DamagedSuffix = ".damaged";
constexpr unsigned long long DamagedCopiesKept = 5;

// Creates the hive's folder and the missing ones above it, private to the user.
void MakeFolders(const std::string& Folder) {
  for (std::size_t slash = Folder.find('/', 1);; slash = Folder.find('/', slash + 1)) {
    if (::mkdir(Folder.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST) return;
    if (slash == std::string::npos) return;
  }
}

std::string StripTrailingSlashes(std::string Path) {
  while (Path.size() > 1 && Path.back() == '/') Path.pop_back();
  return Path;
}

// The damaged copies beside Path by number: "<file>.damaged" is 1, "<file>.damaged.<n>" is n.
std::vector<std::pair<unsigned long long, std::string>> DamagedCopies(const std::string& Path) {
  std::vector<std::pair<unsigned long long, std::string>> copies;
  const std::string stem = std::filesystem::path(Path).filename().string() + DamagedSuffix.data();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(Path), error)) {
    const std::string file = entry.path().filename();
    std::string_view name = file;
    if (!name.starts_with(stem)) continue;
    name.remove_prefix(stem.size());
    if (!name.empty() && (name.size() < 2 || name.size() > 18 || name.front() != '.' ||
                          name.find_first_not_of("0123456789", 1) != name.npos))
      continue;
    copies.emplace_back(name.empty() ? 1 : std::stoull(std::string(name.substr(1))),
                        entry.path().string());
  }
  std::sort(copies.begin(), copies.end());
  return copies;
}

// A copy under the next number, unless one of the newest copies already holds these bytes; then
// the oldest copies go, so that repeated damage never fills the folder.
void KeepDamagedCopy(const std::string& Path, const std::string& Bytes) {
  const auto copies = DamagedCopies(Path);
  for (std::size_t i = copies.size() - std::min<std::size_t>(copies.size(), DamagedCopiesKept);
       i < copies.size(); ++i) {
    std::string existing;
    if (ReadFileIfExists(copies[i].second, existing) == FileReadResult::Read && existing == Bytes)
      return;
  }
  const unsigned long long number = copies.empty() ? 1 : copies.back().first + 1;
  const std::string copy =
      Path + DamagedSuffix.data() + (number == 1 ? std::string() : "." + std::to_string(number));
  if (!WriteFileAtomically(copy, Bytes)) return;
  for (const auto& [old, oldPath] : copies)
    if (old + DamagedCopiesKept <= number) ::unlink(oldPath.c_str());
}

}  // namespace

std::string HivePathFrom(const char* XdgConfigHome, const char* Home) {
  std::string base;
  if (XdgConfigHome != nullptr && XdgConfigHome[0] == '/')
    base = StripTrailingSlashes(XdgConfigHome);
  else
    base = StripTrailingSlashes(Home != nullptr ? Home : "") + "/.config";
  return base + "/quorbel-stopwatch/HKEY_CURRENT_USER.reg";
}

std::string DefaultHivePath() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const struct passwd* user = ::getpwuid(::getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  return HivePathFrom(std::getenv("XDG_CONFIG_HOME"), home);
}

HiveKey& HiveFile::Load() {
  // The file compared as it is read: a large hive is not held twice.
  std::string none;
  if (loaded_ && (read_ == FileReadResult::Read ? FileHolds(path_, bytes_)
                                                : ReadFileIfExists(path_, none) == read_))
    return parsed_.Root;
  parsed_ = {};
  read_ = ReadFileIfExists(path_, bytes_);
  if (read_ == FileReadResult::Read) parsed_ = ParseHiveText(bytes_);
  loaded_ = true;
  return parsed_.Root;
}

bool HiveFile::Store() {
  // The keys now hold a change the file may not: unless it is written, the file is read again.
  loaded_ = false;
  if (read_ == FileReadResult::Failed) return false;
  MakeFolders(FolderOf(path_));
  if (!parsed_.Problems.empty()) KeepDamagedCopy(path_, bytes_);
  std::string().swap(bytes_);  // not needed again: the file is read afresh or holds the new text
  bytes_ = HiveToText(parsed_.Root);
  if (!WriteFileAtomically(path_, bytes_)) return false;
  parsed_.Problems.clear();
  read_ = FileReadResult::Read;
  loaded_ = true;
  return true;
}

}  // namespace platform
