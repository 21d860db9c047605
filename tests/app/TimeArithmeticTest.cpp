// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "app/TimeArithmetic.h"
#include "platform/DateTime.h"

namespace app {
namespace {

using platform::SteadyTime;

// Table-driven checks of the millisecond and second arithmetic under the clock: distances between
// two instants, shifts by whole seconds, and sums and differences that stop at the 64-bit limits.
// Each group pairs a row type with a parameterized test and a list of instances, so a new case
// needs just a new row. The limits below build the rows where plain signed arithmetic would
// overflow, which is undefined behaviour in C++.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Both results are distances and so never negative; seconds is milliseconds divided by 1000 with
// the rest dropped.
struct SpanCase {
  std::string name;
  SteadyTime later;
  SteadyTime earlier;
  std::int64_t milliseconds;
  std::int64_t seconds;
};

class SpanTest : public testing::TestWithParam<SpanCase> {};

// Each pair is measured in both orders, so a result that turned negative when the earlier instant
// came first would fail.
TEST_P(SpanTest, IsTheTruncatedDistanceWhicheverInstantComesFirst) {
  const SpanCase& c = GetParam();
  EXPECT_EQ(WholeMillisecondsBetween(c.later, c.earlier), c.milliseconds);
  EXPECT_EQ(WholeMillisecondsBetween(c.earlier, c.later), c.milliseconds);
  EXPECT_EQ(WholeSecondsBetween(c.later, c.earlier), c.seconds);
  EXPECT_EQ(WholeSecondsBetween(c.earlier, c.later), c.seconds);
}

// 999 ms must give 0 seconds, not round up to 1. The hundred-year row needs more seconds than a
// signed 32-bit integer holds. From kMin to kMax the true distance is about twice kMax, so the
// milliseconds stop at kMax and the seconds follow from that stopped value. The names become part
// of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Instants, SpanTest,
    testing::Values(SpanCase{"SameInstant", 5000, 5000, 0, 0},
                    SpanCase{"OneHourTwoMinutesFiveSeconds", 3725678 + 10000, 10000, 3725678, 3725},
                    SpanCase{"JustUnderASecond", 995, 0, 995, 0},
                    SpanCase{"OneMillisecondShortOfASecond", 1999, 1000, 999, 0},
                    SpanCase{"ExactlyASecond", 61000, 60000, 1000, 1},
                    // The steady clock's zero is the boot; a start point one second early may
                    // lie before it.
                    SpanCase{"FromBeforeTheClocksZero", 250, -1000, 1250, 1},
                    SpanCase{"HundredYears", 3155673600000 + 7, 7, 3155673600000, 3155673600},
                    SpanCase{"WholeRangeSaturates", kMax, kMin, kMax, kMax / 1000},
                    SpanCase{"LargestThatFits", kMax, 0, kMax, kMax / 1000}),
    [](const testing::TestParamInfo<SpanCase>& info) { return info.param.name; });

struct ShiftCase {
  std::string name;
  SteadyTime time;
  int seconds;
  SteadyTime shifted;
};

class ShiftSecondsTest : public testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftSecondsTest, MovesByWholeSecondsAndStopsAtTheEndsOfTheClock) {
  const ShiftCase& c = GetParam();
  EXPECT_EQ(ShiftSeconds(c.time, c.seconds), c.shifted);
}

// Zero is no barrier: 400 less 1000 gives -600. The stops are at the type's limits, as where kMin
// + 10 has room for 10 ms of the 1000 asked and ends at kMin.
INSTANTIATE_TEST_SUITE_P(
    Instants, ShiftSecondsTest,
    testing::Values(ShiftCase{"OneSecondBack", 86400021, -1, 86399021},
                    ShiftCase{"BackPastTheClocksZero", 400, -1, -600},
                    ShiftCase{"Forward", 0, 3600, 3600000},
                    ShiftCase{"BackFromTheFirstInstant", kMin + 10, -1, kMin},
                    ShiftCase{"ForwardFromTheLastInstant", kMax - 10, 1, kMax}),
    [](const testing::TestParamInfo<ShiftCase>& info) { return info.param.name; });

// One pair of operands serves both operations, so a row can saturate in one and stay exact in the
// other.
struct SumCase {
  std::string name;
  std::int64_t a;
  std::int64_t b;
  std::int64_t sum;
  std::int64_t difference;
};

class SaturatingTest : public testing::TestWithParam<SumCase> {};

TEST_P(SaturatingTest, AddsAndSubtractsStoppingAtThe64BitLimits) {
  const SumCase& c = GetParam();
  EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum);
  EXPECT_EQ(SaturatingSubtract(c.a, c.b), c.difference);
}

// kMax - kMin cannot be worked out by adding the negated operand, because -kMin does not fit in 64
// bits; the sum of the same pair is exactly -1.
INSTANTIATE_TEST_SUITE_P(
    Spans, SaturatingTest,
    testing::Values(SumCase{"SmallSpans", 1500, 250, 1750, 1250},
                    SumCase{"NegativeOperand", 1500, -250, 1250, 1750},
                    SumCase{"UpAgainstTheTop", kMax - 5, 10, kMax, kMax - 15},
                    SumCase{"UpAgainstTheBottom", kMin + 5, -10, kMin, kMin + 15},
                    SumCase{"DifferenceOverTheTop", kMax, -1, kMax - 1, kMax},
                    SumCase{"DifferenceUnderTheBottom", kMin, 1, kMin + 1, kMin},
                    SumCase{"WholeRange", kMax, kMin, -1, kMax}),
    [](const testing::TestParamInfo<SumCase>& info) { return info.param.name; });

}  // namespace
}  // namespace app
