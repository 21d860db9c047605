// SPDX-License-Identifier: MIT
#include "app/TimeArithmetic.h"

#include <cstdint>
#include <limits>

namespace app {
namespace {

constexpr std::int64_t MillisecondsPerSecond = 1000;

}  // namespace

std::int64_t WholeMillisecondsBetween(platform::SteadyTime A, platform::SteadyTime B) {
  const platform::SteadyTime later = A > B ? A : B;
  const platform::SteadyTime earlier = A > B ? B : A;
  std::int64_t span = 0;
  if (__builtin_sub_overflow(later, earlier, &span))
    return std::numeric_limits<std::int64_t>::max();
  return span;
}

std::int64_t WholeSecondsBetween(platform::SteadyTime A, platform::SteadyTime B) {
  return WholeMillisecondsBetween(A, B) / MillisecondsPerSecond;
}

platform::SteadyTime ShiftSeconds(platform::SteadyTime Time, int Seconds) {
  platform::SteadyTime shifted = 0;
  if (__builtin_add_overflow(Time, std::int64_t{Seconds} * MillisecondsPerSecond, &shifted)) {
    return Seconds < 0 ? std::numeric_limits<platform::SteadyTime>::min()
                       : std::numeric_limits<platform::SteadyTime>::max();
  }
  return shifted;
}

}  // namespace app
