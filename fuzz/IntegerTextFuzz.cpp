// SPDX-License-Identifier: MIT
// Any bytes through the integer text rule: the result agrees with a second, independent reading
// of the rule, and what parses survives a round trip.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/IntegerText.h"

namespace {

bool AllOf(std::string_view text, std::string_view alphabet) {
  return !text.empty() && text.find_first_not_of(alphabet) == std::string_view::npos;
}

// Leading blanks, one sign, then "$", "x", "X", "0x" or "0X" and at most 8 significant hex digits
// taken as a 32-bit pattern, or decimal digits within the 32-bit range.
std::optional<std::int32_t> ModelStrToInt(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (!text.starts_with(prefix)) continue;
    std::string_view digits = text.substr(prefix.size());
    if (!AllOf(digits, "0123456789abcdefABCDEF")) return std::nullopt;
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() > 8) return std::nullopt;
    std::uint32_t pattern = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), pattern, 16);
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
  }
  if (!AllOf(text, "0123456789")) return std::nullopt;
  text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
  if (text.size() > 10) return std::nullopt;
  std::int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view text(reinterpret_cast<const char*>(Data), Size);
  const auto value = platform::TryStrToInt(text);
  if (value != ModelStrToInt(text)) std::abort();
  if (value && platform::TryStrToInt(platform::IntToStr(*value)) != value) std::abort();
  return 0;
}
