// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/IntegerText.h"

namespace platform {
namespace {

struct IntegerTextRow {
  const char* Name;
  // A std::string so that a row can hold a NUL byte: "1\0" of length 2 must be refused, not read
  // as 1.
  std::string Text;
  std::optional<std::int32_t> Expected;
};

void PrintTo(const IntegerTextRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class IntegerTextTest : public ::testing::TestWithParam<IntegerTextRow> {};

TEST_P(IntegerTextTest, ReadsTheWholeTextOrNothing) {
  EXPECT_EQ(TryStrToInt(GetParam().Text), GetParam().Expected) << '"' << GetParam().Text << '"';
}

// Default-constructed, so empty: the text must be refused, which differs from a value of 0.
const std::optional<std::int32_t> NotAnInteger;

// Leading spaces are skipped, but not a tab, and nothing may follow the digits. One sign may come
// before a hex prefix, which is 0x, $ or a bare x, with x in either case. Hex digits fill a 32-bit
// pattern: $FFFFFFFF is -1, its negation 1, and -$80000000 wraps back to INT32_MIN. Leading zeros
// do not count towards the eight digits, so $000000000FFFFFFFF is still -1 while $100000000 is
// refused. Decimal is checked against the signed range instead: 2147483648 is refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, IntegerTextTest,
    ::testing::Values(
        IntegerTextRow{"Decimal", "120", 120}, IntegerTextRow{"Zero", "0", 0},
        IntegerTextRow{"MinusZero", "-0", 0}, IntegerTextRow{"LeadingZeros", "007", 7},
        IntegerTextRow{"Empty", "", NotAnInteger},
        IntegerTextRow{"OnlySpaces", "   ", NotAnInteger},
        IntegerTextRow{"LeadingSpaces", "  120", 120},
        IntegerTextRow{"LeadingTab", "\t120", NotAnInteger},
        IntegerTextRow{"TrailingSpace", "120 ", NotAnInteger},
        IntegerTextRow{"SpaceAfterSign", "- 1", NotAnInteger}, IntegerTextRow{"Plus", "+5", 5},
        IntegerTextRow{"Minus", "-5", -5}, IntegerTextRow{"TwoSigns", "--5", NotAnInteger},
        IntegerTextRow{"MixedSigns", "+-5", NotAnInteger},
        IntegerTextRow{"SignOnly", "-", NotAnInteger}, IntegerTextRow{"Word", "yes", NotAnInteger},
        IntegerTextRow{"TrueWord", "true", NotAnInteger},
        IntegerTextRow{"Fraction", "1.0", NotAnInteger},
        IntegerTextRow{"Max", "2147483647", 2147483647},
        IntegerTextRow{"AboveMax", "2147483648", NotAnInteger},
        IntegerTextRow{"Min", "-2147483648", INT32_MIN},
        IntegerTextRow{"BelowMin", "-2147483649", NotAnInteger},
        IntegerTextRow{"HugeDecimal", "99999999999999999999", NotAnInteger},
        IntegerTextRow{"ManyLeadingZerosMax", "000000000002147483647", 2147483647},
        IntegerTextRow{"Hex0x", "0x1F", 31}, IntegerTextRow{"Hex0X", "0X1f", 31},
        IntegerTextRow{"HexDollar", "$1F", 31}, IntegerTextRow{"HexX", "x1F", 31},
        IntegerTextRow{"HexUpperX", "X1f", 31}, IntegerTextRow{"HexOne", "0x1", 1},
        IntegerTextRow{"HexWithoutPrefix", "1F", NotAnInteger},
        IntegerTextRow{"HexPrefixOnly", "0x", NotAnInteger},
        IntegerTextRow{"DollarOnly", "$", NotAnInteger},
        IntegerTextRow{"HexBadDigit", "$1G", NotAnInteger},
        IntegerTextRow{"HexTrailingSpace", "$1F ", NotAnInteger},
        IntegerTextRow{"HexSpaceAfterPrefix", "$ 1F", NotAnInteger},
        IntegerTextRow{"HexLeadingSpaces", "  $10", 16}, IntegerTextRow{"HexNegative", "-$10", -16},
        IntegerTextRow{"HexPlus", "+0x10", 16}, IntegerTextRow{"HexAllOnes", "$FFFFFFFF", -1},
        IntegerTextRow{"HexMinPattern", "$80000000", INT32_MIN},
        IntegerTextRow{"HexNegatedMinPattern", "-$80000000", INT32_MIN},
        IntegerTextRow{"HexNegatedAllOnes", "-$FFFFFFFF", 1},
        IntegerTextRow{"HexNineDigits", "$100000000", NotAnInteger},
        IntegerTextRow{"HexLeadingZerosDoNotCount", "$000000000FFFFFFFF", -1},
        IntegerTextRow{"HexAllZeros", "$0000000000", 0},
        IntegerTextRow{"ZeroPrefixedDollar", "0$1", NotAnInteger},
        IntegerTextRow{"EmbeddedNul", std::string("1\0", 2), NotAnInteger}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TryStrToIntTest, ReadsHexDigitsOfEitherCaseOnly) {
  EXPECT_EQ(TryStrToInt("$0"), 0);
  EXPECT_EQ(TryStrToInt("$9"), 9);
  EXPECT_EQ(TryStrToInt("$a"), 10);
  EXPECT_EQ(TryStrToInt("$F"), 15);
  for (const char c : std::string_view("gG/:@`x \0", 9))
    EXPECT_EQ(TryStrToInt(std::string("$1") + c + "1"), std::nullopt) << c;
}

TEST(StrToIntTest, RaisesConvertErrorWithTheText) {
  try {
    StrToInt("abc");
    FAIL() << "no exception";
  } catch (const EConvertError& error) {
    EXPECT_EQ(std::string(error.what()), "'abc' is not a valid integer value");
  }
}

TEST(StrToIntTest, ReturnsTheValue) {
  // Space, sign, prefix, then digits: 1F is 31, negated to -31.
  EXPECT_EQ(StrToInt(" -$1F"), -31);
}

TEST(IntToStrTest, WritesSignedDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-1), "-1");
  // INT32_MIN has no positive counterpart in 32 bits, so its digits can't come from simply
  // negating it.
  EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
  EXPECT_EQ(IntToStr(265), "265");
}

}  // namespace
}  // namespace platform
