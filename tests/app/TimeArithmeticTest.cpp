#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "app/TimeArithmetic.h"
#include "platform/DateTime.h"

namespace app {
namespace {

using platform::EncodeDateTime;
using platform::TDateTime;

struct SpanCase {
  std::string name;
  TDateTime later;
  TDateTime earlier;
  std::int64_t milliseconds;
  std::int64_t seconds;
};

class SpanTest : public testing::TestWithParam<SpanCase> {};

TEST_P(SpanTest, IsTheTruncatedDistanceWhicheverInstantComesFirst) {
  const SpanCase& c = GetParam();
  EXPECT_EQ(WholeMillisecondsBetween(c.later, c.earlier), c.milliseconds);
  EXPECT_EQ(WholeMillisecondsBetween(c.earlier, c.later), c.milliseconds);
  EXPECT_EQ(WholeSecondsBetween(c.later, c.earlier), c.seconds);
  EXPECT_EQ(WholeSecondsBetween(c.earlier, c.later), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Instants, SpanTest,
    testing::Values(SpanCase{"SameInstant", EncodeDateTime(2026, 12, 15, 9, 30, 0, 0),
                             EncodeDateTime(2026, 12, 15, 9, 30, 0, 0), 0, 0},
                    SpanCase{"OneHourTwoMinutesFiveSeconds",
                             EncodeDateTime(2026, 12, 15, 11, 2, 5, 678),
                             EncodeDateTime(2026, 12, 15, 10, 0, 0, 0), 3725678, 3725},
                    SpanCase{"JustUnderASecond", EncodeDateTime(2026, 12, 15, 10, 0, 0, 995),
                             EncodeDateTime(2026, 12, 15, 10, 0, 0, 0), 995, 0},
                    SpanCase{"OneMillisecondShortOfASecond",
                             EncodeDateTime(2026, 12, 15, 10, 0, 0, 999),
                             EncodeDateTime(2026, 12, 15, 10, 0, 0, 0), 999, 0},
                    SpanCase{"ExactlyASecond", EncodeDateTime(2026, 12, 15, 10, 0, 1, 0),
                             EncodeDateTime(2026, 12, 15, 10, 0, 0, 0), 1000, 1},
                    SpanCase{"AcrossMidnight", EncodeDateTime(2026, 12, 16, 0, 0, 30, 250),
                             EncodeDateTime(2026, 12, 15, 23, 59, 0, 0), 90250, 90},
                    SpanCase{"HundredYears", EncodeDateTime(2126, 12, 15, 10, 0, 0, 0),
                             EncodeDateTime(2026, 12, 15, 10, 0, 0, 0), 3155673600000, 3155673600}),
    [](const testing::TestParamInfo<SpanCase>& info) { return info.param.name; });

TEST(SpanLimitsTest, SaturatesInsteadOfOverflowingSixtyFourBits) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const TDateTime now = EncodeDateTime(2026, 12, 15, 10, 0, 0, 0);
  EXPECT_EQ(WholeMillisecondsBetween(1e300, now), kMax);
  EXPECT_EQ(WholeSecondsBetween(-1e300, now), kMax / 1000);
  EXPECT_EQ(WholeMillisecondsBetween(std::numeric_limits<double>::infinity(), now), kMax);
}

TEST(SpanLimitsTest, IsZeroForANanInstant) {
  const TDateTime nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(WholeMillisecondsBetween(nan, 0), 0);
  EXPECT_EQ(WholeSecondsBetween(0, nan), 0);
}

// Readings of the wall clock are whole milliseconds apart; the rounding noise of the day fractions
// must not cost a millisecond (with plain truncation four 600 ms spans in five came out as 599).
TEST(SpanLimitsTest, WholeMillisecondReadingsGiveExactSpansAllDayLong) {
  const std::int64_t spans[] = {1, 10, 600, 1000, 5000, 3725678};
  for (std::int64_t span : spans) {
    for (std::int64_t start = 0; start < 86400000; start += 997) {
      const std::int64_t end = start + span;
      const TDateTime earlier = EncodeDateTime(
          2026, 12, 15, static_cast<int>(start / 3600000), static_cast<int>(start / 60000 % 60),
          static_cast<int>(start / 1000 % 60), static_cast<int>(start % 1000));
      const TDateTime later =
          EncodeDateTime(2026, 12, 15 + static_cast<int>(end / 86400000),
                         static_cast<int>(end / 3600000 % 24), static_cast<int>(end / 60000 % 60),
                         static_cast<int>(end / 1000 % 60), static_cast<int>(end % 1000));
      ASSERT_EQ(WholeMillisecondsBetween(later, earlier), span) << "from " << start << " ms";
      ASSERT_EQ(WholeSecondsBetween(later, earlier), span / 1000) << "from " << start << " ms";
    }
  }
}

struct ShiftCase {
  std::string name;
  TDateTime time;
  // The double nearest to time - 1 s, computed exactly.
  TDateTime oneSecondEarlier;
};

class ShiftSecondsTest : public testing::TestWithParam<ShiftCase> {};

// Evaluated in plain doubles, these instants come out one unit in the last place too late.
TEST_P(ShiftSecondsTest, OneSecondBackIsTheNearestInstantToTheExactOne) {
  if (std::numeric_limits<long double>::digits < 64) {
    GTEST_SKIP() << "long double has no extended precision here";
  }
  const ShiftCase& c = GetParam();
  EXPECT_EQ(ShiftSeconds(c.time, -1), c.oneSecondEarlier);
}

INSTANTIATE_TEST_SUITE_P(
    Instants, ShiftSecondsTest,
    testing::Values(ShiftCase{"AfterMidnight21ms", EncodeDateTime(2026, 12, 15, 0, 0, 0, 21),
                              0x1.6a45fffe83cb4p+15},
                    ShiftCase{"AfterMidnight28ms", EncodeDateTime(2026, 12, 15, 0, 0, 0, 28),
                              0x1.6a45fffe86833p+15}),
    [](const testing::TestParamInfo<ShiftCase>& info) { return info.param.name; });

TEST(ShiftSecondsDayTest, TakesOneSecondOffEveryInstantOfADay) {
  for (int ms = 0; ms < 86400000; ms += 86399) {
    const TDateTime time =
        EncodeDateTime(2026, 12, 15, ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
    const TDateTime earlier = ShiftSeconds(time, -1);
    ASSERT_LT(earlier, time);
    // Within a microsecond of one second, whatever the rounding.
    ASSERT_NEAR((time - earlier) * 86400.0, 1.0, 1e-6) << "at " << ms << " ms";
  }
}

}  // namespace
}  // namespace app
