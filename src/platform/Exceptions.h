// SPDX-License-Identifier: MIT
// The program's error classes.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The error classes the program reports through the application's default handler.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& Text) : std::runtime_error(Text) {}
};

class EConvertError : public Exception {
  using Exception::Exception;
};

class ERegistryException : public Exception {
  using Exception::Exception;
};

class EIniFileException : public Exception {
  using Exception::Exception;
};

class EOutOfResources : public Exception {
  using Exception::Exception;
};

// Replaces the first "%s" of Format with Argument (the message texts carry exactly one).
std::string FormatMessage(const std::string& Format, const std::string& Argument);

}  // namespace platform
