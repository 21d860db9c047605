// SPDX-License-Identifier: MIT
#include "platform/Exceptions.h"

namespace platform {

std::string FormatMessage(const std::string& Format, const std::string& Argument) {
  std::string result = Format;
  if (auto at = result.find("%s"); at != std::string::npos) result.replace(at, 2, Argument);
  return result;
}

}  // namespace platform
