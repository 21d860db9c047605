#pragma once

#include <cstdint>
#include <string>

#include "Object.h"

namespace platform {

// The INI-file class over the profile-file functions. Creating it neither opens nor checks the file.
class TIniFile : public TObject {
 public:
  explicit TIniFile(std::string FileName);
  // Asks the profile layer to write out what it caches for the file; the outcome is not looked at.
  ~TIniFile() override;

  const std::string& FileName() const { return fileName_; }

  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default) const;
  std::int32_t ReadInteger(const std::string& Section, const std::string& Ident,
                           std::int32_t Default) const;
  bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;

  // Raise EIniFileException "Unable to write to %s" (full path) when the file refuses writing.
  void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
  void WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value);
  void WriteBool(const std::string& Section, const std::string& Ident, bool Value);

 private:
  std::string fileName_;
};

}  // namespace platform
