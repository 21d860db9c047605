// SPDX-License-Identifier: MIT
#include "platform/IntegerText.h"

#include <charconv>

#include "platform/Exceptions.h"

namespace platform {
namespace {

// At most 8 significant digits of either case: from_chars reads no sign, prefix or blank.
std::optional<std::int32_t> ParseHex(std::string_view Digits, bool Negative) {
  std::uint32_t pattern = 0;
  const char* end = Digits.data() + Digits.size();
  const auto [stop, error] = std::from_chars(Digits.data(), end, pattern, 16);
  // Comparing stop with the end rejects trailing characters: "$1G" stops at "G" and gives nothing,
  // as does a bare "$".
  if (Digits.empty() || error != std::errc() || stop != end) return std::nullopt;
  // Two's complement negation on the unsigned pattern: "-$80000000" stays INT32_MIN.
  if (Negative) pattern = 0u - pattern;
  // Patterns above 7FFFFFFF come out negative: "$FFFFFFFF" is -1.
  return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> ParseDecimal(std::string_view Digits, bool Negative) {
  if (Digits.empty()) return std::nullopt;
  // The negative range reaches one further, so "-2147483648" is read while "2147483648" is
  // refused.
  const std::int64_t limit = Negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (char c : Digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so value never passes 21474836489 and cannot overflow 64 bits,
    // however long the text.
    if (value > limit) return std::nullopt;
  }
  // Negated while still 64 bits wide, since 2147483648 does not fit the result type.
  return static_cast<std::int32_t>(Negative ? -value : value);
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view Text) {
  std::size_t i = 0;
  while (i < Text.size() && Text[i] == ' ') ++i;
  bool negative = false;
  if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
    negative = Text[i] == '-';
    ++i;
  }
  // Only one sign is skipped; a second one or a blank after it, as in "- 5", fails in either
  // parser.
  std::string_view rest = Text.substr(i);
  if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X'))
    return ParseHex(rest.substr(1), negative);
  if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
    return ParseHex(rest.substr(2), negative);
  return ParseDecimal(rest, negative);
}

std::int32_t StrToInt(const std::string& Text) {
  // Tests whether there is a value, so a parsed 0 is returned.
  if (auto value = TryStrToInt(Text)) return *value;
  throw EConvertError(FormatMessage("'%s' is not a valid integer value", Text));
}

std::string IntToStr(std::int64_t Value) {
  return std::to_string(Value);
}

}  // namespace platform
