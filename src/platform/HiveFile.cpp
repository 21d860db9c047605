// SPDX-License-Identifier: MIT
#include "platform/HiveFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <regex>
#include <utility>
#include <vector>

#include "platform/TextRules.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr unsigned long long DamagedCopiesKept = 5;

// The damaged copies beside Path by number: "<file>.damaged" is 1, "<file>.damaged.<n>" is n.
std::vector<std::pair<unsigned long long, std::string>> DamagedCopies(const std::string& Path) {
  const std::string file = fs::path(Path).filename();
  const std::regex copy(R"(\.damaged(\.([0-9]{1,17}))?)");
  std::vector<std::pair<unsigned long long, std::string>> copies;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(FolderOf(Path), error)) {
    const std::string name = entry.path().filename();
    std::smatch number;
    if (name.starts_with(file) &&
        std::regex_match(name.begin() + static_cast<long>(file.size()), name.end(), number, copy))
      copies.emplace_back(number[2].matched ? std::stoull(number[2]) : 1, entry.path());
  }
  std::sort(copies.begin(), copies.end());
  return copies;
}

// A copy under the next number, unless one of the newest copies already holds these bytes; then
// the oldest copies go, so that repeated damage never fills the folder.
void KeepDamagedCopy(const std::string& Path, const std::string& Bytes) {
  const auto copies = DamagedCopies(Path);
  for (std::size_t i = copies.size() - std::min<std::size_t>(copies.size(), DamagedCopiesKept);
       i < copies.size(); ++i)
    if (FileHolds(copies[i].second, Bytes)) return;
  const unsigned long long number = copies.empty() ? 1 : copies.back().first + 1;
  if (!WriteFileAtomically(
          Path + ".damaged" + (number == 1 ? std::string() : "." + std::to_string(number)), Bytes))
    return;
  for (const auto& [old, oldPath] : copies)
    if (old + DamagedCopiesKept <= number) ::unlink(oldPath.c_str());
}

}  // namespace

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
  const std::string folder = FolderOf(path_);
  for (std::size_t slash = folder.find('/', 1); slash != folder.npos;
       slash = folder.find('/', slash + 1))
    ::mkdir(folder.substr(0, slash).c_str(), 0700);
  ::mkdir(folder.c_str(), 0700);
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
