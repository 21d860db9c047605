// SPDX-License-Identifier: MIT
#include "app/TimeArithmetic.h"

#include <cstdint>
#include <limits>

namespace app {

std::int64_t SaturatingAdd(std::int64_t A, std::int64_t B) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(A, B, &sum)) return sum;
  // Addition overflows only when both operands have the same sign, so the sign of B alone tells
  // which limit was passed.
  return B > 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}

std::int64_t SaturatingSubtract(std::int64_t A, std::int64_t B) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(A, B, &difference)) return difference;
  // Here a negative B pushes the result upwards: 0 minus the minimum gives the maximum.
  return B < 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}

std::int64_t WholeMillisecondsBetween(platform::SteadyTime A, platform::SteadyTime B) {
  return A > B ? SaturatingSubtract(A, B) : SaturatingSubtract(B, A);
}

std::int64_t WholeSecondsBetween(platform::SteadyTime A, platform::SteadyTime B) {
  // Division drops the fraction: 1999 ms is 1 second.
  return WholeMillisecondsBetween(A, B) / MillisecondsPerSecond;
}

platform::SteadyTime ShiftSeconds(platform::SteadyTime Time, int Seconds) {
  // Widened before multiplying, since a 32-bit product would overflow beyond 2,147,483 seconds.
  return SaturatingAdd(Time, std::int64_t{Seconds} * MillisecondsPerSecond);
}

}  // namespace app
