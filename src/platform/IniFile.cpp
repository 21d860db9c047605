#include "IniFile.h"

#include <filesystem>
#include <system_error>

#include "Exceptions.h"
#include "IntegerText.h"
#include "ProfileFile.h"

namespace platform {
namespace {

// The message names the file the way the user would find it: absolute, without "." or "..".
std::string FullPath(const std::string& FileName) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(FileName, error);
  if (error) return FileName;
  return absolute.lexically_normal().string();
}

}  // namespace

TIniFile::TIniFile(std::string FileName) : fileName_(std::move(FileName)) {}

TIniFile::~TIniFile() {
  WritePrivateProfileString(nullptr, nullptr, nullptr, fileName_);
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                 const std::string& Default) const {
  return GetPrivateProfileString(Section, Ident, Default, fileName_);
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
  if (!WritePrivateProfileString(Section.c_str(), Ident.c_str(), Value.c_str(), fileName_))
    throw EIniFileException(FormatMessage("Unable to write to %s", FullPath(fileName_)));
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Ident,
                            std::int32_t Value) {
  WriteString(Section, Ident, IntToStr(Value));
}

void TIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
  WriteString(Section, Ident, Value ? "1" : "0");
}

}  // namespace platform
