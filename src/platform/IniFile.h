// SPDX-License-Identifier: MIT
// The INI-file class over the profile-file functions.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Object.h"

namespace platform {

// The INI-file class over the profile-file functions. Creating it neither opens nor checks the
// file.
//
// With a UserCopy path it maps file virtualization as Windows does it for a program folder that
// users can't write: reads take the user's copy when it exists, else FileName. A write goes to the
// copy when it exists; else to FileName when that file (or, for a new file, its folder) takes the
// write; else the copy is made, starting as a copy of FileName, and takes the write.
class TIniFile : public TObject {
 public:
  explicit TIniFile(std::string FileName, std::string UserCopy = {});
  // Asks the profile layer to write out what it caches for the file; the outcome is not looked at.
  ~TIniFile() override;

  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default) const;
  std::int32_t ReadInteger(const std::string& Section, const std::string& Ident,
                           std::int32_t Default) const;
  bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;

  // Raise EIniFileException "Unable to write to %s" (full path of the file that refused) when the
  // file refuses writing, and the user's copy too where there is one.
  void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
  void WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value);
  void WriteBool(const std::string& Section, const std::string& Ident, bool Value);

 private:
  const std::string& ReadTarget() const;
  const std::string& WriteTarget() const;

  std::string fileName_;
  std::string userCopy_;
};

}  // namespace platform
