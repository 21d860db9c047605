// SPDX-License-Identifier: MIT
#include "platform/IniFile.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Exceptions.h"
#include "platform/IntegerText.h"
#include "platform/ProfileFile.h"

namespace platform {
namespace {

// The message names the file the way the user would find it: absolute, without "." or "..".
std::string FullPath(const std::string& FileName) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(FileName, error);
  if (error) return FileName;
  return absolute.lexically_normal().string();
}

bool Exists(const std::string& Path) {
  struct stat st {};
  return ::lstat(Path.c_str(), &st) == 0;
}

// The copy starts with what the user read so far, so a write changes one value, not all of them.
// A failure here shows in the write that follows.
void StartUserCopy(const std::string& Original, const std::string& Copy) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(Copy).parent_path(), ignored);
  std::string bytes;
  if (ReadFileIfExists(Original, bytes) == FileReadResult::Read) WriteFileAtomically(Copy, bytes);
}

}  // namespace

TIniFile::TIniFile(std::string FileName, std::string UserCopy)
    : fileName_(std::move(FileName)), userCopy_(std::move(UserCopy)) {}

TIniFile::~TIniFile() {
  WritePrivateProfileString(nullptr, nullptr, nullptr, ReadTarget());
}

const std::string& TIniFile::ReadTarget() const {
  return !userCopy_.empty() && Exists(userCopy_) ? userCopy_ : fileName_;
}

// Once the copy exists it is what the user reads, so it must take the writes too.
const std::string& TIniFile::WriteTarget() const {
  if (userCopy_.empty()) return fileName_;
  if (Exists(userCopy_)) return userCopy_;
  if (IsWritableAtomicallyOrInPlace(fileName_)) return fileName_;
  StartUserCopy(fileName_, userCopy_);
  return userCopy_;
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                 const std::string& Default) const {
  return GetPrivateProfileString(Section, Ident, Default, ReadTarget());
}

std::int32_t TIniFile::ReadInteger(const std::string& Section, const std::string& Ident,
                                   std::int32_t Default) const {
  return TryStrToInt(ReadString(Section, Ident, "")).value_or(Default);
}

bool TIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const {
  return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident,
                           const std::string& Value) {
  const std::string& target = WriteTarget();
  if (!WritePrivateProfileString(Section.c_str(), Ident.c_str(), Value.c_str(), target))
    throw EIniFileException(FormatMessage("Unable to write to %s", FullPath(target)));
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Ident,
                            std::int32_t Value) {
  WriteString(Section, Ident, IntToStr(Value));
}

void TIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
  WriteString(Section, Ident, Value ? "1" : "0");
}

}  // namespace platform
