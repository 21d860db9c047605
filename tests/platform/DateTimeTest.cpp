// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace platform {
namespace {

// The system's clocks as a test sets them; records which clocks were read.
struct FakeClocks {
  std::map<clockid_t, timespec> Clocks;
  std::vector<clockid_t> Reads;

  // The lambda holds this, so the FakeClocks must outlive it; a clock that was not set reads as
  // zero.
  ClockReader Reader() {
    return [this](clockid_t Clock) {
      Reads.push_back(Clock);
      return Clocks.count(Clock) != 0 ? Clocks.at(Clock) : timespec{};
    };
  }
};

struct ReadingCase {
  std::string Name;
  timespec Boot;
  SteadyTime Milliseconds;
};

class SteadyNowTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(SteadyNowTest, IsTheBootClockInWholeMillisecondsWhateverTheWallClockSays) {
  const ReadingCase& c = GetParam();
  for (const time_t wall : {time_t{0}, time_t{1800000000}, time_t{-3600}}) {
    FakeClocks system;
    system.Clocks[CLOCK_REALTIME] = {wall, 123456789};
    // 7 s matches no row, so reading this clock by mistake would give a wrong result.
    system.Clocks[CLOCK_MONOTONIC] = {7, 0};
    system.Clocks[CLOCK_BOOTTIME] = c.Boot;
    EXPECT_EQ(SteadyNow(system.Reader()), c.Milliseconds) << "wall clock at " << wall;
    EXPECT_EQ(system.Reads, std::vector<clockid_t>{CLOCK_BOOTTIME});
  }
}

// 12 s and 999999999 ns give 12000 + 999 = 12999, cut and not rounded; a year gives a count beyond
// 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Readings, SteadyNowTest,
    testing::Values(ReadingCase{"JustBooted", {0, 0}, 0},
                    ReadingCase{"NanosecondsTruncated", {12, 999999999}, 12999},
                    ReadingCase{"AfterAYear", {31536000, 1000000}, 31536000001}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return info.param.Name; });

TEST(SteadyNowSystemTest, NeverGoesBackAndFollowsTheBootClock) {
  timespec boot{};
  ASSERT_EQ(clock_gettime(CLOCK_BOOTTIME, &boot), 0);
  SteadyTime last = SteadyNow();
  EXPECT_NEAR(static_cast<double>(last),
              static_cast<double>(boot.tv_sec) * 1000.0 + static_cast<double>(boot.tv_nsec) / 1e6,
              1000.0);
  for (int i = 0; i < 10000; ++i) {
    const SteadyTime next = SteadyNow();
    ASSERT_GE(next, last);
    last = next;
  }
}

}  // namespace
}  // namespace platform
