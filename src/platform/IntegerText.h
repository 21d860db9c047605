// SPDX-License-Identifier: MIT
// Integers to and from text by the run-time library's rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The run-time library's integer text rule: leading spaces, one sign, decimal or hexadecimal
// ("$", "x", "X", "0x", "0X") with at most 8 significant hex digits read as a 32-bit pattern.
// Takes raw bytes; never throws.
std::optional<std::int32_t> TryStrToInt(std::string_view Text);

// As TryStrToInt, but raises EConvertError "'%s' is not a valid integer value".
std::int32_t StrToInt(const std::string& Text);

// Decimal text with a leading "-" when negative.
std::string IntToStr(std::int64_t Value);

}  // namespace platform
